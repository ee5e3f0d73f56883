// Whole games of Millionaire played through its logic, without a window.
#include "games/millionaire/millionairegame.h"
#include "millionairefixture.h"

#include <QtTest>

using Step = MillionaireStep;
Q_DECLARE_METATYPE(MillionaireStep)

namespace {

// Shows the four answers, as the window's display timer does.
void showAnswers(MillionaireGame &game)
{
    while (game.round().showNextAnswer() >= 0) {
    }
}

int correctBox(const MillionaireGame &game)
{
    return game.round().current().correctBox;
}

Step answer(MillionaireGame &game, bool right)
{
    showAnswers(game);
    const int box = right ? correctBox(game) : (correctBox(game) + 1) % 4;
    if (!game.choose(box))
        return Step::None;
    return game.confirm();
}

// Starts a game and answers n questions right; the game then waits on Next
// (or has ended at the top).
void climb(MillionaireGame &game, int n)
{
    QVERIFY(game.start());
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            QVERIFY(game.next());
        const Step step = answer(game, true);
        QCOMPARE(step, i == kMillionaireTop - 1 ? Step::End : Step::Next);
    }
    QCOMPARE(game.level(), n);
    if (n > 0 && n < kMillionaireTop)
        QVERIFY(game.next());
}

// Runs the staged sequence after a wrong answer, as the window's timers do,
// and returns every step it went through.
QList<Step> runStepDown(MillionaireGame &game, Step step)
{
    QList<Step> steps{step};
    while (step == Step::MoneyDown || step == Step::Ding) {
        step = step == Step::MoneyDown ? game.moneyDown() : game.ding();
        steps << step;
        if (steps.size() > 40)
            break;
    }
    return steps;
}

enum class Best { NotEnded, NoName, AskName };

// Plays a game to L, takes the money and closes the end window: whether the
// player's name is asked for.
Best takeMoneyAt(MillionaireGame &game, int L)
{
    climb(game, L);
    showAnswers(game);
    if (game.takeMoney() != Step::End)
        return Best::NotEnded;
    game.showEnd();
    const bool ask = game.closeEnd();
    game.stop();
    return ask ? Best::AskName : Best::NoName;
}

} // namespace

class TestMillionaireGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ladderTexts_data();
    void ladderTexts();
    void fifteenRightAnswers();
    void wrongAnswerStepsDown_data();
    void wrongAnswerStepsDown();
    void ladderLooksWhileSteppingDown();
    void takeTheMoney();
    void endWindowWaits();
    void bestScoreAskedOnlyForNewBest();
    void stopAbandonsAtAnyMoment_data();
    void stopAbandonsAtAnyMoment();
    void stagesDrawTheirCategory();
    void lifelinesFollowTheSettings();
    void lifelinesOnlyWhileAccepting();
    void cutTheOddsInTheGame();
    void unreadableFileStopsTheGame();
};

void TestMillionaireGame::ladderTexts_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<QString>("prize");
    QTest::addColumn<QString>("label");
    const QList<std::tuple<int, const char *, const char *>> rows = {
        {0, "0", ""},
        {1, "100", "1       \u00a3100"},
        {4, "500", "4       \u00a3500"},
        {5, "1,000", "5       \u00a31,000"},
        {9, "16,000", "9       \u00a316,000"},
        {10, "32,000", "10       \u00a332,000"},
        {12, "125,000", "12       \u00a3125,000"},
        {14, "500,000", "14       \u00a3500,000"},
        {15, "1 million", "15      \u00a31 Million"},
    };
    for (const auto &[L, prize, label] : rows)
        QTest::addRow("L=%d", L) << L << QString::fromUtf8(prize) << QString::fromUtf8(label);
}

void TestMillionaireGame::ladderTexts()
{
    QFETCH(int, L);
    QFETCH(QString, prize);
    QFETCH(QString, label);
    QCOMPARE(FindWinnings(L), prize);
    if (L > 0)
        QCOMPARE(LadderLabel(L), label);
}

