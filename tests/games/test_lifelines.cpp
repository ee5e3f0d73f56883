// The three lifelines of Millionaire: cutting the odds, the expert's advice
// and the audience's survey.
#include "games/millionaire/lifelines.h"
#include "millionairefixture.h"
#include "support/testseams.h"

#include <QtTest>
#include <algorithm>
#include <map>

namespace {

const VisibleBoxes allVisible{true, true, true, true};

// Box numbers run 0 to 3 for A to D, the same indexing that the row data below uses for the
// correct box.
int share(const SurveyShares &s, int box)
{
    return s[static_cast<size_t>(box)];
}

// Collects the three shares other than the correct box's, in box order, so tests can take their
// maximum and minimum.
QList<int> wrongShares(const SurveyShares &s, int correct)
{
    QList<int> wrong;
    for (int i = 0; i < 4; ++i)
        if (i != correct)
            wrong << share(s, i);
    return wrong;
}

} // namespace

class TestLifelines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void surveyAddsUpAtEveryLevel();
    void surveyDrawsInOrder_data();
    void surveyDrawsInOrder();
    void surveyAfterCutTheOdds_data();
    void surveyAfterCutTheOdds();
    void surveyBars();
    void cutTheOddsHidesTwoWrongAnswers();
    void expertTexts_data();
    void expertTexts();
    void expertOddsOverManyDraws();
    void expertAfterCutTheOddsNamesTheAnswerLeft();
};

// Covers every level from 0 to 14 and every correct box, with 150 seeded runs each, so the level
// rules below are checked for any placement of the answer.
void TestLifelines::surveyAddsUpAtEveryLevel()
{
    SeededRandom random(7);
    for (int L = 0; L <= 14; ++L) {
        for (int c = 0; c < 4; ++c) {
            std::map<int, int> topWrongBox; // where the largest wrong share went
            for (int run = 0; run < 150; ++run) {
                const SurveyShares s = TakeSurvey(L, c, allVisible, random);
                const QString where = QStringLiteral("L=%1 c=%2").arg(L).arg(c);
                QCOMPARE(s[0] + s[1] + s[2] + s[3], 100);
                QVERIFY2(std::all_of(s.begin(), s.end(), [](int v) { return v >= 0; }), qPrintable(where));
                // The correct share falls by 3 per level, from 83 at L=0 to 41 at L=14; at L=12 it
                // is 47, matching the scripted row below.
                QCOMPARE(share(s, c), 83 - 3 * L);
                const QList<int> wrong = wrongShares(s, c);
                const int most = *std::max_element(wrong.begin(), wrong.end());
                const int least = *std::min_element(wrong.begin(), wrong.end());
                // At L=11 the correct share is 50, so a wrong share of 50 leaves 0 for the other
                // two, because the total must be 100.
                if (L == 11)
                    QCOMPARE(most, share(s, c)); // a tie with a wrong answer
                if (L == 12)
                    QCOMPARE(most, share(s, c) + 1); // a wrong answer one ahead
                // At L=13 the correct box gets 44 and the top wrong box gets 43, so the last two
                // wrong boxes split 13 with one of them at 0.
                if (L >= 13) {
                    QCOMPARE(most, share(s, c) - 1);
                    QCOMPARE(least, 0); // one wrong answer gets nothing
                }
                // Counts which wrong box took the largest share; over 150 runs each of the three
                // should win at least once.
                for (int i = 0; i < 4; ++i)
                    if (i != c && share(s, i) == most)
                        ++topWrongBox[i];
            }
            // The wrong shares are dealt to the boxes in a random order.
            QCOMPARE(topWrongBox.size(), size_t(3));
        }
    }
}

// Each row scripts every random draw that TakeSurvey makes and gives the exact shares that should
// result; the wrong shares always sum to 100 minus 83 − 3L.
void TestLifelines::surveyDrawsInOrder_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("shares");
    // L = 0, box C: the second share is drawn again until it fits (50 does
    // not, 12 does); the rest of 5 is split 3 and 2; then the boxes A, B and
    // D take their values in the drawn order.
    QTest::newRow("L=0") << 0 << 2 << QList<double>{0.5, 0.12, 0.7, 0.2, 0.1, 0.8, 0.8, 0.4}
                         << QList<int>{12, 2, 83, 3};
    // L = 12, box B: a wrong answer gets 48 against the correct 47.
    QTest::newRow("L=12") << 12 << 1 << QList<double>{0.4, 0.9, 0.9, 0.1, 0.1, 0.5}
                          << QList<int>{3, 47, 48, 2};
}

void TestLifelines::surveyDrawsInOrder()
{
    QFETCH(int, L);
    QFETCH(int, correct);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, shares);
    // ScriptedRandom hands out the listed values in order.
    ScriptedRandom random(draws);
    const SurveyShares s = TakeSurvey(L, correct, allVisible, random);
    QCOMPARE(QList<int>(s.begin(), s.end()), shares);
    // Every scripted value must be used, so a change in how many draws the survey takes fails here
    // even if the shares still match.
    QCOMPARE(random.drawn(), draws.size());
}

