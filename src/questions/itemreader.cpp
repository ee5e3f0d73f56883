/*
 * Splits a text into items separated by commas or line ends and converts items to and from 16-bit
 * numbers. One reader keeps a single position, m_pos, and readText moves it past an item and
 * exactly one separator. readNumber is readText followed by parseNumber, so an item that is not a
 * number is still consumed. formatNumber writes the padded form that parseNumber reads back once
 * it is trimmed.
 */
#include "questions/itemreader.h"

#include <limits>

namespace {
bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}
bool isSeparator(QChar c)
{
    return c == u',' || isLineEnd(c);
}
} // namespace

ItemReader::ItemReader(QString text) : m_text(std::move(text)) {}

void ItemReader::skipBlanks()
{
    while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
        ++m_pos;
}

void ItemReader::skipSeparator()
{
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text[m_pos++];
    // A "\r\n" pair counts as one separator, so a Windows line end does not produce an empty item
    // between the two characters.
    if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
        ++m_pos;
}

bool ItemReader::atEnd() const
{
    // Looks ahead without moving m_pos; only blanks and tabs count as nothing left, so after
    // "5\n\n" one empty item still remains.
    qsizetype p = m_pos;
    while (p < m_text.size() && (m_text[p] == u' ' || m_text[p] == u'\t'))
        ++p;
    return p >= m_text.size();
}

std::optional<QString> ItemReader::readText()
{
    skipBlanks();
    if (m_pos >= m_text.size())
        return std::nullopt;

    QString item;
    if (m_text[m_pos] == u'"') {
        // A quote has no escape: the first quote after the opening one closes the item, and with
        // "\"ab\"cd,5" the item is "ab", "cd" is dropped and 5 comes next.
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        if (close < 0) { // the text ends inside the quotes
            // Moving to the end makes atEnd true, so the unclosed text is not read again as bare
            // items.
            m_pos = m_text.size();
            return std::nullopt;
        }
        item = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isSeparator(m_text[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && (m_text[end - 1] == u' ' || m_text[end - 1] == u'\t'))
            --end;
        item = m_text.mid(start, end - start);
    }
    skipSeparator();
    return item;
}

std::optional<qint16> ItemReader::readNumber()
{
    const auto item = readText();
    if (!item)
        return std::nullopt;
    return parseNumber(*item);
}

std::optional<qint16> parseNumber(QStringView item)
{
    item = item.trimmed();
    if (item.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (item[0] == u'-' || item[0] == u'+') {
        negative = item[0] == u'-';
        i = 1;
    }
    if (i >= item.size())
        return std::nullopt;
    long value = 0;
    for (; i < item.size(); ++i) {
        const QChar c = item[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checking inside the loop keeps a long digit string from overflowing. 32768 itself is
        // allowed here because "-32768" is a valid qint16; a positive "32768" is rejected by the
        // range check below.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

QString formatNumber(int value)
{
    // For example, 25 gives " 25 ", -1 gives "-1 " and 0 gives " 0 ".
    return (value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value)) +
           QStringLiteral(" ");
}
