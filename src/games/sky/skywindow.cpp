/*
 * Builds the window for the Sky game and turns each click, key and timer into one SkyGame
 * operation, then shows what the game holds. A pick starts TimerCheck; when it fires, check()
 * shows the right answer and starts TimerCheck2, and when that fires, decide() returns a step for
 * follow(). A pass runs TimerPass before passDone(). TimerTime polls tick() while the clock runs.
 * Every end goes through endGame(), which leaves only TimerEnd running until the end window shows;
 * each handler stops its own timer first, so each fires once per start.
 */
#include "games/sky/skywindow.h"

#include "games/sky/skyoptions.h"
#include "games/sky/skypictures.h"
#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/answerarea.h"
#include "widgets/bestscoreboard.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor Maroon(128, 0, 0);

// Cream, centred, plain-text labels in Verdana, placed with placeTw; used for the pass words, the
// clock and the prize panel.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                  int height, double points)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    placeTw(label, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pointFont(Verdana, points));
    setBackground(label, colours::Cream);
    setTextColour(label, colours::Black);
    return label;
}

// The best score stands at the top of the panel, between the clock and the passes.
const BestScoreBoardPlaces kBestScorePlaces = {.frame = QRect(5760, 600, 6135, 1815),
                                               .scoreboard = QRect(6180, 840, 5407, 1215),
                                               .scoreLabel = QRect(0, 60, 4995, 495),
                                               .leaderLabel = QRect(0, 720, 4995, 495),
                                               .points = 15.75};

} // namespace

// Also gives the question bar's top, which places the end window in onTimerEnd.
AnswerAreaPlaces SkyWindow::answerPlaces()
{
    return answerAreaPlaces({
        // the question: top; x of the left end, bar, right end; text x, top, width
        .question = {5280, 1080, 1320, 16320, 1440, 5390, 15060},
        .barWidth = 6810,
        // each group: top; x of the left end, bar, right end; letter x, top; answer x, top
        .groups = {{
            {6960, 1080, 1320, 7800, 1320, 7053, 1680, 7050},
            {6960, 9120, 9480, 15960, 9360, 7065, 9840, 7050},
            {8520, 1080, 1320, 7800, 1320, 8625, 1680, 8610},
            {8520, 9120, 9480, 15960, 9360, 8625, 9840, 8610},
        }},
    });
}

SkyWindow::SkyWindow(SharedState &state, SharedDialogs &dialogs, SkyOptionsDialog &options, QWidget *parent)
    : GameWindowFrame(
          state, dialogs, options,
          {QStringLiteral("Sky"), QStringLiteral("Vuz Ivu'v aze Zazid"), Maroon, 13155, tr("&Options")},
          parent),
      m_game(state)
{
    // The background must accept focus, because clickStart, clickNext and onAnswersShown move
    // focus there while a question is up.
    background->setFocusPolicy(Qt::StrongFocus);

    answerArea = new AnswerArea(background, this, answerPlaces(), m_game.round());
    // The area asks the game whether a pick counts; SkyGame::choose accepts one only in the Asking
    // phase and then moves the game to Checking.
    answerArea->chooser = [this](int box) { return m_game.choose(box); };
    connect(answerArea, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { onAnswerChosen(); });

    buildPasses();
    buildClock();
    buildWonPanel();
    bestScore = new BestScoreBoard(background, this, kBestScorePlaces);
    buildButtons();

    // The check takes 1200 ms, then 1000 ms more before right or wrong is told, 2.2 s in all.
    // TimerTime polls every 50 ms, so the clock text changes close to each second. TimerEnd's
    // interval is replaced by endDelayMs() before each use.
    timerCheck = makeTimer(this, "TimerCheck", 1200, [this] { onTimerCheck(); });
    timerCheck2 = makeTimer(this, "TimerCheck2", 1000, [this] { onTimerCheck2(); });
    timerPass = makeTimer(this, "TimerPass", 1000, [this] { onTimerPass(); });
    timerTime = makeTimer(this, "TimerTime", 50, [this] { onTimerTime(); });
    timerEnd = makeTimer(this, "TimerEnd", 1000, [this] { onTimerEnd(); });

    // Runs last, after every control exists: it stops the game, hides the game controls and shows
    // the file state.
    finishBuilding();
    enterEntryState();
}

