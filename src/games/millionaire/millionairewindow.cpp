/*
 * Builds the Millionaire game window and turns clicks, keys and timer ticks into calls on
 * MillionaireGame, then redraws from what the game holds. A chosen answer starts a chain of
 * single-shot timers: TimerCheck, TimerCheck2, then follow(), which reads the MillionaireStep
 * returned and starts TimerMoneyDown, TimerDing or TimerEnd, or shows Next. The ladder, stars and
 * lifeline pictures are always repainted from the game by showLadder() and showLifelines().
 * stopGame() stops every timer before resetting, so no staged step fires after a stop.
 */
#include "games/millionaire/millionairewindow.h"

#include "games/millionaire/lifelinewindows.h"
#include "games/millionaire/millionairepictures.h"
#include "games/millionaire/milloptions.h"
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

void setColours(QWidget *widget, const QColor &back, const QColor &text)
{
    setBackground(widget, back);
    setTextColour(widget, text);
}

// QT_TRANSLATE_NOOP only marks the tips; tr() translates them where used, and the spoken name
// trims their padding spaces.
const std::array<const char *, 3> kLifelineTips = {QT_TRANSLATE_NOOP("MillionaireWindow", " Do a survey "),
                                                   QT_TRANSLATE_NOOP("MillionaireWindow", " Ask the expert "),
                                                   QT_TRANSLATE_NOOP("MillionaireWindow", " Cut the odds ")};

// The best score stands in the middle of the panel, over the questions.
const BestScoreBoardPlaces kBestScorePlaces = {.frame = QRect(4680, 3600, 4575, 1335),
                                               .scoreboard = QRect(4920, 3720, 4095, 1095),
                                               .scoreLabel = QRect(0, 120, 4095, 375),
                                               .leaderLabel = QRect(0, 480, 4095, 375),
                                               .points = 14.25};

} // namespace

AnswerAreaPlaces MillionaireWindow::answerPlaces()
{
    // In twips; groups 0 and 1 share the row at 7800 and groups 2 and 3 the row at 9120, with
    // groups 0 and 2 in the left column from 1200 and groups 1 and 3 in the right from 9120.
    return answerAreaPlaces({
        // the question: top; x of the left end, bar, right end; text x, top, width
        .question = {6360, 840, 1200, 16080, 1320, 6450, 15060},
        .barWidth = 6810,
        // each group: top; x of the left end, bar, right end; letter x, top; answer x, top
        .groups = {{
            {7800, 1200, 1440, 7920, 1440, 7920, 1800, 7890},
            {7800, 9120, 9480, 15960, 9360, 7920, 9840, 7890},
            {9120, 1200, 1440, 7920, 1440, 9240, 1680, 9210},
            {9120, 9120, 9480, 15960, 9360, 9240, 9840, 9210},
        }},
    });
}

MillionaireWindow::MillionaireWindow(SharedState &state, SharedDialogs &dialogs, MillOptionsDialog &options,
                                     QWidget *parent)
    : GameWindowFrame(state, dialogs, options,
                      {QStringLiteral("Millionaire"), QStringLiteral("Millionaire"), colours::Navy, 12255,
                       tr("&Options")},
                      parent),
      m_game(state)
{

    // The answer area draws from the game's own QuestionRound and hands picks to m_game.choose(),
    // so an answer removed by Cut the odds or given out of turn is refused there.
    answerArea = new AnswerArea(background, this, answerPlaces(), m_game.round());
    answerArea->chooser = [this](int box) { return m_game.choose(box); };
    connect(answerArea, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { onAnswerChosen(); });

    buildLadder();
    buildLifelines();
    buildButtons();
    bestScore = new BestScoreBoard(background, this, kBestScorePlaces);

    // After a pick the chain waits 1.2 s then 1 s before the right answer shows; each step down
    // waits 1 s and its ding 20 ms, and TimerEnd's interval is replaced from the game before each
    // start.
    timerCheck = makeTimer(this, "TimerCheck", 1200, [this] { onTimerCheck(); });
    timerCheck2 = makeTimer(this, "TimerCheck2", 1000, [this] { onTimerCheck2(); });
    timerMoneyDown = makeTimer(this, "TimerMoneyDown", 1000, [this] { onTimerMoneyDown(); });
    timerDing = makeTimer(this, "TimerDing", 20, [this] { onTimerDing(); });
    timerEnd = makeTimer(this, "TimerEnd", 1000, [this] { onTimerEnd(); });

    // Both lifeline windows are made once and reused for every game.
    phoneFriend = std::make_unique<PhoneFriendDialog>(m_game, this);
    askTheAud = std::make_unique<AskTheAudDialog>(m_game, this);

    finishBuilding();
    enterEntryState();
}

