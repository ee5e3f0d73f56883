/*
 * Lays out a test's printed listing. TestListingLine builds one text line per question,
 * SplitTestListingLine may break it in two, and TestListingNote adds a line on how many answers to
 * choose. LayoutTestListing prints the header lines through PrintHead, then each question's lines
 * as one group, and returns what PrintHead finishes.
 */
#include "mctest/testlisting.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int kShortLine = 87;  // shorter lines are printed whole
constexpr int kBreakAfter = 80; // a longer line breaks after the word that passes this character
// Print positions: the first line at 5, the note at 8, and a continuation or wrapped text at 9.
constexpr int kPosition = 5;
constexpr int kNotePosition = 8;
constexpr int kContinuation = 9;

} // namespace

QString TestListingLine(int k, const TestQuestion &question)
{
    // Question 7 starts "  7 " and question 12 starts "12 ".
    QString line = k < 10 ? QStringLiteral("  ") : QString();
    line += QString::number(k) + u' ';
    if (question.hasPicture)
        line += QCoreApplication::translate("TestListing", "(picture) ");
    line += question.text;
    if (question.isTrueFalse()) {
        line += QCoreApplication::translate("TestListing", " [True / False]");
    } else {
        // The clamp keeps the index inside the five-slot options array; a negative count prints "
        // []".
        const int count = std::clamp<int>(question.optionCount, 0, kMaxOptions);
        QStringList options;
        for (int i = 0; i < count; ++i)
            options << question.options.at(static_cast<size_t>(i));
        line += QStringLiteral(" [") + options.join(QStringLiteral(" / ")) + u']';
    }
    return line;
}

TestListingSplit SplitTestListingLine(const QString &line)
{
    if (line.size() < kShortLine)
        return {line, QString()};
    // Lines of 80 to 86 characters stay whole; in a 100-character line whose first blank from
    // index 80 is at 83, first holds characters 0 to 82 and rest starts at 84.
    const qsizetype blank = line.indexOf(u' ', kBreakAfter);
    if (blank < 0)
        return {line, QString()};
    return {line.left(blank), line.mid(blank + 1)};
}

QString TestListingNote(const TestQuestion &question)
{
    // For example, three correct answers with tellCandidate set give "(You should choose 3
    // answers)".
    if (question.isTrueFalse() || question.correctCount <= 1)
        return QString();
    if (question.tellCandidate)
        return QCoreApplication::translate("TestListing", "(You should choose %1 answers)")
            .arg(question.correctCount);
    return QCoreApplication::translate("TestListing", "(You may select more than one answer)");
}

Printout LayoutTestListing(const TestFile &test, int printedCount, const PageMetrics &metrics)
{
    PrintHead head(metrics);
    for (int i = 0; i < 3; ++i)
        head.print({});
    head.print(
        {QCoreApplication::translate("TestListing", "Filename: ") + test.name, kPosition, kContinuation});
    head.print({});
    head.print({});
    // The clamp keeps k within the test, so question(k) never returns null in this loop.
    const int count = std::clamp(printedCount, 0, test.questionCount());
    for (int k = 1; k <= count; ++k) {
        const TestQuestion &question = *test.question(k);
        const QString line = TestListingLine(k, question);
        const TestListingSplit split = SplitTestListingLine(line);
        // The line's own break serves where its first part fits on the page;
        // where it does not, the whole line is broken at the printable width.
        QList<ListingLine> lines;
        if (split.rest.isEmpty() ||
            metrics.textWidth(split.first) <= metrics.width - metrics.positionX(kPosition)) {
            lines.append({split.first, kPosition, kContinuation});
            if (!split.rest.isEmpty())
                lines.append({split.rest, kContinuation, kContinuation});
        } else {
            lines.append({line, kPosition, kContinuation});
        }
        if (const QString note = TestListingNote(question); !note.isEmpty())
            lines.append({note, kNotePosition, kContinuation});
        // An empty line follows each question's lines.
        lines.append(ListingLine{});
        head.printQuestion(lines);
    }
    return head.finish();
}
