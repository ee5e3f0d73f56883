#include "shell/printlayout.h"

PageMetrics FixedPitchMetrics(int width, int height, int lineHeight, int charWidth)
{
    PageMetrics metrics;
    metrics.width = width;
    metrics.height = height;
    metrics.lineHeight = lineHeight;
    metrics.averageCharWidth = charWidth;
    metrics.textWidth = [charWidth](const QString &text) {
        return static_cast<int>(text.size()) * charWidth;
    };
    return metrics;
}

PrintHead::PrintHead(const PageMetrics &metrics) : m_metrics(metrics) {}

QStringList PrintHead::wrap(const QString &text, int firstX, int restX) const
{
    QStringList pieces;
    QString rest = text;
    int x = firstX;
    const auto fits = [&](qsizetype n) { return m_metrics.textWidth(rest.left(n)) <= m_metrics.width - x; };
    while (!rest.isEmpty()) {
        if (fits(rest.size())) {
            pieces << rest;
            break;
        }
        // The longest beginning of the rest that fits.
        qsizetype low = 0;
        qsizetype high = rest.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        qsizetype n = low;
        if (n > 0 && rest.at(n - 1).isHighSurrogate())
            --n; // never part a character that takes two code units
        // Break at the last blank that fits (a blank just past the end fits
        // too: it is not printed); without one, break inside the word.
        const qsizetype blank = rest.lastIndexOf(u' ', n);
        if (blank > 0) {
            pieces << rest.left(blank);
            rest = rest.mid(blank + 1);
        } else {
            if (n == 0) // not even one character fits: print it all the same
                n = rest.at(0).isHighSurrogate() && rest.size() > 1 ? 2 : 1;
            pieces << rest.left(n);
            rest = rest.mid(n);
        }
        x = restX;
    }
    return pieces;
}

void PrintHead::place(int x, const QString &text)
{
    if (m_breakPending || (m_y > 0 && m_y + m_metrics.lineHeight > m_metrics.height)) {
        if (m_pageStarted)
            ++m_page;
        m_y = 0;
        m_breakPending = false;
    }
    m_printout.lines << PrintedLine{m_page, x, m_y, text};
    m_pageStarted = true;
    m_y += m_metrics.lineHeight;
}

void PrintHead::print(const ListingLine &line)
{
    if (line.text.isEmpty()) {
        // An empty line at the bottom of a page, or at the top of the next
        // one, is left out.
        if (m_breakPending)
            return;
        if (m_y + m_metrics.lineHeight > m_metrics.height) {
            m_breakPending = true;
            return;
        }
        m_y += m_metrics.lineHeight;
        return;
    }
    const int firstX = m_metrics.positionX(line.position);
    const int restX = m_metrics.positionX(line.continuation);
    const QStringList pieces = wrap(line.text, firstX, restX);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        place(i == 0 ? firstX : restX, pieces.at(i));
}

int PrintHead::heightOf(const QList<ListingLine> &lines) const
{
    // Empty lines at the end do not need to fit: they are left out at the
    // bottom of a page.
    qsizetype last = lines.size();
    while (last > 0 && lines.at(last - 1).text.isEmpty())
        --last;
    int height = 0;
    for (qsizetype i = 0; i < last; ++i) {
        const ListingLine &line = lines.at(i);
        const qsizetype pieces = line.text.isEmpty() ? 1
                                                     : wrap(line.text, m_metrics.positionX(line.position),
                                                            m_metrics.positionX(line.continuation))
                                                           .size();
        height += static_cast<int>(pieces) * m_metrics.lineHeight;
    }
    return height;
}

void PrintHead::printQuestion(const QList<ListingLine> &lines)
{
    // A question that would be cut by the bottom of the page goes whole onto
    // the next one, unless it is taller than a page.
    const int height = heightOf(lines);
    if (m_y > 0 && m_y + height > m_metrics.height && height <= m_metrics.height)
        m_breakPending = true;
    for (const ListingLine &line : lines)
        print(line);
    if (m_y > kPageEnd)
        m_breakPending = true;
}

void PrintHead::newPage()
{
    m_breakPending = true;
}

Printout PrintHead::finish() const
{
    Printout printout = m_printout;
    printout.pageCount = printout.lines.isEmpty() ? 1 : printout.lines.constLast().page + 1;
    return printout;
}
