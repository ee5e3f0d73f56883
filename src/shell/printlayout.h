#pragma once

#include <QList>
#include <QString>
#include <functional>

// The page of a printout as the layout sees it, in twips: the printable area
// and the font the listing is printed in. The positions of a printout are
// counted from the top left corner of the printable area.
struct PageMetrics
{
    int width = 0;            // printable width
    int height = 0;           // printable height
    int lineHeight = 0;       // the height of one line of the printer font
    int averageCharWidth = 0; // the width of an average character of that font
    // The width of a text in the printer font.
    std::function<int(const QString &)> textWidth;

    // Print position p (counted from 1) is a tab column: p - 1 average
    // characters from the left margin.
    int positionX(int position) const { return (position - 1) * averageCharWidth; }
};

// Metrics of a font in which every character is charWidth wide: the listings'
// rules can be checked character by character with it.
PageMetrics FixedPitchMetrics(int width, int height, int lineHeight, int charWidth);

// One printed line: its text, where it starts (x) and where its top stands (y)
// on its page (counted from 0).
struct PrintedLine
{
    int page = 0;
    int x = 0;
    int y = 0;
    QString text;

    friend bool operator==(const PrintedLine &, const PrintedLine &) = default;
};

// A whole printout, laid out for one page size and font.
struct Printout
{
    QList<PrintedLine> lines;
    int pageCount = 0;
};

// One line of a listing before it meets the page: its text, the print
// position it starts at, and the position at which the part that does not fit
// in the printable width goes on. An empty text is an empty line.
struct ListingLine
{
    QString text;
    int position = 5;
    int continuation = 8;
};

// The print head of a listing: it writes lines down the page, breaks a line
// that is wider than the printable width at its last blank that fits (or,
// with no blank, at the last character that fits) and goes on at the line's
// continuation position, and begins a new page before a line that would pass
// the bottom of the printable area. No page is begun that nothing is printed on.
class PrintHead
{
public:
    // The listings' own rule: once the head stands this far down the page
    // after a question, the next question goes on a new page.
    static constexpr int kPageEnd = 15300;

    explicit PrintHead(const PageMetrics &metrics);

    // One line (or an empty line when the text is empty).
    void print(const ListingLine &line);
    // The lines of one question, kept on one page when they fit on one; then,
    // when the head stands more than kPageEnd twips down, a new page.
    void printQuestion(const QList<ListingLine> &lines);
    // A new page before the next line that is printed.
    void newPage();

    int y() const { return m_y; }
    Printout finish() const;

    // The pieces of a text that fit in `width` twips, the first at x = first,
    // the others at x = rest (what wraps at the printable width).
    QStringList wrap(const QString &text, int firstX, int restX) const;

private:
    void place(int x, const QString &text);
    int heightOf(const QList<ListingLine> &lines) const;

    PageMetrics m_metrics;
    Printout m_printout;
    int m_page = 0;
    int m_y = 0;
    bool m_breakPending = false;
    bool m_pageStarted = false;
};