// Up to L=8 the correct share after a cut matches the full-survey rule, e.g. 83 − 24 = 59 at L=8;
// from L=9 it departs (52 rather than 56) and depends on the single draw r.
void TestLifelines::surveyAfterCutTheOdds_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("correctShare");
    QTest::newRow("L=0") << 0 << 0.5 << 83;
    QTest::newRow("L=8") << 8 << 0.5 << 59;
    QTest::newRow("L=9") << 9 << 0.5 << 52;
    QTest::newRow("L=10 lowest") << 10 << 0.0 << 48;
    QTest::newRow("L=12") << 12 << 0.5 << 51;
    QTest::newRow("L=14 highest") << 14 << 0.999 << 53;
}

void TestLifelines::surveyAfterCutTheOdds()
{
    QFETCH(int, L);
    QFETCH(double, r);
    QFETCH(int, correctShare);
    // Box A is correct; B and C were cut away, D is left.
    ScriptedRandom random({r});
    const SurveyShares s = TakeSurvey(L, 0, {true, false, false, true}, random);
    // The two cut boxes get 0 and box D takes the rest, e.g. 100 − 52 = 48 at L=9.
    QCOMPARE(QList<int>(s.begin(), s.end()), (QList<int>{correctShare, 0, 0, 100 - correctShare}));
}

void TestLifelines::surveyBars()
{
    // The values agree with 36.15 units per percent, rounded: 52 × 36.15 = 1879.8 gives 1880.
    QCOMPARE(surveyBarHeight(100), 3615);
    QCOMPARE(surveyBarHeight(52), 1880);
    QCOMPARE(surveyBarHeight(0), 0);
}

void TestLifelines::cutTheOddsHidesTwoWrongAnswers()
{
    // Drawn from the correct box on: A is correct, so 0 is drawn again; B is
    // hidden, then B again is drawn again, and C is hidden.
    {
        ScriptedRandom random({0.0, 0.3, 0.3, 0.6});
        VisibleBoxes visible = allVisible;
        const auto hidden = CutTheOdds(0, visible, random);
        // Hidden boxes are returned in the order they were drawn.
        QCOMPARE(hidden[0], 1);
        QCOMPARE(hidden[1], 2);
        QCOMPARE(visible, (VisibleBoxes{true, false, false, true}));
    }
    SeededRandom random(11);
    for (int c = 0; c < 4; ++c) {
        // Tallies, for each wrong box, how often it survived the cut; a third of 300 runs is 100,
        // and the bound of 60 leaves room for chance.
        std::array<int, 4> kept{};
        for (int run = 0; run < 300; ++run) {
            VisibleBoxes visible = allVisible;
            const auto hidden = CutTheOdds(c, visible, random);
            QVERIFY(hidden[0] != hidden[1]);
            QVERIFY(hidden[0] != c && hidden[1] != c);
            // Exactly two boxes are hidden and the correct one stays visible, whatever the draws.
            QCOMPARE(std::count(visible.begin(), visible.end(), false), 2);
            QVERIFY(visible[static_cast<size_t>(c)]);
            for (int i = 0; i < 4; ++i)
                if (i != c && visible[static_cast<size_t>(i)])
                    ++kept[static_cast<size_t>(i)];
        }
        // Each wrong answer is the one kept about a third of the time.
        for (int i = 0; i < 4; ++i)
            if (i != c)
                QVERIFY2(kept[static_cast<size_t>(i)] > 60,
                         qPrintable(QString::number(kept[static_cast<size_t>(i)])));
    }
}

// Levels 0 to 6 need no draw; 7 to 11 give a sure answer that can be wrong; 12 and 13 give an
// unsure answer; 14 picks one of three texts by the draw. A human expert always answers with the
// same line and draws nothing.
void TestLifelines::expertTexts_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("advice");
    // Box B is correct in every row; a wrong box is drawn from B on.
    QTest::newRow("L=0") << 0 << true << QList<double>{} << "The correct answer is definitely B.";
    QTest::newRow("L=6") << 6 << true << QList<double>{} << "The correct answer is definitely B.";
    QTest::newRow("L=7 sure") << 7 << true << QList<double>{0.5} << "I'm pretty sure the answer is B.";
    QTest::newRow("L=10 misled") << 10 << true << QList<double>{0.01, 0.3, 0.9}
                                 << "I'm pretty sure the answer is D.";
    QTest::newRow("L=11 sure") << 11 << true << QList<double>{0.1} << "I'm pretty sure the answer is B.";
    QTest::newRow("L=12 misled") << 12 << true << QList<double>{0.2, 0.0}
                                 << "I think the answer is A, but I'm not sure.";
    QTest::newRow("L=13 unsure") << 13 << true << QList<double>{0.6}
                                 << "I think the answer is B, but I'm not sure.";
    QTest::newRow("L=14 no idea") << 14 << true << QList<double>{0.1} << "I'm sorry. I really have no idea.";
    QTest::newRow("L=14 no clue") << 14 << true << QList<double>{0.5} << "I'm sorry. I don't have a clue.";
    QTest::newRow("L=14 might") << 14 << true << QList<double>{0.9}
                                << "I think it might be B, but I'm really not sure.";
    QTest::newRow("one of us, L=0") << 0 << false << QList<double>{} << "Phone your friend now.";
    QTest::newRow("one of us, L=14") << 14 << false << QList<double>{} << "Phone your friend now.";
}

