// What every import fuzz target checks of a read: its bounds, and that the
// questions it gives, fitted to a game file or a test, are written as GIFT,
// Moodle XML and CSV and read back unchanged.
#pragma once

#include "mctest/testimport.h"
#include "questions/gameimport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

#include <QByteArray>
#include <algorithm>

namespace importfuzz {

inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// XML 1.0 cannot hold these characters in any form.
inline bool xmlCanHold(const QString &text)
{
    for (QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0xFFFE ||
            c.unicode() == 0xFFFF || c.isSurrogate())
            return false;
    return true;
}

inline bool xmlCanHold(const QList<ImportedQuestion> &questions)
{
    for (const ImportedQuestion &q : questions) {
        if (!xmlCanHold(q.text))
            return false;
        for (const ImportedOption &o : q.options)
            if (!xmlCanHold(o.text))
                return false;
    }
    return true;
}

inline void checkRead(const ImportRead &read)
{
    for (const ImportedQuestion &q : read.questions) {
        check(q.kind == ImportedKind::TrueFalse ? q.options.isEmpty() : !q.options.isEmpty());
        check(q.line >= 1);
    }
    for (const LeftOut &l : read.leftOut)
        check(l.line >= 1 && !l.reason.isEmpty());
}

inline void roundTrip(const ImportRead &read)
{
    checkRead(read);
    for (const bool replace : {false, true}) {
        // Game questions, in the order a file keeps them: by level.
        GameImport games = FitForGames(read, Category::Medium, replace, kMaxQuestions);
        check(games.questions.size() <= kMaxQuestions);
        check(games.report.imported + games.report.leftOut.size() >=
              read.questions.size() + read.leftOut.size());
        std::stable_sort(
            games.questions.begin(), games.questions.end(),
            [](const GameQuestion &a, const GameQuestion &b) { return a.category < b.category; });
        const QList<ImportedQuestion> gameOut =
            GameQuestionsForExport(games.questions, QStringLiteral("Fuzz"));
        check(FitForGames(ReadGift(WriteGift(gameOut, QStringLiteral("Fuzz"))), Category::Easy, false,
                          kMaxQuestions)
                  .questions == games.questions);
        check(FitForGames(ReadCsv(WriteCsv(gameOut)), Category::Easy, false, kMaxQuestions).questions ==
              games.questions);
        if (xmlCanHold(gameOut))
            check(FitForGames(ReadMoodleXml(WriteMoodleXml(gameOut)), Category::Easy, false, kMaxQuestions)
                      .questions == games.questions);

        const TestImport test = FitForTest(read, replace, kTestCapacity);
        check(test.questions.size() <= kTestCapacity);
        const QList<ImportedQuestion> testOut =
            TestQuestionsForExport(test.questions, QStringLiteral("Fuzz"));
        check(FitForTest(ReadGift(WriteGift(testOut, QStringLiteral("Fuzz"))), false, kTestCapacity)
                  .questions == test.questions);
        if (xmlCanHold(testOut))
            check(FitForTest(ReadMoodleXml(WriteMoodleXml(testOut)), false, kTestCapacity).questions ==
                  test.questions);
    }
}

// The program reads a file of questions only when its bytes are text (a file
// holding NULs or other control bytes is refused before any reader sees it):
// every read must keep its bounds, and a read of text must come back
// unchanged from every written format.
inline void checkBytesRead(const QByteArray &bytes, const ImportRead &read)
{
    if (HoldsOnlyText(DecodeExchangeText(bytes)))
        roundTrip(read);
    else
        checkRead(read);
}

} // namespace importfuzz
