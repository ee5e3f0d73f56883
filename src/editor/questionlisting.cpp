#include "editor/questionlisting.h"

#include <QCoreApplication>

namespace {

constexpr int kWholeLine = 110; // characters printed on one line
constexpr int kFirstPart = 105; // characters always in the first part of a longer line
constexpr int kLongestFirst = 113;
constexpr int kPosition = 5;
constexpr int kContinuation = 8;

} // namespace

QString QuestionListingLine(int k, const GameQuestion &question)
{
    QString line = k < 10 ? QStringLiteral("  ") : QString();
    line += QString::number(k) + u' ' + question.text;
    for (const QString &answer : question.answers)
        line += QStringLiteral(", ") + answer;
    line += QStringLiteral(", ") + QChar(u'@' + static_cast<int>(question.category));
    return line;
}

ListingSplit SplitQuestionListingLine(const QString &line)
{
    if (line.size() <= kWholeLine)
        return {line, QString()};
    qsizetype end = kFirstPart;
    while (end < kLongestFirst && end < line.size() && line.at(end) != u' ')
        ++end;
    // A blank at which the first part stopped belongs to neither part.
    const qsizetype restFrom =
        end < kLongestFirst && end < line.size() && line.at(end) == u' ' ? end + 1 : end;
    return {line.left(end), line.mid(restFrom)};
}

Printout LayoutQuestionListing(const QList<GameQuestion> &questions, const QString &documentName,
                               const PageMetrics &metrics)
{
    PrintHead head(metrics);
    for (int i = 0; i < 3; ++i)
        head.print({});
    head.print({QCoreApplication::translate("QuestionListing", "Filename: ") + documentName, kPosition,
                kContinuation});
    head.print({});
    head.print({QCoreApplication::translate("QuestionListing", kCategoryLegend.toUtf8().constData()),
                kPosition, kContinuation});
    head.print({});
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QString line = QuestionListingLine(static_cast<int>(i + 1), questions.at(i));
        const ListingSplit split = SplitQuestionListingLine(line);
        // The line's own break serves where its first part fits on the page;
        // where it does not, the whole line is broken at the printable width
        // instead, so that no part of it ends short in mid-line.
        QList<ListingLine> lines;
        if (split.rest.isEmpty() ||
            metrics.textWidth(split.first) <= metrics.width - metrics.positionX(kPosition)) {
            lines.append({split.first, kPosition, kContinuation});
            if (!split.rest.isEmpty())
                lines.append({split.rest, kContinuation, kContinuation});
        } else {
            lines.append({line, kPosition, kContinuation});
        }
        head.printQuestion(lines);
    }
    return head.finish();
}
