/*
 * Runs the race screen, in which two sides answer questions to move their horses. The window keeps
 * no race state of its own. m_game holds the positions, the phase and the turn, and the window
 * mirrors them. Each timer handler stops its timer, advances m_game by one tick, and then calls
 * showTrack to place the widgets and runTimers to restart exactly the timers the game's state
 * calls for. A turn runs from clickStart or clickNext to announce, then TimerAsk and ask, the
 * answer area's choice, TimerCheck and confirm, and then either the Next button or the galloping
 * and creeping ticks.
 */
#include "games/races/raceswindow.h"

#include "games/races/raceoptions.h"
#include "games/races/racepictures.h"
#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/twoplayer.h"
#include "widgets/animatedpicture.h"
#include "widgets/gifdecoder.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace racetrack;

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor Grey(192, 192, 192);

// The tops of the two horses' lanes, in twips within the track.
constexpr std::array<int, 2> kHorseTops = {1680, 3000};
// Shared top of the start and finish lines.
constexpr int kLineTop = 1320;
constexpr int kSignTop = 135;

// The first frame of a GIF picture, or nothing when the file is missing or
// is not a picture the program can read.
QPixmap readStillPicture(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, or that is over 16 << 20 bytes (16 MiB), gives a null pixmap,
    // so its horse shows blank.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (16 << 20))
        return {};
    const auto picture = ReadGif(file.readAll());
    if (!picture)
        return {};
    const std::vector<QImage> frames = ComposeGifFrames(*picture);
    // An empty frame list also gives a null pixmap.
    return frames.empty() ? QPixmap() : QPixmap::fromImage(frames.front());
}

// The timer is started only when idle, because QTimer::start on an active timer would restart its
// countdown on every call. It is stopped only when active.
void run(QTimer *timer, bool on)
{
    if (on && !timer->isActive())
        timer->start();
    else if (!on && timer->isActive())
        timer->stop();
}

} // namespace

AnswerAreaPlaces RacesWindow::answerPlaces()
{
    // The four answer groups form a two-by-two grid: rows with tops 8040 and 9360, and columns
    // whose left ends are at x 1200 and 9120.
    return answerAreaPlaces({
        // the question: top; x of the left end, bar, right end; text x, top, width
        .question = {6720, 1080, 1440, 16440, 1680, 6810, 14940},
        .barWidth = 7050,
        // each group: top; x of the left end, bar, right end; letter x, top; answer x, top
        .groups = {{
            {8040, 1200, 1560, 8280, 1440, 8145, 2040, 8130},
            {8040, 9120, 9480, 16200, 9360, 8145, 9960, 8130},
            {9360, 1200, 1560, 8280, 1440, 9465, 2040, 9430},
            {9360, 9120, 9480, 16200, 9360, 9465, 9960, 9430},
        }},
    });
}

RacesWindow::RacesWindow(SharedState &state, SharedDialogs &dialogs, RaceOptionsDialog &options,
                         QWidget *parent)
    : GameWindowFrame(state, dialogs, options,
                      {QStringLiteral("Races"), QStringLiteral("At the races"), Grey, 13155, tr("&Settings")},
                      parent),
      m_game(state)
{
    // The play area takes the focus while a side is named, so that keys
    // typed then reach no button.
    background->setFocusPolicy(Qt::ClickFocus);

    // The track is built first, so that the marker, label and answer area are created after it.
    buildTrack();

    colourMarker = new QWidget(background);
    colourMarker->setObjectName(QStringLiteral("ColourMarker"));
    placeTw(colourMarker, 5880, 5640, 615, 495);
    colourMarker->hide();
    label1 = new QLabel(tr("A to play"), background);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setFont(pointFont(Verdana, 18));
    setTextColour(label1, colours::Black);
    label1->move(tw(6720), tw(5640));
    label1->adjustSize();
    label1->hide();

    answerArea = new AnswerArea(background, this, answerPlaces(), m_game.round());
    // The answer area passes the chosen box index to m_game.choose and uses its result.
    answerArea->chooser = [this](int box) { return m_game.choose(box); };
    connect(answerArea, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { onAnswerChosen(); });

    buildButtons();

    // Intervals are in milliseconds. TimerAsk delays the question after it is announced, and
    // TimerCheck delays showing the correct answer after a choice.
    timerAsk = makeTimer(this, "TimerAsk", 1500, [this] { onTimerAsk(); });
    timerCheck = makeTimer(this, "TimerCheck", 1800, [this] { onTimerCheck(); });
    timerMoveHorse[0] = makeTimer(this, "TimerMoveHorse(0)", 100, [this] { onTimerMoveHorse(0); });
    timerMoveHorse[1] = makeTimer(this, "TimerMoveHorse(1)", 100, [this] { onTimerMoveHorse(1); });
    timerMoveHorse2 = makeTimer(this, "TimerMoveHorse2", 450, [this] { onTimerMoveHorse2(); });
    // The 20 ms timers give the fence, the start line and the run-out smooth motion.
    timerMoveFence = makeTimer(this, "TimerMoveFence", 20, [this] { onTimerMoveFence(); });
    timerMoveStart = makeTimer(this, "TimerMoveStart", 20, [this] { onTimerMoveStart(); });
    // The crowd's first use sets its period.
    timerCrowd = makeTimer(this, "TimerCrowd", 2000, [this] { onTimerCrowd(); });
    timerEnd = makeTimer(this, "TimerEnd", 20, [this] { onTimerEnd(); });
    timerWinGame = makeTimer(this, "TimerWinGame", 3500, [this] { onTimerWinGame(); });

    finishBuilding();
    // The first view is made to match the game's state before anything is shown.
    showTrack();
}

