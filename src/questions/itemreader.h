#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Reads a Pondera text file item by item. Items are separated by commas or
// line ends; blanks and tabs before an item are skipped. A quoted item runs to
// the next double quote and whatever follows it up to the separator is
// skipped; a bare item runs to the separator without its trailing blanks.
class ItemReader
{
public:
    explicit ItemReader(QString text);

    // The next item as text; empty when the text has ended.
    std::optional<QString> readText();

    // The next item as a 16-bit decimal integer (" 25 ", "-1 "); empty when
    // the text has ended or the item is not such a number. Either way the item
    // is consumed.
    std::optional<qint16> readNumber();

    bool atEnd() const;

private:
    void skipBlanks();
    void skipSeparator();

    QString m_text;
    qsizetype m_pos = 0;
};

// Parses a whole item as a 16-bit decimal integer with an optional sign.
std::optional<qint16> parseNumber(QStringView item);

// The form in which Pondera writes a number: a blank or a minus sign, the
// digits, and one trailing blank (" 25 ", "-1 ", " 0 ").
QString formatNumber(int value);