MillionaireWindow::~MillionaireWindow() = default;

// ---------------------------------------------------------------------------
// Building

void MillionaireWindow::buildLadder()
{
    ladder = new QWidget(background);
    ladder->setObjectName(QStringLiteral("Picture2"));
    placeTw(ladder, 12600, 240, 2895, 5655);
    setBackground(ladder, colours::Navy);
    // Fourteen tops 360 twips apart for rungs 1 to 14 from the bottom up; rung 15 is placed on its
    // own at the top.
    const int tops[14] = {5160, 4800, 4440, 4080, 3720, 3360, 3000, 2640, 2280, 1920, 1560, 1200, 840, 480};
    for (int i = 0; i < kMillionaireTop; ++i) {
        auto *label = new QLabel(LadderLabel(i + 1), ladder);
        label->setObjectName(QStringLiteral("Money(%1)").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (i < 14) {
            // Rung 12 and rungs 13 and 14 get wider labels; rungs 1 to 9 start at 240 twips and
            // the two-digit rungs further left at 120.
            const int width = i == 11 ? 2055 : i >= 12 ? 2175 : 1815;
            placeTw(label, i <= 8 ? 240 : 120, tops[i], width, 255);
            // The look-alike of this narrow font is wider than it: the
            // condensed face keeps the longer amounts inside their rungs.
            QFont font = pointFont(QStringLiteral("MS Sans Serif"), 12, true);
            font.setStretch(QFont::SemiCondensed);
            label->setFont(font);
            // And where even it is wider (a pixel ratio of 2 draws it
            // unhinted), smaller: no amount is ever cut.
            keepTextWhole(label, font, 8);
        } else {
            placeTw(label, 120, 120, 2535, 240);
            label->setFont(pointFont(Verdana, 12, true));
            keepTextWhole(label, label->font(), 8);
        }
        money[static_cast<size_t>(i)] = label;
        // Read as "Question 5: £1,000", and where the player stands on it.
        AccessibleControl rung;
        rung.name = [i] {
            const QString prize = i + 1 == kMillionaireTop ? QStringLiteral("\u00a31 Million")
                                                           : u'\u00a3' + FindWinnings(i + 1);
            return tr("Question %1: %2").arg(QString::number(i + 1), prize);
        };
        // A callback, so the description reads the game when it is asked: "Reached" for a starred
        // rung and "You are here" for any rung not in its normal look.
        rung.description = [this, i] {
            QStringList said;
            if (m_game.star(i))
                said << tr("Reached");
            if (m_game.rung(i) != RungLook::Normal)
                said << tr("You are here");
            return said.join(QStringLiteral(", "));
        };
        describeControl(label, rung);
    }
    // Each star top is 15 twips below its rung's label top, except rung 14's, 30 below.
    const int starTops[15] = {5175, 4815, 4455, 4095, 3735, 3375, 3015, 2655,
                              2295, 1935, 1575, 1215, 855,  510,  135};
    for (int i = 0; i < kMillionaireTop; ++i) {
        auto *star = new ShapeWidget(ShapeWidget::Kind::Circle, colours::White, ladder);
        star->setObjectName(QStringLiteral("Star(%1)").arg(i));
        placeTw(star, 570, starTops[i], 240, 240);
        star->hide();
        stars[static_cast<size_t>(i)] = star;
    }
}

void MillionaireWindow::buildLifelines()
{
    const int lefts[3] = {3960, 6240, 8520};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        auto *picture = new QLabel(background);
        picture->setObjectName(QStringLiteral("Assist(%1)").arg(i));
        placeTw(picture, lefts[i], 600, 1320, 705);
        // The lambda gets the size to draw at and paints lifeline i's picture.
        showDrawnPicture(picture, [i](QSize size) { return drawLifelinePicture(i, size); });
        picture->setToolTip(tr(kLifelineTips[k]));
        picture->setCursor(Qt::PointingHandCursor);
        // The spoken name is the tooltip trimmed, with ", used" once the lifeline is spent this
        // game.
        makePressable(picture, [this, i] {
            const QString name = tr(kLifelineTips[static_cast<size_t>(i)]).trimmed();
            return m_game.lifelineUsed(static_cast<Lifeline>(i)) ? tr("%1, used").arg(name) : name;
        });
        picture->hide();
        assist[k] = picture;
        // Two red diagonals as children of the picture form the cross over a spent lifeline; they
        // take the picture's rectangle after placing and start hidden.
        crossLine1[k] = new LineShape(LineShape::Direction::DownDiagonal, colours::Red, 3, picture);
        crossLine1[k]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        crossLine2[k] = new LineShape(LineShape::Direction::UpDiagonal, colours::Red, 3, picture);
        crossLine2[k]->setObjectName(QStringLiteral("Line2(%1)").arg(i));
        for (LineShape *line : {crossLine1[k], crossLine2[k]}) {
            line->setGeometry(picture->rect());
            line->hide();
        }
    }
}

