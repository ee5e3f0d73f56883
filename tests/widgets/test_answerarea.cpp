/*
 * Tests the widget that shows a quiz question with four lettered answers, as used by the
 * Millionaire, Sky, Connections, Races and Snakes windows. A table of rectangles per game is
 * checked against each game's answerPlaces function, so any change to a layout fails that game's
 * row. The remaining tests build a QuestionRound over a question file written once in initTestCase
 * and drive it with ScriptedRandom. Each one shows a question, fires the TimerDisplay timer to
 * reveal the answers one by one, then chooses by key or click and confirms. Further checks cover
 * markup kept as plain text, and hiding a group then clearing the area.
 */
#include "games/connections/connectionswindow.h"
#include "games/millionaire/millionairewindow.h"
#include "games/races/raceswindow.h"
#include "games/sky/skywindow.h"
#include "games/snakes/snakesquestions.h"
#include "questions/questionround.h"
#include "support/firetimer.h"
#include "support/testseams.h"
#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Where each game's question area stands, to the twip, as the games have
// always placed it: the question (left end, right end, bar, text), then each
// answer group (left end, right end, bar, letter, answer).
struct KnownPlaces
{
    // Names the data row, so a failure reports which game's table changed.
    const char *game;
    // Called at test time, so the comparison sees whatever the game's function builds now.
    AnswerAreaPlaces (*placesOf)();
    std::array<QRect, 4> question;
    // Indexed by answer position 0 to 3, the same order as the letterboxes A to D.
    std::array<std::array<QRect, 5>, 4> groups;
};