SkyWindow::~SkyWindow() = default;

// ---------------------------------------------------------------------------
// Building

void SkyWindow::buildPasses()
{
    // Each word sits 90 twips below its frame's top, except the third (70) and fourth and fifth
    // (120 and 90), and stays inside the 585-tall frame.
    const int labelTops[kSkyMaxPasses] = {810, 1530, 2230, 2970, 3720};
    const int shapeTops[kSkyMaxPasses] = {720, 1440, 2160, 2880, 3600};
    for (int i = 0; i < kSkyMaxPasses; ++i) {
        const auto k = static_cast<size_t>(i);
        auto *shape = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, colours::Cream, background);
        shape->setObjectName(QStringLiteral("PassShape(%1)").arg(i + 1));
        placeTw(shape, 13680, shapeTops[i], 1935, 585);
        // The frame looks like a button: all of it takes the click, not only its word.
        shape->setCursor(Qt::PointingHandCursor);
        // The frame is what is pressed; clickControl maps a press on either the word or the frame
        // to the same pass.
        makePressable(shape, [] { return tr("Pass"); });
        shape->hide();
        passShapes[k] = shape;
        auto *label = makeLabel(background, QStringLiteral("Pass(%1)").arg(i + 1), tr("Pass"), 13870,
                                labelTops[i], 1530, 405, 14.25);
        label->setCursor(Qt::PointingHandCursor);
        label->hide();
        passLabels[k] = label;
        // Its frame is the button a screen reader reads.
        AccessibleControl word;
        word.hidden = true;
        // The word is hidden from screen readers, so each pass is read once, as its frame.
        describeControl(label, word);
    }
}

void SkyWindow::buildClock()
{
    timeStar = new QLabel(background);
    timeStar->setObjectName(QStringLiteral("TimeStar"));
    placeTw(timeStar, 1560, 720, 2685, 1695);
    showDrawnPicture(timeStar, [](QSize size) { return drawTimeStar(size); });
    timeStar->hide();
    // A child of the star, so its place is relative to the star and hiding the star hides the
    // time. The "4:00" is replaced at each start.
    showTime =
        makeLabel(timeStar, QStringLiteral("ShowTime"), QStringLiteral("4:00"), 900, 630, 900, 450, 18);
    showTime->setAlignment(Qt::AlignCenter);
    AccessibleControl clock;
    clock.role = QAccessible::Clock;
    // Evaluated on each query, so a screen reader hears the time currently shown.
    clock.name = [this] { return tr("Time left: %1").arg(showTime->text()); };
    describeControl(showTime, clock);
}

void SkyWindow::buildWonPanel()
{
    wonFrame = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, colours::Cream, background);
    wonFrame->setObjectName(QStringLiteral("Shape3"));
    placeTw(wonFrame, 7260, 2640, 3375, 1575);
    wonFrame->hide();
    wonPanel = new QWidget(background);
    wonPanel->setObjectName(QStringLiteral("Picture1"));
    placeTw(wonPanel, 7500, 2760, 2850, 1215);
    setBackground(wonPanel, colours::Cream);
    wonPanel->hide();
    wonLabel = makeLabel(wonPanel, QStringLiteral("Label5"), tr("You have won"), 120, 120, 2610, 495, 15.75);
    amountLabel = makeLabel(wonPanel, QStringLiteral("Label2"), QString(), 120, 720, 2610, 495, 15.75);
}

void SkyWindow::buildButtons()
{
    menuButton = tealButton("Command4", tr("Menu"), 4920, 10320, 1695);
    nextButton = tealButton("Command3", tr("Next"), 8040, 10320, 1695);
    stopButton = tealButton("Command2", tr("Stop"), 11160, 10320, 1695);
    startButton = tealButton("Command1", tr("Start"), 11160, 10320, 1680);
    connectButtons();
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
}