void MillionaireWindow::buildButtons()
{
    // Start and Stop share one place and are swapped by showing one and hiding the other.
    takeMoneyButton = tealButton("Command4", tr("Take the money"), 5640, 2160, 2715);
    takeMoneyButton->setEnabled(false);
    menuButton = tealButton("Command5", tr("Menu"), 5520, 10800, 1695);
    nextButton = tealButton("Command3", tr("Next"), 8040, 10800, 1695);
    startButton = tealButton("Command1", tr("Start"), 10680, 10800, 1695);
    stopButton = tealButton("Command2", tr("Stop"), 10680, 10800, 1695);
    connectButtons();
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(takeMoneyButton, &QPushButton::clicked, this, [this] { clickTakeMoney(); });
}

// ---------------------------------------------------------------------------
// Showing what the game holds

void MillionaireWindow::showLadder()
{
    for (int i = 0; i < kMillionaireTop; ++i) {
        QLabel *label = money[static_cast<size_t>(i)];
        switch (m_game.rung(i)) {
        case RungLook::Normal:
            setColours(label, colours::Navy, colours::ChosenOrange);
            break;
        case RungLook::Reached:
            setColours(label, colours::ChosenOrange, colours::White);
            break;
        case RungLook::Descending:
            setColours(label, colours::ChosenOrange, colours::Navy);
            break;
        case RungLook::DescendingGuaranteed:
            setColours(label, colours::White, colours::Navy);
            break;
        }
        stars[static_cast<size_t>(i)]->setVisible(m_game.star(i));
    }
}

void MillionaireWindow::showLifelines()
{
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        const auto lifeline = static_cast<Lifeline>(i);
        // A lifeline shows only during a game and only if offered; the cross appears once it is
        // spent, never over a hidden picture.
        const bool shown = m_game.playing() && m_game.lifelineOffered(lifeline);
        assist[k]->setVisible(shown);
        const bool crossed = shown && m_game.lifelineUsed(lifeline);
        crossLine1[k]->setVisible(crossed);
        crossLine2[k]->setVisible(crossed);
    }
}

// ---------------------------------------------------------------------------
// Entry, stop and the file

void MillionaireWindow::enterEntryState()
{
    stopGame();
    showFileState();
}

void MillionaireWindow::stopGame()
{
    // The answer area's display timer is stopped too, so no answers keep appearing after the
    // reset.
    for (QTimer *timer :
         {answerArea->timerDisplay, timerCheck, timerCheck2, timerDing, timerEnd, timerMoneyDown})
        timer->stop();
    m_game.stop();
    answerArea->clearQuestionArea();
    startButton->show();
    startButton->setEnabled(true);
    stopButton->hide();
    nextButton->hide();
    takeMoneyButton->hide();
    takeMoneyButton->setEnabled(false);
    showLadder();
    showLifelines();
    // Options open only between games; clickStart() disables them.
    optionsAction->setEnabled(true);
}

void MillionaireWindow::optionsClosed()
{
    // The board shows only once a best exists and the setting asks for it.
    bestScore->setShown(m_game.bestCount() > 0 && m_state.run.showBestScore);
}

// ---------------------------------------------------------------------------
// A game

void MillionaireWindow::clickStart()
{
    // Keys reach this through pressKey(), so a hidden or disabled Start is ignored.
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    answerArea->clearQuestionArea();
    if (!m_game.start()) {
        askQuestionFailed();
        return;
    }
    startButton->hide();
    showLifelines();
    showLadder();
    answerArea->setDisplayFont(m_state.bank.font);
    optionsAction->setEnabled(false);
    // Take the money stays disabled until onAnswersShown() asks the game, which refuses at L = 0.
    takeMoneyButton->setEnabled(false);
    takeMoneyButton->show();
    answerArea->showQuestion();
    stopButton->show();
}

void MillionaireWindow::clickStop()
{
    stopGame();
    startButton->setFocus();
}

void MillionaireWindow::clickNext()
{
    if (nextButton->isHidden() || !nextButton->isEnabled())
        return;
    nextButton->hide();
    answerArea->clearQuestionArea();
    // Next is hidden before asking, so a second Enter cannot ask twice; a failed read goes to
    // askQuestionFailed() with the game already idle.
    if (!m_game.next()) {
        askQuestionFailed();
        return;
    }
    showLifelines();
    answerArea->showQuestion();
}

void MillionaireWindow::onAnswersShown()
{
    takeMoneyButton->setEnabled(m_game.takeMoneyEnabled());
}