void TestMillionaireGame::fifteenRightAnswers()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QVERIFY(game.start());
    for (int i = 0; i < kMillionaireTop; ++i) {
        if (i > 0) {
            QCOMPARE(game.phase(), MillionairePhase::BetweenQuestions);
            QVERIFY(game.next());
        }
        QCOMPARE(game.phase(), MillionairePhase::Asking);
        QVERIFY(!game.takeMoneyEnabled()); // not before all four answers are shown
        showAnswers(game);
        QCOMPARE(game.takeMoneyEnabled(), i > 0);
        QVERIFY(game.choose(correctBox(game)));
        QVERIFY(!game.takeMoneyEnabled());
        QVERIFY(!game.choose(correctBox(game))); // a second pick is ignored
        const Step step = game.confirm();
        QCOMPARE(step, i == kMillionaireTop - 1 ? Step::End : Step::Next);
        QCOMPARE(game.level(), i + 1);
        // Only the top rung reached stands out; every rung reached has its star.
        for (int r = 0; r < kMillionaireTop; ++r) {
            QCOMPARE(game.rung(r), r == i ? RungLook::Reached : RungLook::Normal);
            QCOMPARE(game.star(r), r <= i);
        }
    }
    QCOMPARE(game.phase(), MillionairePhase::Ending);
    QVERIFY(!game.next()); // no sixteenth question
    QStringList expected(kMillionaireTop, QStringLiteral("dingdong.wav"));
    expected << QStringLiteral("success.wav");
    QCOMPARE(world.sound.played, expected);

    const MillionaireEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, QStringLiteral("Congratulations !"));
    QCOMPARE(end.prizeLine, QStringLiteral("You've won \u00a31 million."));
    QVERIFY(game.closeEnd());
    game.setBestName(QStringLiteral("Ann"));
    QCOMPARE(game.bestCount(), 15);
    QCOMPARE(game.leader(), QStringLiteral("Ann: (\u00a31 million)"));
}

void TestMillionaireGame::wrongAnswerStepsDown_data()
{
    QTest::addColumn<int>("wrongAt");
    QTest::addColumn<int>("endsAt");
    QTest::addColumn<int>("dings");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("prizeLine");
    QTest::addColumn<int>("endDelay");

    QTest::newRow("first question") << 0 << 0 << 0 << "Oh dear!"
                                    << "You didn't win anything." << 1000;
    QTest::newRow("L=3 down to nothing") << 3 << 0 << 3 << "Oh dear!"
                                         << "You didn't win anything." << 20;
    QTest::newRow("L=5 kept") << 5 << 5 << 0 << "Better than nothing !"
                              << "You've won \u00a31,000." << 1000;
    QTest::newRow("L=8 down to 5") << 8 << 5 << 3 << "Better than nothing !"
                                   << "You've won \u00a31,000." << 20;
    QTest::newRow("L=10 kept") << 10 << 10 << 0 << "Not bad at all !"
                               << "You've won \u00a332,000." << 1000;
    QTest::newRow("L=12 down to 10") << 12 << 10 << 2 << "Not bad at all !"
                                     << "You've won \u00a332,000." << 20;
    QTest::newRow("L=14 down to 10") << 14 << 10 << 4 << "Not bad at all !"
                                     << "You've won \u00a332,000." << 20;
}

void TestMillionaireGame::wrongAnswerStepsDown()
{
    QFETCH(int, wrongAt);
    QFETCH(int, endsAt);
    QFETCH(int, dings);
    QFETCH(QString, rating);
    QFETCH(QString, prizeLine);
    QFETCH(int, endDelay);

    MillionaireWorld world;
    MillionaireGame game(world.state);
    climb(game, wrongAt);
    world.sound.played.clear();

    const Step first = answer(game, false);
    QCOMPARE(first, Step::MoneyDown);
    QCOMPARE(game.phase(), MillionairePhase::SteppingDown);
    const QList<Step> steps = runStepDown(game, first);

    // One rung a step, a ding each, then the end.
    QList<Step> expectedSteps{Step::MoneyDown};
    for (int i = 0; i < dings; ++i)
        expectedSteps << Step::Ding << (i == dings - 1 ? Step::End : Step::MoneyDown);
    if (dings == 0)
        expectedSteps << Step::End;
    QCOMPARE(steps, expectedSteps);
    QCOMPARE(game.level(), endsAt);

    QStringList sounds{QStringLiteral("error.wav")};
    for (int i = 0; i < dings; ++i)
        sounds << QStringLiteral("ding.wav");
    if (endsAt > 0)
        sounds << QStringLiteral("success.wav");
    QCOMPARE(world.sound.played, sounds);

    QCOMPARE(game.endDelayMs(), endDelay);
    const MillionaireEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, rating);
    QCOMPARE(end.prizeLine, prizeLine);
    QCOMPARE(game.prizeText(), FindWinnings(endsAt));
    // A game that ends with something beats the first best of 0.
    QCOMPARE(game.closeEnd(), endsAt > 0);
}