// Kept as literal numbers rather than computed, so even a one-twip shift in any game's table fails
// its row.
const KnownPlaces kKnownPlaces[] = {
    {"Millionaire",
     &MillionaireWindow::answerPlaces,
     {QRect(840, 6360, 660, 660), QRect(16080, 6360, 660, 660), QRect(1200, 6360, 15315, 660),
      QRect(1320, 6450, 15060, 465)},
     {{{QRect(1200, 7800, 660, 660), QRect(7920, 7800, 660, 660), QRect(1440, 7800, 6810, 660),
        QRect(1440, 7920, 405, 405), QRect(1800, 7890, 6420, 465)},
       {QRect(9120, 7800, 660, 660), QRect(15960, 7800, 660, 660), QRect(9480, 7800, 6810, 660),
        QRect(9360, 7920, 405, 405), QRect(9840, 7890, 6420, 465)},
       {QRect(1200, 9120, 660, 660), QRect(7920, 9120, 660, 660), QRect(1440, 9120, 6810, 660),
        QRect(1440, 9240, 405, 405), QRect(1680, 9210, 6420, 465)},
       {QRect(9120, 9120, 660, 660), QRect(15960, 9120, 660, 660), QRect(9480, 9120, 6810, 660),
        QRect(9360, 9240, 405, 405), QRect(9840, 9210, 6420, 465)}}}},
    {"Sky",
     &SkyWindow::answerPlaces,
     {QRect(1080, 5280, 660, 660), QRect(16320, 5280, 660, 660), QRect(1320, 5280, 15315, 660),
      QRect(1440, 5390, 15060, 465)},
     {{{QRect(1080, 6960, 660, 660), QRect(7800, 6960, 660, 660), QRect(1320, 6960, 6810, 660),
        QRect(1320, 7053, 405, 405), QRect(1680, 7050, 6420, 465)},
       {QRect(9120, 6960, 660, 660), QRect(15960, 6960, 660, 660), QRect(9480, 6960, 6810, 660),
        QRect(9360, 7065, 405, 405), QRect(9840, 7050, 6420, 465)},
       {QRect(1080, 8520, 660, 660), QRect(7800, 8520, 660, 660), QRect(1320, 8520, 6810, 660),
        QRect(1320, 8625, 405, 405), QRect(1680, 8610, 6420, 465)},
       {QRect(9120, 8520, 660, 660), QRect(15960, 8520, 660, 660), QRect(9480, 8520, 6810, 660),
        QRect(9360, 8625, 405, 405), QRect(9840, 8610, 6420, 465)}}}},
    {"Connections",
     &ConnectionsWindow::answerPlaces,
     {QRect(960, 840, 660, 660), QRect(16350, 840, 660, 660), QRect(1320, 840, 15315, 660),
      QRect(1440, 930, 14940, 465)},
     {{{QRect(9360, 3240, 660, 660), QRect(16320, 3240, 660, 660), QRect(9630, 3240, 7050, 660),
        QRect(9600, 3345, 405, 405), QRect(10200, 3330, 6420, 465)},
       {QRect(9360, 4320, 660, 660), QRect(16320, 4320, 660, 660), QRect(9600, 4320, 7050, 660),
        QRect(9600, 4425, 405, 405), QRect(10200, 4410, 6420, 465)},
       {QRect(9360, 5400, 660, 660), QRect(16320, 5400, 660, 660), QRect(9630, 5400, 7050, 660),
        QRect(9600, 5505, 405, 405), QRect(10200, 5490, 6420, 465)},
       {QRect(9360, 6480, 660, 660), QRect(16320, 6480, 660, 660), QRect(9600, 6480, 7050, 660),
        QRect(9600, 6585, 405, 405), QRect(10200, 6570, 6420, 465)}}}},
    {"Races",
     &RacesWindow::answerPlaces,
     {QRect(1080, 6720, 660, 660), QRect(16440, 6720, 660, 660), QRect(1440, 6720, 15315, 660),
      QRect(1680, 6810, 14940, 465)},
     {{{QRect(1200, 8040, 660, 660), QRect(8280, 8040, 660, 660), QRect(1560, 8040, 7050, 660),
        QRect(1440, 8145, 405, 405), QRect(2040, 8130, 6420, 465)},
       {QRect(9120, 8040, 660, 660), QRect(16200, 8040, 660, 660), QRect(9480, 8040, 7050, 660),
        QRect(9360, 8145, 405, 405), QRect(9960, 8130, 6420, 465)},
       {QRect(1200, 9360, 660, 660), QRect(8280, 9360, 660, 660), QRect(1560, 9360, 7050, 660),
        QRect(1440, 9465, 405, 405), QRect(2040, 9430, 6420, 465)},
       {QRect(9120, 9360, 660, 660), QRect(16200, 9360, 660, 660), QRect(9480, 9360, 7050, 660),
        QRect(9360, 9465, 405, 405), QRect(9960, 9430, 6420, 465)}}}},
    {"Snakes",
     &QuestionsWindow::answerPlaces,
     {QRect(360, 600, 660, 660), QRect(15720, 600, 660, 660), QRect(720, 600, 15315, 660),
      QRect(840, 690, 15060, 465)},
     {{{QRect(600, 2040, 660, 660), QRect(7440, 2040, 660, 660), QRect(960, 2040, 6810, 660),
        QRect(840, 2160, 405, 405), QRect(1320, 2130, 6420, 465)},
       {QRect(8640, 2040, 660, 660), QRect(15480, 2040, 660, 660), QRect(9000, 2040, 6810, 660),
        QRect(8880, 2160, 405, 405), QRect(9360, 2130, 6420, 465)},
       {QRect(600, 3480, 660, 660), QRect(7440, 3480, 660, 660), QRect(960, 3480, 6810, 660),
        QRect(840, 3600, 405, 405), QRect(1320, 3570, 6420, 465)},
       {QRect(8640, 3480, 660, 660), QRect(15480, 3480, 660, 660), QRect(9000, 3480, 6810, 660),
        QRect(8880, 3600, 405, 405), QRect(9360, 3570, 6420, 465)}}}}};

// The question area as Millionaire places it.
AnswerAreaPlaces places()
{
    return MillionaireWindow::answerPlaces();
}
} // namespace

// m_bank is loaded once and shared by every test except fileTextIsShownAsTyped, which opens its
// own bank. m_dir holds the written files and is removed with the test object.
class AnswerAreaTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QuestionBank m_bank;