RacesWindow::~RacesWindow() = default;

// ---------------------------------------------------------------------------
// Building

void RacesWindow::buildTrack()
{
    track = new QWidget(background);
    track->setObjectName(QStringLiteral("Picture1"));
    placeTw(track, 240, 120, 17295, 4815);
    // The track is the same green that the horse pictures' edges were blended onto, so the horses
    // show no fringe against it.
    setBackground(track, kTrackGreen);

    // Made back to front: the fence, the lines and the sign, then the
    // running horses and the still ones over them.
    fence = new QLabel(track);
    fence->setObjectName(QStringLiteral("Fence"));
    placeTw(fence, 0, 0, 43770, 1350);
    showDrawnPicture(fence, [](QSize size) {
        // The pattern repeats at the wrap, counted at the size it is drawn.
        const int period = qRound(-kFenceWrap * size.width() / 43770.0);
        return QPixmap::fromImage(FenceStrip(size, period));
    });
    // The fence strip is fully opaque, so Qt need not clear beneath it on each 20 ms move.
    fence->setAttribute(Qt::WA_OpaquePaintEvent);

    startLine = new QWidget(track);
    startLine->setObjectName(QStringLiteral("StartLine"));
    placeTw(startLine, kStartLine, kLineTop, 60, 3495);
    setBackground(startLine, colours::White);

    finishLine = new QWidget(track);
    finishLine->setObjectName(QStringLiteral("FinishLine"));
    placeTw(finishLine, 16185, kLineTop, 90, 3495);
    setBackground(finishLine, colours::White);
    // The finish line and sign stay hidden until the game says the finish is in view.
    finishLine->hide();

    finishSign = new QLabel(track);
    finishSign->setObjectName(QStringLiteral("FinishSign"));
    placeTw(finishSign, kFinishSignAtRest, kSignTop, 690, 1290);
    showDrawnPicture(finishSign, [](QSize size) { return QPixmap::fromImage(FinishSign(size)); });
    finishSign->hide();

    for (size_t i = 0; i < 2; ++i) {
        auto *running = new AnimatedPicture(track);
        running->setObjectName(QStringLiteral("HorseRun(%1)").arg(i));
        if (i == 1)
            running->setStretch(3);
        placeTw(running, 0, kHorseTops[i], 2700, 1320);
        running->hide();
        horseRun[i] = running;
    }
    // The still horses are created after the running ones, so they are stacked above them.
    for (size_t i = 0; i < 2; ++i) {
        auto *still = new QLabel(track);
        still->setObjectName(QStringLiteral("HorseStop(%1)").arg(i));
        placeTw(still, 0, kHorseTops[i], 2700, 1320);
        // The picture comes from a file: at another scale it is scaled smoothly.
        still->setScaledContents(true);
        still->hide();
        horseStop[i] = still;
    }
}

void RacesWindow::buildButtons()
{
    menuButton = tealButton("Command4", tr("Menu"), 6000, 11040, 1575);
    nextButton = tealButton("Command3", tr("Next"), 8280, 11040, 1575);
    nextButton->hide();
    startButton = tealButton("Command1", tr("Start"), 10560, 11040, 1575);
    // Start and Stop share one place, and only one of them is shown at a time.
    stopButton = tealButton("Command2", tr("Stop"), 10560, 11040, 1575);
    stopButton->hide();
    connectButtons();
    // Next is connected here, apart from the buttons handled by connectButtons.
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
}

// ---------------------------------------------------------------------------
// Showing what the race holds