void TestLifelines::expertTexts()
{
    QFETCH(int, L);
    QFETCH(bool, computer);
    QFETCH(QList<double>, draws);
    QFETCH(QString, advice);
    ScriptedRandom random(draws);
    // The correct box is 1, which is B.
    QCOMPARE(ExpertAdvice(L, 1, allVisible, computer, random), advice);
    // Pins the number of draws per level, e.g. three at L=10 when the expert is misled, two at
    // L=12.
    QCOMPARE(random.drawn(), draws.size());
}

void TestLifelines::expertOddsOverManyDraws()
{
    SeededRandom random(3);
    const int runs = 30000;
    auto tally = [&](int L, int correct) {
        std::map<QString, int> seen;
        for (int i = 0; i < runs; ++i)
            ++seen[ExpertAdvice(L, correct, allVisible, true, random)];
        return seen;
    };
    // Compares an observed fraction with the expected one, allowing an absolute error of 0.015
    // over 30000 runs.
    auto near = [&](int count, double expected) { return std::abs(double(count) / runs - expected) < 0.015; };

    for (int L : {7, 10}) {
        auto seen = tally(L, 2);
        const int right = seen[QStringLiteral("I'm pretty sure the answer is C.")];
        // At levels 7 and 10 the expert is right 14/15 of the time; the remaining 1/15 splits into
        // 1/45 for each wrong box.
        QVERIFY2(near(right, 14.0 / 15), qPrintable(QString::number(right)));
        // The wrong advice names each of the other boxes alike.
        for (const char *w : {"A", "B", "D"})
            QVERIFY(near(seen[QStringLiteral("I'm pretty sure the answer is %1.").arg(QLatin1String(w))],
                         1.0 / 45));
        // The lookups above insert any missing text, so a size of 4 means no phrasing besides
        // these four turned up.
        QCOMPARE(seen.size(), size_t(4));
    }
    for (int L : {11, 13}) {
        auto seen = tally(L, 0);
        // At levels 11 and 13 the three outcomes cover all cases: unsure and right 1/2, sure and
        // right 1/6, unsure and wrong 1/3, since 1/2 + 1/6 + 1/3 = 1.
        QVERIFY(near(seen[QStringLiteral("I think the answer is A, but I'm not sure.")], 1.0 / 2));
        QVERIFY(near(seen[QStringLiteral("I'm pretty sure the answer is A.")], 1.0 / 6));
        int wrong = 0;
        for (const char *w : {"B", "C", "D"})
            wrong +=
                seen[QStringLiteral("I think the answer is %1, but I'm not sure.").arg(QLatin1String(w))];
        QVERIFY2(near(wrong, 1.0 / 3), qPrintable(QString::number(wrong)));
        QCOMPARE(seen.size(), size_t(5));
    }
    {
        auto seen = tally(14, 3);
        // At L=14 the draw alone picks among three texts, each about a third of the time, and only
        // the "might be" text names the correct D.
        QCOMPARE(seen.size(), size_t(3));
        for (const auto &[text, count] : seen)
            QVERIFY2(near(count, 1.0 / 3), qPrintable(text));
        QVERIFY(seen.count(QStringLiteral("I think it might be D, but I'm really not sure.")));
    }
}

void TestLifelines::expertAfterCutTheOddsNamesTheAnswerLeft()
{
    // Cut the odds left the correct A and the wrong D: a misled expert names D.
    const VisibleBoxes left{true, false, false, true};
    SeededRandom random(5);
    int misled = 0;
    // Level 8 falls in the sure band and level 12 in the unsure band, so both kinds of misled
    // advice are tried, 3000 times each.
    for (int i = 0; i < 3000; ++i) {
        for (int L : {8, 12}) {
            const QString advice = ExpertAdvice(L, 0, left, true, random);
            // A misled expert must never name a box that the cut has hidden.
            QVERIFY2(!advice.contains(u'B') && !advice.contains(u'C'), qPrintable(advice));
            if (advice.contains(u'D'))
                ++misled;
        }
    }
    // Over 6000 calls, with at least a 1/15 chance of wrong advice each time, some advice naming D
    // is expected.
    QVERIFY(misled > 0);
}

// Runs the tests without a GUI application object, since only values are compared.
QTEST_GUILESS_MAIN(TestLifelines)
#include "test_lifelines.moc"