private Q_SLOTS:
    void initTestCase()
    {
        // Runs before any widget is built, because later checks compare fonts and measure text
        // heights.
        registerFontSubstitutes();
        // Fifteen questions, with category i / 5 + 1 giving five each of categories 1, 2 and 3.
        // The first answer is the right one, and the "&" checks that it is shown literally rather
        // than as a mnemonic or markup.
        QList<GameQuestion> list;
        for (int i = 0; i < 15; ++i)
            list << GameQuestion{QStringLiteral("Fish & chips %1?").arg(i + 1),
                                 {QStringLiteral("Right & proper"), QStringLiteral("Wrong one"),
                                  QStringLiteral("Wrong two"), QStringLiteral("Wrong three")},
                                 Category(i / 5 + 1)};
        const QString path = m_dir.filePath(QStringLiteral("q.pdg"));
        // The bank's font comes back bold on the question box once setDisplayFont is applied.
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{QStringLiteral("Verdana"), true, false, 18}),
                 WriteStatus::Ok);
        // Both steps must succeed, or every later test would run on an empty bank.
        QCOMPARE(OpenQuestionBank(m_bank, path).status, OpenStatus::Ok);
    }

    // Every game's table builds exactly the rectangles it has always had.
    void everyGameKeepsItsPlaces_data()
    {
        // Each row carries only an index into kKnownPlaces.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kKnownPlaces)); ++i)
            QTest::newRow(kKnownPlaces[i].game) << i;
    }

    void everyGameKeepsItsPlaces()
    {
        QFETCH(int, index);
        const KnownPlaces &known = kKnownPlaces[index];
        const AnswerAreaPlaces p = known.placesOf();
        QCOMPARE(p.questionLeft, known.question[0]);
        QCOMPARE(p.questionRight, known.question[1]);
        QCOMPARE(p.questionBar, known.question[2]);
        QCOMPARE(p.questionBox, known.question[3]);
        for (size_t i = 0; i < 4; ++i) {
            const std::array<QRect, 5> &group = known.groups[i];
            QCOMPARE(p.leftCurve[i], group[0]);
            QCOMPARE(p.rightCurve[i], group[1]);
            QCOMPARE(p.bar[i], group[2]);
            QCOMPARE(p.letterbox[i], group[3]);
            QCOMPARE(p.answerBox[i], group[4]);
        }
        // The letter font and colour are the same for every game, so they are checked against
        // fixed values rather than the table.
        QCOMPARE(p.letterFont, pointFont(QStringLiteral("Verdana"), 15.75, true));
        QCOMPARE(p.letterColour, colours::Navy);
    }

    void showsAnswersOneByOneThenTakesOneChoice()
    {
        QWidget window;
        QWidget panel(&window);
        // Sized in twips through tw, like every place in the table.
        panel.resize(tw(18000), tw(12255));
        UsedMarks marks;
        // Position 1; order 3, 1, 0, 2: the correct answer lands in box C.
        ScriptedRandom random({0.0, 0.75, 0.25, 0.0, 0.5});
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        area.setDisplayFont(m_bank.font);
        QSignalSpy shown(&area, &AnswerArea::answersShown);
        QSignalSpy chosen(&area, &AnswerArea::answerChosen);
        window.show();

        // The round must have a question ready before showQuestion can display it.
        QVERIFY(round.prepare(0));
        area.showQuestion();
        QCOMPARE(area.questionBox->text(), QStringLiteral("Fish & chips 1?"));
        QVERIFY(area.questionBox->font().bold());
        // showQuestion starts a 1300 ms timer, and each firing reveals the next answer box in
        // order.
        QCOMPARE(area.timerDisplay->interval(), 1300);
        QVERIFY(area.timerDisplay->isActive());
        // The question is centred on its bar: top = bar top + (600 - height) / 2.
        const int height = AnswerArea::measureHeight(area.questionBox->font(), area.questionBox->text());
        // Integer division is used: for a height of 465, top = 6360 + 135 / 2 = 6360 + 67 = 6427
        // twips.
        QCOMPARE(area.questionBox->y(), tw(6360 + (600 - height) / 2));

        // With the list order Right, Wrong one, Wrong two, Wrong three and the order 3, 1, 0, 2,
        // the boxes read as listed here, with the right answer in C.
        const QStringList expected = {QStringLiteral("Wrong three"), QStringLiteral("Wrong one"),
                                      QStringLiteral("Right & proper"), QStringLiteral("Wrong two")};
        for (int i = 0; i < 4; ++i) {
            // A key while the answers are still appearing does nothing.
            QVERIFY(!area.answerKey('c'));
            QVERIFY(area.answerBoxes[size_t(i)]->text().isEmpty());
            // Fires the timer found by its object name, rather than waiting 1300 ms.
            fireTimer(&window, QStringLiteral("TimerDisplay"));
            QCOMPARE(area.answerBoxes[size_t(i)]->text(), expected[i]);
        }
        // After the fourth answer the timer stops, and answersShown is emitted once, not once per
        // answer.
        QVERIFY(!area.timerDisplay->isActive());
        QCOMPARE(shown.count(), 1);

        // A click on box B's letter chooses it; a second click does nothing.
        QTest::mouseClick(area.letterboxes[1], Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // The signal's first argument is the zero-based group index, here B.
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
        QCOMPARE(area.groupColour(1), colours::ChosenOrange);
        QCOMPARE(area.answerBoxes[1]->palette().color(QPalette::Window), colours::ChosenOrange);
        // Once an answer is chosen, further clicks and keys are ignored.
        QTest::mouseClick(area.answerBoxes[2], Qt::LeftButton);
        QVERIFY(!area.answerKey('c'));
        QCOMPARE(chosen.count(), 1);

        // confirmAnswer returns false because B was chosen but C is right. The right group turns
        // green while the chosen group stays orange.
        QVERIFY(!area.confirmAnswer());
        QCOMPARE(area.groupColour(2), colours::CorrectGreen);
        QCOMPARE(area.groupColour(1), colours::ChosenOrange);

        // Clearing returns every group to cream and empties both the question and the answers.
        area.clearQuestionArea();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(area.groupColour(i), colours::Cream);
            QVERIFY(area.answerBoxes[size_t(i)]->text().isEmpty());
        }
        QVERIFY(area.questionBox->text().isEmpty());
    }

    void keysChooseOnceAnswersAreAccepted()
    {
        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        // With these draws the right answer stays in box A.
        ScriptedRandom random({0.0, 0.0, 0.25, 0.5, 0.75});
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        QVERIFY(round.prepare(0));
        area.showQuestion();
        // All four firings are needed, since a key is ignored until every answer is shown.
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        QVERIFY(area.answerKey('A')); // capitals count as small letters
        QVERIFY(area.confirmAnswer());
        QCOMPARE(area.groupColour(0), colours::CorrectGreen);
    }

    // Question files are written by anyone: whatever looks like markup in a
    // question or an answer is shown as typed, measured as one plain line, and
    // never makes Qt load a picture (a picture of /dev/zero would never end).
    void fileTextIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraph") << QStringLiteral("a <p> b");
        QTest::newRow("line break") << QStringLiteral("<br>");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        QTest::newRow("endless picture") << QStringLiteral("<img src='/dev/zero'>");
        QTest::newRow("entity") << QStringLiteral("&amp;");
        // A real picture 3000 pixels tall: read as markup, it would make the line that tall.
        QTest::newRow("tall picture") << QStringLiteral("<img src='%1'>").arg(m_dir.filePath("tall.png"));
    }

    void fileTextIsShownAsTyped()
    {
        QFETCH(QString, text);
        // Rewritten for every row; the same file serves only the tall picture row.
        QImage tall(20, 3000, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(m_dir.filePath("tall.png")));

        QList<GameQuestion> list;
        for (int i = 0; i < 15; ++i)
            list << GameQuestion{
                text,
                {text, QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")},
                Category(i / 5 + 1)};
        const QString path = m_dir.filePath(QStringLiteral("markup.pdg"));
        // A default DisplayFont, so the check does not depend on any particular font choice.
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::Ok);
        QuestionBank bank;
        QCOMPARE(OpenQuestionBank(bank, path).status, OpenStatus::Ok);

        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        // The correct answer lands in box A.
        ScriptedRandom random({0.0, 0.0, 0.25, 0.5, 0.75});
        QuestionRound round(scheduleFor(GameKind::Millionaire), bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        area.setDisplayFont(bank.font);
        const QFont font = area.questionBox->font();
        const int oneLine = AnswerArea::measureHeight(font, QStringLiteral("x"));
        // Markup must measure as one plain line, the same height as a single letter.
        QCOMPARE(AnswerArea::measureHeight(font, text), oneLine);

        QVERIFY(round.prepare(0));
        area.showQuestion();
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        // Checked on both the question and answer A, which holds the same text.
        for (QLabel *label : {area.questionBox, area.answerBoxes[0]}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), text);
            // Label heights are in pixels, so the twip measure is converted with tw before
            // comparing.
            QCOMPARE(label->height(), tw(oneLine));
        }
    }

    void hidingAGroupAndClearingShowsItAgain()
    {
        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        // A default ScriptedRandom is enough, since no question is shown here.
        ScriptedRandom random;
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        window.show();
        // Hiding group D hides its answer box, bar and both curves.
        area.hideGroup(3);
        QVERIFY(!area.answerBoxes[3]->isVisible());
        QVERIFY(!area.bars[3]->isVisible());
        QVERIFY(!area.leftCurves[3]->isVisible());
        // Clearing shows every group again, restores the "D:" letter and leaves the letterbox
        // geometry as Millionaire's table places it.
        area.clearQuestionArea();
        QVERIFY(area.answerBoxes[3]->isVisible());
        QVERIFY(area.rightCurves[3]->isVisible());
        QCOMPARE(area.letterboxes[3]->text(), QStringLiteral("D:"));
        QCOMPARE(area.letterboxes[0]->geometry(), twRect(1440, 7920, 405, 405));
    }
};

// QTEST_MAIN creates the application and runs initTestCase before the other slots.
QTEST_MAIN(AnswerAreaTest)
#include "test_answerarea.moc"