void RacesWindow::showTrack()
{
    // With no game file open, the start line and both kinds of horse stay hidden.
    const bool file = m_state.gameFileOpen();
    moveTw(fence, m_game.fenceLeft(), 0);
    moveTw(startLine, m_game.startLineLeft(), kLineTop);
    startLine->setVisible(file);
    moveTw(finishLine, m_game.finishLineLeft(), kLineTop);
    moveTw(finishSign, m_game.finishSignLeft(), kSignTop);
    finishLine->setVisible(m_game.finishShown());
    finishSign->setVisible(m_game.finishShown());
    // Between races the still horses stand over the running ones, which
    // are then not drawn at all; during a race the running horses show
    // until they have run out past the finish line.
    const bool still = file && !m_game.racing();
    const bool running = file && m_game.horsesRunning();
    for (size_t i = 0; i < 2; ++i) {
        // Both widgets are moved every time, so switching which one is visible never makes a horse
        // jump.
        moveTw(horseRun[i], m_game.horseLeft(static_cast<int>(i)), kHorseTops[i]);
        moveTw(horseStop[i], m_game.horseLeft(static_cast<int>(i)), kHorseTops[i]);
        horseStop[i]->setVisible(still);
        horseRun[i]->setVisible(running);
    }
}

void RacesWindow::runTimers()
{
    // Each timer runs exactly while its condition holds. gallopingHorse can equal only one index,
    // so at most one of the two horse timers runs.
    run(timerMoveFence, m_game.fenceMoving());
    run(timerMoveStart, m_game.startLineMoving());
    run(timerMoveHorse2, m_game.creeping());
    run(timerMoveHorse[0], m_game.gallopingHorse() == 0);
    run(timerMoveHorse[1], m_game.gallopingHorse() == 1);
    run(timerEnd, m_game.runningOut());
    run(timerCrowd, m_game.crowdCheering());
    run(timerWinGame, m_game.winDue());
}

void RacesWindow::loadHorsePictures()
{
    for (size_t i = 0; i < 2; ++i) {
        // The sides are numbered 1 and 2. If a side's colour index is 3, it loads Racehorse3.gif
        // and Horse3.gif.
        const QString colour = QString::number(SideColourIndex(m_state.settings, int(i) + 1));
        // A picture that cannot be loaded leaves its horse blank.
        horseRun[i]->LoadGifFile(m_state.folders.pictures + QStringLiteral("Racehorse") + colour +
                                 QStringLiteral(".gif"));
        horseStop[i]->setPixmap(readStillPicture(m_state.folders.pictures + QStringLiteral("Horse") + colour +
                                                 QStringLiteral(".gif")));
    }
}

// ---------------------------------------------------------------------------
// Entry, stop and the file

void RacesWindow::enterEntryState()
{
    // Leaving a race stops the answer area accepting answers, then restores the buttons and
    // reloads the horses in case their colours changed.
    m_game.round().stopAccepting();
    startButton->show();
    stopButton->hide();
    nextButton->hide();
    optionsAction->setEnabled(true);
    label1->hide();
    colourMarker->hide();
    loadHorsePictures();
    showTrack();
}

void RacesWindow::fileChanged()
{
    showTrack();
    runTimers();
}

void RacesWindow::optionsOpening()
{
    // The running horses are hidden while the options window is open. optionsClosed reloads the
    // pictures for any new colours, and showTrack decides their visibility again.
    for (AnimatedPicture *horse : horseRun)
        horse->hide();
}

void RacesWindow::optionsClosed()
{
    loadHorsePictures();
    showTrack();
}

// With keepWinWindow true the pending win is kept, so runTimers can still start timerWinGame if it
// is due. m_keyPreview is set back to true, which announce clears so that keys reach the focused
// control instead.
void RacesWindow::stopRace(bool keepWinWindow)
{
    answerArea->timerDisplay->stop();
    timerCheck->stop();
    timerAsk->stop();
    m_game.stop();
    if (!keepWinWindow)
        m_game.dropWin();
    optionsAction->setEnabled(true);
    startButton->setEnabled(true);
    answerArea->clearQuestionArea();
    startButton->show();
    stopButton->hide();
    nextButton->hide();
    label1->hide();
    colourMarker->hide();
    m_keyPreview = true;
    showTrack();
    runTimers();
}

// ---------------------------------------------------------------------------
// A race

void RacesWindow::clickStart()
{
    // The same guard lets pressKey call this safely when Start is hidden or disabled.
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    // If the game refuses to start, the screen is left unchanged.
    if (!m_game.start())
        return;
    startButton->hide();
    stopButton->show();
    optionsAction->setEnabled(false);
    answerArea->clearQuestionArea();
    answerArea->setDisplayFont(m_state.bank.font);
    // During a race the crowd ticks every 16.5 seconds.
    timerCrowd->setInterval(16500);
    // The focus moves to the play area so that typed keys reach no button.
    background->setFocus();
    showTrack();
    runTimers();
    announce();
}