// ---------------------------------------------------------------------------
// Showing what the game holds

void SkyWindow::showPasses()
{
    for (int i = 0; i < kSkyMaxPasses; ++i) {
        const auto k = static_cast<size_t>(i);
        const bool shown = m_game.passShown(i);
        passLabels[k]->setVisible(shown);
        passShapes[k]->setVisible(shown);
    }
}

// The prize text is empty until the first right answer of the run, so the amount then reads only
// "£".
void SkyWindow::showWon(bool shown)
{
    amountLabel->setText(shown ? QStringLiteral("\u00a3") + m_game.prizeText() : QString());
    wonFrame->setVisible(shown);
    wonPanel->setVisible(shown);
}

// ---------------------------------------------------------------------------
// Entry, stop and the file

void SkyWindow::enterEntryState()
{
    stopGame();
    showFileState();
}

void SkyWindow::stopGame()
{
    // Unlike endGame, this also stops TimerEnd, so an end window still due never comes.
    for (QTimer *timer : {answerArea->timerDisplay, timerCheck, timerCheck2, timerPass, timerTime, timerEnd})
        timer->stop();
    // Clears the passes, so showPasses hides all five; the best count and leader are kept.
    m_game.stop();
    answerArea->clearQuestionArea();
    showPasses();
    showWon(false);
    timeStar->hide();
    startButton->show();
    startButton->setEnabled(true);
    stopButton->hide();
    nextButton->hide();
    optionsAction->setEnabled(true);
}

void SkyWindow::optionsClosed()
{
    bestScore->setShown(m_game.bestCount() > 0 && m_state.run.showBestScore);
}

// ---------------------------------------------------------------------------
// A game

void SkyWindow::clickStart()
{
    // Enter or Space also reach here through pressKey, so a hidden or disabled Start does nothing.
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    answerArea->clearQuestionArea();
    // Fails when no game file is open or the first question cannot be read; the game is then idle.
    if (!m_game.start()) {
        askQuestionFailed();
        return;
    }
    startButton->hide();
    background->setFocus();
    answerArea->setDisplayFont(m_state.bank.font);
    optionsAction->setEnabled(false);
    showPasses();
    // Only for a limit below kSkyUnlimited: a 5-minute limit first shows "5:00".
    if (m_game.clockRunning()) {
        showTime->setText(m_game.clockText());
        timeStar->show();
        timerTime->start();
    }
    answerArea->showQuestion();
    stopButton->show();
}

void SkyWindow::clickStop()
{
    stopGame();
    startButton->setFocus();
}

void SkyWindow::clickNext()
{
    if (nextButton->isHidden() || !nextButton->isEnabled())
        return;
    nextButton->hide();
    answerArea->clearQuestionArea();
    background->setFocus();
    // On an unreadable question the game has already stopped itself.
    if (!m_game.next()) {
        askQuestionFailed();
        return;
    }
    answerArea->showQuestion();
}

void SkyWindow::onAnswersShown()
{
    background->setFocus();
}

void SkyWindow::onAnswerChosen()
{
    timerCheck->start();
}

void SkyWindow::onTimerCheck()
{
    timerCheck->stop();
    // False once the game has left Checking, for instance when the time ran out during the delay,
    // so nothing more is shown.
    if (!m_game.check())
        return;
    answerArea->showCorrect();
    timerCheck2->start();
}

void SkyWindow::onTimerCheck2()
{
    timerCheck2->stop();
    // Wrong gives End, right gives Won, and the thirtieth right answer gives End.
    follow(m_game.decide());
}

void SkyWindow::clickPass(int i)
{
    // Refused unless a question is waiting for an answer and that pass is still shown; the game
    // stops taking answers during the one-second wait.
    if (!m_game.pass(i))
        return;
    showPasses();
    timerPass->start();
}

void SkyWindow::onTimerPass()
{
    timerPass->stop();
    const SkyStep step = m_game.passDone();
    // None when the game is no longer in the Passing phase, for instance after the time ran out.
    if (step == SkyStep::None)
        return;
    answerArea->showCorrect();
    follow(step);
}