void MillionaireWindow::onAnswerChosen()
{
    takeMoneyButton->setEnabled(false);
    timerCheck->start();
}

void MillionaireWindow::onTimerCheck()
{
    timerCheck->stop();
    // A Stop during the 1.2 s wait takes the game out of Checking, and the chain ends here.
    if (m_game.phase() != MillionairePhase::Checking)
        return;
    timerCheck2->start();
}

void MillionaireWindow::onTimerCheck2()
{
    timerCheck2->stop();
    if (m_game.phase() != MillionairePhase::Checking)
        return;
    answerArea->showCorrect();
    // The right answer is shown before confirm() so it is in view while the ladder changes.
    follow(m_game.confirm());
}

void MillionaireWindow::clickTakeMoney()
{
    const MillionaireStep step = m_game.takeMoney();
    if (step == MillionaireStep::None)
        return;
    takeMoneyButton->setEnabled(false);
    answerArea->showCorrect();
    // Taking the money also reveals the right answer before the end window.
    follow(step);
}

void MillionaireWindow::onTimerMoneyDown()
{
    timerMoneyDown->stop();
    follow(m_game.moneyDown());
}

void MillionaireWindow::onTimerDing()
{
    timerDing->stop();
    follow(m_game.ding());
}

void MillionaireWindow::follow(MillionaireStep step)
{
    // Redrawn on every step, None included, since confirm() and moneyDown() change the ladder
    // before returning.
    showLadder();
    switch (step) {
    case MillionaireStep::None:
        break;
    case MillionaireStep::Next:
        nextButton->show();
        nextButton->setFocus();
        break;
    case MillionaireStep::MoneyDown:
        timerMoneyDown->start();
        break;
    case MillionaireStep::Ding:
        timerDing->start();
        break;
    case MillionaireStep::End:
        // Read at each start: 1 s for the run's first end, 2 s after a shown end window, 20 ms
        // when a step down ends at a guaranteed level.
        timerEnd->setInterval(m_game.endDelayMs());
        timerEnd->start();
        break;
    }
}

void MillionaireWindow::onTimerEnd()
{
    timerEnd->stop();
    // A Stop between the start and the tick leaves the phase elsewhere, and no end window appears.
    if (m_game.phase() != MillionairePhase::Ending)
        return;
    const MillionaireEnd end = m_game.showEnd();
    timerEnd->setInterval(m_game.endDelayMs());
    WinGame2Dialog &endWindow = m_dialogs.winGame2();
    // Above the question: the green answer stays in sight.
    endWindow.setLines(end.ratingLine, end.prizeLine);
    endWindow.placeAt(endWindowPlace(&endWindow, answerPlaces().questionBar.top()));
    m_state.prompts->showModal(&endWindow);
    // True only for a new best that the settings show; the question area is cleared before the
    // name prompt.
    if (m_game.closeEnd()) {
        answerArea->clearQuestionArea();
        m_game.setBestName(askBestName());
        bestScore->setShown(true);
    }
    // Set again even without a new best, when closeEnd() has left the leader as it was.
    bestScore->setLeader(m_game.leader());
    enterEntryState();
    if (startButton->isEnabled())
        startButton->setFocus();
}

// ---------------------------------------------------------------------------
// Lifelines and keys

void MillionaireWindow::clickLifeline(int i)
{
    const auto lifeline = static_cast<Lifeline>(i);
    // useLifeline() refuses a spent, unoffered or ill-timed lifeline and marks it spent before any
    // window opens.
    if (!m_game.useLifeline(lifeline))
        return;
    switch (lifeline) {
    case Lifeline::CutTheOdds:
        // Hides each answer group the game has made invisible; the game chose which boxes.
        for (int box = 0; box < 4; ++box)
            if (!m_game.visible()[static_cast<size_t>(box)])
                answerArea->hideGroup(box);
        break;
    case Lifeline::Expert:
        phoneFriend->prepare();
        m_state.prompts->showModal(phoneFriend.get());
        break;
    case Lifeline::Survey:
        askTheAud->prepare();
        m_state.prompts->showModal(askTheAud.get());
        break;
    }
    // Redrawn after the window closes so the cross appears on the spent lifeline.
    showLifelines();
}

void MillionaireWindow::pressKey(int keyCode)
{
    // Enter (13) and Space (32) press Next when it is offered, otherwise Start; every other key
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

bool MillionaireWindow::clickControl(QObject *watched)
{
    // A click on one of the three pictures becomes its lifeline index; any other object returns
    // false to the caller.
    for (int i = 0; i < 3; ++i)
        if (watched == assist[static_cast<size_t>(i)]) {
            clickLifeline(i);
            return true;
        }
    return false;
}