void RacesWindow::clickStop()
{
    // Stop during the run-out: the win window still comes when it is due.
    stopRace(true);
    startButton->setFocus();
}

void RacesWindow::announce()
{
    const int side = m_game.side();
    // The marker takes the side's colour, and the label names that side.
    setBackground(colourMarker, SideColour(m_state.settings, side));
    colourMarker->show();
    label1->setText(tr("A question for %1.").arg(m_game.name(side)));
    label1->adjustSize();
    label1->show();
    // Until the answers are accepted, keys go to the control with the focus.
    m_keyPreview = false;
    timerAsk->start();
}

void RacesWindow::onTimerAsk()
{
    timerAsk->stop();
    // A late tick after the race was stopped, or after it moved on, does nothing.
    if (m_game.phase() != RacePhase::Announcing)
        return;
    if (!m_game.ask()) {
        askQuestionFailed();
        return;
    }
    answerArea->showQuestion();
}

void RacesWindow::onAnswersShown()
{
    m_keyPreview = true;
}

void RacesWindow::onAnswerChosen()
{
    // The correct answer appears after TimerCheck's 1800 ms delay.
    timerCheck->start();
}

void RacesWindow::onTimerCheck()
{
    timerCheck->stop();
    if (m_game.phase() != RacePhase::Checking)
        return;
    answerArea->showCorrect();
    // confirm either asks for the Next button or starts the movement, and runTimers then starts
    // whichever timers it needs.
    if (m_game.confirm() == RaceStep::Next)
        nextButton->show();
    runTimers();
}

void RacesWindow::clickNext()
{
    if (nextButton->isHidden() || !nextButton->isEnabled())
        return;
    nextButton->hide();
    answerArea->clearQuestionArea();
    background->setFocus();
    // next may end the turn without a new question, in which case nothing is announced.
    if (m_game.next())
        announce();
}

void RacesWindow::onTimerMoveHorse(int horse)
{
    // The timer is stopped first. runTimers restarts it only if this horse is still galloping
    // after the tick.
    timerMoveHorse[static_cast<size_t>(horse)]->stop();
    if (m_game.gallopingHorse() == horse) {
        const RaceStep step = m_game.gallopTick();
        // When the gallop passes the turn or wins, the old turn's label is hidden. On Announce the
        // next question is introduced.
        if (step == RaceStep::Announce || step == RaceStep::Win)
            label1->hide();
        if (step == RaceStep::Announce) {
            answerArea->clearQuestionArea();
            announce();
        }
    }
    showTrack();
    runTimers();
}

void RacesWindow::onTimerMoveHorse2()
{
    timerMoveHorse2->stop();
    m_game.creepTick();
    showTrack();
    runTimers();
}

void RacesWindow::onTimerMoveFence()
{
    timerMoveFence->stop();
    m_game.fenceTick();
    moveTw(fence, m_game.fenceLeft(), 0);
    runTimers();
}

void RacesWindow::onTimerMoveStart()
{
    timerMoveStart->stop();
    m_game.startLineTick();
    moveTw(startLine, m_game.startLineLeft(), kLineTop);
    runTimers();
}

void RacesWindow::onTimerCrowd()
{
    timerCrowd->stop();
    m_game.crowdTick();
    runTimers();
}

void RacesWindow::onTimerEnd()
{
    timerEnd->stop();
    m_game.runOutTick();
    showTrack();
    runTimers();
}

void RacesWindow::onTimerWinGame()
{
    timerWinGame->stop();
    const QString text = m_game.winGame();
    // An empty text means there is no win to show, so the race goes on.
    if (text.isEmpty())
        return;
    m_dialogs.winGame().setResult(text);
    m_state.prompts->showModal(&m_dialogs.winGame());
    // The run-out may still be going on behind the window; the race ends now.
    stopRace();
    // The focus goes to Start only if stopRace left it visible and enabled.
    if (!startButton->isHidden() && startButton->isEnabled())
        startButton->setFocus();
}

// ---------------------------------------------------------------------------
// Keys

void RacesWindow::pressKey(int keyCode)
{
    // Enter (13) and Space (32) press Next if it is available, otherwise Start. Every other key
    // goes to the answer area.
    if (keyCode == 13 || keyCode == 32) {
        if (!nextButton->isHidden() && nextButton->isEnabled())
            clickNext();
        else if (!startButton->isHidden() && startButton->isEnabled())
            clickStart();
        return;
    }
    answerArea->answerKey(keyCode);
}