void SkyWindow::onTimerTime()
{
    // For a 240-second limit, 239 s elapsed leaves 1 ("0:01"); at 240 the remainder is 0, tick
    // ends the game, and the timer is not restarted.
    timerTime->stop();
    const SkyStep step = m_game.tick();
    // Updated before the end too: ClockText never shows less than "0:00".
    showTime->setText(m_game.clockText());
    if (step == SkyStep::End)
        follow(step);
    else if (m_game.clockRunning())
        timerTime->start();
}

void SkyWindow::follow(SkyStep step)
{
    switch (step) {
    case SkyStep::None:
        break;
    case SkyStep::Won:
        showWon(true);
        // A right answer shows the prize, then offers Next as a pass does.
        [[fallthrough]];
    case SkyStep::Next:
        nextButton->show();
        nextButton->setFocus();
        break;
    case SkyStep::End:
        endGame();
        break;
    }
}

// TimerEnd is left out: it is the wait this method starts.
void SkyWindow::endGame()
{
    // Nothing of the game goes on but the wait for the end window.
    for (QTimer *timer : {answerArea->timerDisplay, timerCheck, timerCheck2, timerPass, timerTime})
        timer->stop();
    // After a time-up the round was cleared, so the question goes; after a wrong answer it stays
    // with its right answer shown.
    if (m_game.timeUp())
        answerArea->clearQuestionArea();
    timeStar->hide();
    nextButton->hide();
    showPasses();
    // 1000 ms for the first end of the run; showEnd raises it to 2000 for later ones.
    timerEnd->setInterval(m_game.endDelayMs());
    timerEnd->start();
}

void SkyWindow::onTimerEnd()
{
    timerEnd->stop();
    // An entry state or Stop may have come during the wait.
    if (m_game.phase() != SkyPhase::Ending)
        return;
    const SkyEnd end = m_game.showEnd();
    // Picks up the 2000 ms that showEnd has just set.
    timerEnd->setInterval(m_game.endDelayMs());
    showWon(false);
    WinGameDialog &endWindow = m_dialogs.winGame();
    // Above the question: the green answer stays in sight.
    // The rating stands above the prize: it tells, for one, that the time ran out.
    endWindow.setResult(end.ratingLine + u'\n' + end.prizeLine);
    endWindow.placeAt(endWindowPlace(&endWindow, answerPlaces().questionBar.top()));
    // Modal: closeEnd and the best-name prompt follow only after the end window closes.
    m_state.prompts->showModal(&endWindow);
    // True only for a new best with the best score shown; the name then goes into the leader text.
    if (m_game.closeEnd()) {
        answerArea->clearQuestionArea();
        m_game.setBestName(askBestName());
        bestScore->setShown(true);
    }
    // Also runs with no new best, so the board keeps showing the current leader.
    bestScore->setLeader(m_game.leader());
    enterEntryState();
    // Focus moves to Start only when the entry state left it enabled.
    if (startButton->isEnabled())
        startButton->setFocus();
}

// ---------------------------------------------------------------------------
// Keys and clicks

void SkyWindow::pressKey(int keyCode)
{
    // 13 is Enter and 32 is Space; Next wins over Start, and both do nothing while neither is
    // offered.
    if (keyCode == 13 || keyCode == 32) {
        if (!nextButton->isHidden() && nextButton->isEnabled())
            clickNext();
        else if (!startButton->isHidden() && startButton->isEnabled())
            clickStart();
        return;
    }
    // Every other key goes to the answer area, which picks answers "a" to "d".
    answerArea->answerKey(keyCode);
}

// True tells the caller the press was a pass, on either its word or its frame.
bool SkyWindow::clickControl(QObject *watched)
{
    for (int i = 0; i < kSkyMaxPasses; ++i)
        if (watched == passLabels[static_cast<size_t>(i)] || watched == passShapes[static_cast<size_t>(i)]) {
            clickPass(i);
            return true;
        }
    return false;
}