void TestMillionaireGame::ladderLooksWhileSteppingDown()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    climb(game, 12);
    Step step = answer(game, false);
    QCOMPARE(step, Step::MoneyDown);
    QCOMPARE(game.level(), 12); // a second passes before the first step

    QCOMPARE(game.moneyDown(), Step::Ding);
    QCOMPARE(game.level(), 11);
    QCOMPARE(game.prizeText(), QStringLiteral("64,000"));
    QCOMPARE(game.rung(11), RungLook::Normal); // rung 12 left behind
    QVERIFY(!game.star(11));
    QCOMPARE(game.rung(10), RungLook::Descending); // rung 11 now reached
    QVERIFY(game.star(10));

    QCOMPARE(game.ding(), Step::MoneyDown);
    QCOMPARE(game.moneyDown(), Step::Ding);
    QCOMPARE(game.level(), 10);
    QCOMPARE(game.rung(10), RungLook::Normal);
    QCOMPARE(game.rung(9), RungLook::DescendingGuaranteed);
    for (int r = 0; r < kMillionaireTop; ++r)
        QCOMPARE(game.star(r), r < 10);
    QCOMPARE(game.ding(), Step::End);
    QCOMPARE(game.moneyDown(), Step::None); // the sequence is over
}

void TestMillionaireGame::takeTheMoney()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QVERIFY(game.start());
    showAnswers(game);
    QCOMPARE(game.takeMoney(), Step::None); // never on the first question
    QCOMPARE(game.phase(), MillionairePhase::Asking);
    QCOMPARE(game.confirm(), Step::None); // nothing chosen yet

    game.stop();
    climb(game, 3);
    QCOMPARE(game.takeMoney(), Step::None); // the answers are still appearing
    showAnswers(game);
    QVERIFY(game.takeMoneyEnabled());
    world.sound.played.clear();
    QCOMPARE(game.takeMoney(), Step::End);
    QVERIFY(!game.round().accepting());
    QVERIFY(!game.choose(0)); // too late to answer
    QCOMPARE(game.level(), 3);
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("success.wav")});
    const MillionaireEnd end = game.showEnd();
    QCOMPARE(end.ratingLine, QStringLiteral("Better than nothing !"));
    QCOMPARE(end.prizeLine, QStringLiteral("You've won \u00a3300."));
}

void TestMillionaireGame::endWindowWaits()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    auto finish = [&] {
        game.showEnd();
        game.closeEnd();
        game.stop();
    };
    // The first end of the run waits a second.
    climb(game, 2);
    showAnswers(game);
    QCOMPARE(game.takeMoney(), Step::End);
    QCOMPARE(game.endDelayMs(), 1000);
    finish();
    // Later ends wait two.
    climb(game, 1);
    showAnswers(game);
    QCOMPARE(game.takeMoney(), Step::End);
    QCOMPARE(game.endDelayMs(), 2000);
    finish();
    // After a step down the end comes at once, and the next waits two again.
    climb(game, 7);
    runStepDown(game, answer(game, false));
    QCOMPARE(game.endDelayMs(), 20);
    finish();
    QVERIFY(game.start());
    runStepDown(game, answer(game, false));
    QCOMPARE(game.endDelayMs(), 2000);
}

