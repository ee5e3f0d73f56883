/*
 * Moves questions between the shared import form and the games' own form: a text, four answers and
 * a level. FitForGames rejects any question but one with exactly one correct and three wrong
 * answers, and puts the correct answer first. It passes the five texts of each shaped question,
 * and a callback that appends it, to FitImported. LevelShortfall counts questions per level and
 * says what keeps the games from playing, or from a full game. GameQuestionsForExport turns game
 * questions back, grouped by level, with the first answer marked correct.
 */
#include "questions/gameimport.h"

#include "questions/questionexport.h"

#include <array>

namespace {

// A level's name as the reports show it (the files keep the English one).
QString shownLevel(Category level)
{
    switch (level) {
    case Category::Easy:
        return ImportText::tr("Easy");
    case Category::Medium:
        return ImportText::tr("Medium");
    case Category::Difficult:
        return ImportText::tr("Difficult");
    }
    return {};
}

// Why a question is not a game question; empty when it is one.
QString misfit(const ImportedQuestion &q)
{
    // Checked first, so a true/false question gets this reason whatever its options. A question
    // passes only with exactly four options, one of them correct; two correct and two wrong gives
    // "has 2 correct answers".
    if (q.kind == ImportedKind::TrueFalse)
        return ImportText::tr(
            "a true/false question; a game question has one correct answer and three wrong ones");
    const int correct = q.correctCount();
    const qsizetype wrong = q.options.size() - correct;
    if (correct != 1)
        return correct == 1 ? ImportText::tr("has 1 correct answer; a game question needs 1")
                            : ImportText::tr("has %1 correct answers; a game question needs 1").arg(correct);
    if (wrong != 3)
        return wrong == 1 ? ImportText::tr("has 1 wrong answer; a game question needs 3")
                          : ImportText::tr("has %1 wrong answers; a game question needs 3").arg(wrong);
    return {};
}

} // namespace

GameImport FitForGames(const ImportRead &read, Category defaultLevel, bool replace, int room)
{
    GameImport out;
    GameQuestion game;
    const auto shape = [&](const ImportedQuestion &q) {
        FitStep step;
        step.misfit = misfit(q);
        if (!step.misfit.isEmpty())
            return step;
        game = GameQuestion();
        game.text = q.text;
        int wrong = 1;
        for (const ImportedOption &option : q.options)
            game.answers[static_cast<size_t>(option.correct() ? 0 : wrong++)] = option.text;
        game.category = q.level.value_or(defaultLevel);
        // These pointers point into `game`, which the append callback copies. That callback must
        // therefore come after the shape of the same question and before the next shape resets
        // `game`.
        step.texts = {&game.text, &game.answers[0], &game.answers[1], &game.answers[2], &game.answers[3]};
        return step;
    };
    out.report =
        FitImported(read, replace, room,
                    ImportText::tr("the list is full: it holds %1 questions at most").arg(kMaxQuestions),
                    shape, [&] { out.questions << game; });
    return out;
}

QStringList LevelShortfall(const QList<GameQuestion> &questions, bool *playable)
{
    std::array<int, 3> counts{0, 0, 0};
    for (const GameQuestion &q : questions)
        ++counts[static_cast<size_t>(q.category) - 1];
    const std::array<Category, 3> levels{Category::Easy, Category::Medium, Category::Difficult};
    QStringList empty;
    QStringList more;
    QStringList had;
    for (size_t i = 0; i < levels.size(); ++i) {
        const QString name = shownLevel(levels[i]);
        had << ImportText::tr("%1 %2", "a level and its count of questions").arg(name).arg(counts[i]);
        if (counts[i] == 0)
            empty << name;
        if (counts[i] < kFullLevelQuestions)
            more << ImportText::tr("%1 needs %2 more").arg(name).arg(kFullLevelQuestions - counts[i]);
    }
    if (playable)
        *playable = empty.isEmpty();
    if (more.isEmpty())
        return {};
    const QString counted = had.join(QStringLiteral(", "));
    const QString full = ImportText::tr("For a full game every level needs %1 questions: %2.")
                             .arg(kFullLevelQuestions)
                             .arg(more.join(QStringLiteral(", ")));
    if (!empty.isEmpty()) {
        QString none = empty.first();
        // Empty levels are chained with "or": Easy and Difficult at 0 give "Easy or Difficult".
        for (qsizetype i = 1; i < empty.size(); ++i)
            none = ImportText::tr("%1 or %2").arg(none, empty[i]);
        return {ImportText::tr("The games cannot play this quiz: it has no %1 questions, and every level "
                               "needs at least 1 (%2).")
                    .arg(none, counted),
                full};
    }
    return {ImportText::tr("The games will say there are not enough questions (%1).").arg(counted), full};
}

QList<ImportedQuestion> GameQuestionsForExport(const QList<GameQuestion> &questions, const QString &fileName)
{
    QList<ImportedQuestion> out;
    out.reserve(questions.size());
    // Grouped by level, as the file keeps them.
    for (const Category level : {Category::Easy, Category::Medium, Category::Difficult}) {
        // Each level is a full pass over the list, so questions keep their order within a level; a
        // question whose level is none of the three is left out.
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
