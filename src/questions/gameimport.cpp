#include "questions/gameimport.h"

#include "questions/questionexport.h"

namespace {

QString count(qsizetype n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1StringView(n == 1 ? one : many));
}

// Why a question is not a game question; empty when it is one.
QString misfit(const ImportedQuestion &q)
{
    if (q.kind == ImportedKind::TrueFalse)
        return QStringLiteral(
            "a true/false question; a game question has one correct answer and three wrong ones");
    const int correct = q.correctCount();
    const qsizetype wrong = q.options.size() - correct;
    if (correct != 1)
        return QStringLiteral("has %1; a game question needs 1")
            .arg(count(correct, "correct answer", "correct answers"));
    if (wrong != 3)
        return QStringLiteral("has %1; a game question needs 3")
            .arg(count(wrong, "wrong answer", "wrong answers"));
    if (q.text.trimmed().isEmpty())
        return QStringLiteral("has no question text");
    for (qsizetype k = 0; k < q.options.size(); ++k)
        if (q.options[k].text.trimmed().isEmpty())
            return QStringLiteral("answer %1 has no text").arg(k + 1);
    return {};
}

} // namespace

GameImport FitForGames(const ImportRead &read, Category defaultLevel, bool replace, int room)
{
    GameImport out;
    out.report = StartReport(read);
    for (const ImportedQuestion &q : read.questions) {
        if (const QString why = misfit(q); !why.isEmpty()) {
            out.report.leftOut << LeftOut{q.line, why};
            continue;
        }
        GameQuestion game;
        game.text = q.text;
        int wrong = 1;
        for (const ImportedOption &option : q.options)
            game.answers[static_cast<size_t>(option.correct() ? 0 : wrong++)] = option.text;
        game.category = q.level.value_or(defaultLevel);
        ImportReport replaced;
        const QString problem = MakeTextsStorable(
            {&game.text, &game.answers[0], &game.answers[1], &game.answers[2], &game.answers[3]}, replace,
            q.line, replaced);
        if (!problem.isEmpty()) {
            out.report.leftOut << LeftOut{q.line, problem};
            continue;
        }
        if (out.questions.size() >= room) {
            out.report.leftOut << LeftOut{
                q.line, QStringLiteral("the list is full: it holds %1 questions at most").arg(kMaxQuestions)};
            continue;
        }
        out.report.replacements << replaced.replacements;
        out.questions << game;
    }
    out.report.imported = static_cast<int>(out.questions.size());
    SortByLine(out.report);
    return out;
}

QList<ImportedQuestion> GameQuestionsForExport(const QList<GameQuestion> &questions, const QString &fileName)
{
    QList<ImportedQuestion> out;
    out.reserve(questions.size());
    // Grouped by level, as the file keeps them.
    for (const Category level : {Category::Easy, Category::Medium, Category::Difficult}) {
        for (const GameQuestion &game : questions) {
            if (game.category != level)
                continue;
            ImportedQuestion q;
            q.kind = ImportedKind::SingleAnswer;
            q.text = game.text;
            for (size_t k = 0; k < game.answers.size(); ++k)
                q.options << ImportedOption{game.answers[k], k == 0 ? 100.0 : 0.0};
            q.level = level;
            q.category = ExportCategory(fileName, level);
            out << q;
        }
    }
    return out;
}