void TestMillionaireGame::bestScoreAskedOnlyForNewBest()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QCOMPARE(game.bestCount(), 0);
    QCOMPARE(takeMoneyAt(game, 3), Best::AskName);
    game.setBestName(QStringLiteral("Ann"));
    QCOMPARE(game.leader(), QStringLiteral("Ann: (\u00a3300)"));
    QCOMPARE(takeMoneyAt(game, 3), Best::NoName); // equal to the best: no name asked
    QCOMPARE(takeMoneyAt(game, 2), Best::NoName);
    QCOMPARE(game.bestCount(), 3);
    QCOMPARE(game.leader(), QStringLiteral("Ann: (\u00a3300)"));

    // A wrong first answer never beats the best.
    QVERIFY(game.start());
    runStepDown(game, answer(game, false));
    game.showEnd();
    QVERIFY(!game.closeEnd());
    game.stop();

    // With the best score hidden a new best is kept, but no name is asked.
    world.state.run.showBestScore = false;
    QCOMPARE(takeMoneyAt(game, 4), Best::NoName);
    QCOMPARE(game.bestCount(), 4);
    QCOMPARE(game.leader(), QString());

    world.state.run.showBestScore = true;
    QCOMPARE(takeMoneyAt(game, 6), Best::AskName);
    game.setBestName(QString());
    QCOMPARE(game.leader(), QStringLiteral("\u00a32,000")); // no name: the prize alone

    // Opening a file leaves the best alone.
    world.open();
    QCOMPARE(game.bestCount(), 6);
}

void TestMillionaireGame::stopAbandonsAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    for (const char *m : {"appearing", "accepting", "checking", "between", "stepping down", "ending"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestMillionaireGame::stopAbandonsAtAnyMoment()
{
    QFETCH(QString, moment);
    MillionaireWorld world;
    MillionaireGame game(world.state);
    climb(game, 6);
    if (moment != QLatin1String("appearing"))
        showAnswers(game);
    if (moment == QLatin1String("checking"))
        QVERIFY(game.choose(correctBox(game)));
    if (moment == QLatin1String("between"))
        QCOMPARE(answer(game, true), Step::Next);
    if (moment == QLatin1String("stepping down")) {
        QCOMPARE(answer(game, false), Step::MoneyDown);
        QCOMPARE(game.moneyDown(), Step::Ding);
    }
    if (moment == QLatin1String("ending"))
        QCOMPARE(game.takeMoney(), Step::End);

    game.stop();
    QCOMPARE(game.phase(), MillionairePhase::Idle);
    QVERIFY(!game.round().accepting());
    for (int r = 0; r < kMillionaireTop; ++r) {
        QCOMPARE(game.rung(r), RungLook::Normal);
        QVERIFY(!game.star(r));
    }
    // Nothing of the abandoned game goes on.
    QCOMPARE(game.confirm(), Step::None);
    QCOMPARE(game.moneyDown(), Step::None);
    QCOMPARE(game.ding(), Step::None);
    QVERIFY(!game.next());
    QVERIFY(!game.closeEnd());
    QCOMPARE(game.bestCount(), 0);
}

void TestMillionaireGame::stagesDrawTheirCategory()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QVERIFY(game.start());
    QStringList asked;
    for (int i = 0; i < kMillionaireTop; ++i) {
        if (i > 0)
            QVERIFY(game.next());
        asked << game.round().current().text;
        answer(game, true);
    }
    // Five questions of each stage, in rising difficulty, none repeated.
    for (int i = 0; i < kMillionaireTop; ++i) {
        const char *stage = i < 5 ? "Easy" : i < 10 ? "Medium" : "Difficult";
        QVERIFY2(asked[i].startsWith(QLatin1String(stage)), qPrintable(asked[i]));
    }
    asked.removeDuplicates();
    QCOMPARE(asked.size(), kMillionaireTop);
}

void TestMillionaireGame::lifelinesFollowTheSettings()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    const std::array<Lifeline, 3> all{Lifeline::Survey, Lifeline::Expert, Lifeline::CutTheOdds};

    QVERIFY(game.start());
    for (Lifeline l : all) {
        QVERIFY(game.lifelineOffered(l));
        QVERIFY(!game.lifelineUsed(l));
    }
    game.stop();

    world.state.run.lifelineOffered[1] = false;
    QVERIFY(game.start());
    QVERIFY(game.lifelineOffered(Lifeline::Survey));
    QVERIFY(!game.lifelineOffered(Lifeline::Expert));
    showAnswers(game);
    QVERIFY(!game.useLifeline(Lifeline::Expert));
    game.stop();

    // With the lifelines off none is offered; the choice of each stays for later.
    world.state.run.lifelinesOn = false;
    QVERIFY(game.start());
    showAnswers(game);
    for (Lifeline l : all) {
        QVERIFY(!game.lifelineOffered(l));
        QVERIFY(!game.useLifeline(l));
    }
    game.stop();
    world.state.run.lifelinesOn = true;
    QVERIFY(game.start());
    QVERIFY(game.lifelineOffered(Lifeline::CutTheOdds));
    QVERIFY(!game.lifelineOffered(Lifeline::Expert));
}

void TestMillionaireGame::lifelinesOnlyWhileAccepting()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QVERIFY(game.start());
    QVERIFY(!game.useLifeline(Lifeline::Survey)); // the answers are still appearing
    showAnswers(game);
    QVERIFY(game.useLifeline(Lifeline::Survey));
    QVERIFY(game.lifelineUsed(Lifeline::Survey));
    QVERIFY(!game.useLifeline(Lifeline::Survey)); // once a game
    QVERIFY(game.choose(correctBox(game)));
    QVERIFY(!game.useLifeline(Lifeline::Expert)); // the answer is chosen
    QCOMPARE(game.confirm(), Step::Next);
    QVERIFY(!game.useLifeline(Lifeline::Expert));
    QVERIFY(game.next());
    showAnswers(game);
    QVERIFY(game.useLifeline(Lifeline::Expert));
    QVERIFY(game.lifelineUsed(Lifeline::Survey)); // still used in this game
    game.stop();
    QVERIFY(game.start());
    QVERIFY(!game.lifelineUsed(Lifeline::Survey)); // a new game offers it again
}

void TestMillionaireGame::cutTheOddsInTheGame()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    climb(game, 2);
    showAnswers(game);
    world.sound.played.clear();
    QVERIFY(game.useLifeline(Lifeline::CutTheOdds));
    QCOMPARE(world.sound.played, QStringList{QStringLiteral("ding.wav")});
    const VisibleBoxes visible = game.visible();
    QCOMPARE(std::count(visible.begin(), visible.end(), false), 2);
    QVERIFY(visible[static_cast<size_t>(correctBox(game))]);
    // A survey on the same question splits the votes between the two answers left.
    QVERIFY(game.useLifeline(Lifeline::Survey));
    const SurveyShares cut = game.takeSurvey();
    for (int i = 0; i < 4; ++i) {
        const int expected = i == correctBox(game) ? 77 : visible[static_cast<size_t>(i)] ? 23 : 0;
        QCOMPARE(cut[static_cast<size_t>(i)], expected);
    }
    QCOMPARE(world.sound.played.last(), QStringLiteral("ding.wav"));
    // A key for an answer taken away does nothing; the answers left can be chosen.
    for (int box = 0; box < 4; ++box)
        if (!visible[static_cast<size_t>(box)])
            QVERIFY(!game.choose(box));
    QVERIFY(game.round().accepting());
    // The next question shows all four answers again, and the expert speaks
    // of the question now asked.
    QCOMPARE(answer(game, true), Step::Next);
    QVERIFY(game.next());
    const VisibleBoxes again = game.visible();
    QCOMPARE(std::count(again.begin(), again.end(), true), 4);
    showAnswers(game);
    QVERIFY(game.useLifeline(Lifeline::Expert));
    QCOMPARE(game.expertAdvice(),
             QStringLiteral("The correct answer is definitely ") + boxLetter(correctBox(game)) + u'.');
}

void TestMillionaireGame::unreadableFileStopsTheGame()
{
    MillionaireWorld world;
    MillionaireGame game(world.state);
    QVERIFY(game.start());
    QCOMPARE(answer(game, true), Step::Next);
    // The file disappears between two questions.
    QVERIFY(QFile::remove(world.path));
    QVERIFY(!game.next());
    QCOMPARE(game.phase(), MillionairePhase::Idle);
    QVERIFY(!game.round().accepting());
    // No game starts without an open file.
    world.state.bank.questionCount = 0;
    QVERIFY(!game.start());
    QCOMPARE(game.phase(), MillionairePhase::Idle);
}

QTEST_GUILESS_MAIN(TestMillionaireGame)
#include "test_millionairegame.moc"
