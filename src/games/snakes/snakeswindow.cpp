/*
 * Builds the Snakes and Ladders play window and keeps it in step with a SnakesGame model: each
 * user action or timer tick calls one game operation, then the window reads the game back through
 * syncTimers, showBoard and showTurn. The window's QTimers mirror the game's timer model. A QTimer
 * is restarted whenever the model's start count for that timer changes, so a restart inside the
 * game is seen even while the QTimer is still running. The step a tick returns is dispatched by
 * follow to the modal question or win window, and the game is told when that window closes.
 * Positions and sizes are written in twips and converted at the widget's scale.
 */
#include "games/snakes/snakeswindow.h"

#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakespictures.h"
#include "games/snakes/snakesquestions.h"
#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/twoplayer.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/animatedpicture.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor PlayGrey(192, 192, 192);

// Each coordinate is rounded to whole twips before being converted at the widget's own scale.
QPoint twipsToPixels(const QWidget *widget, QPointF twips)
{
    return QPoint(twAt(widget, qRound(twips.x())), twAt(widget, qRound(twips.y())));
}

} // namespace

SnakesWindow::SnakesWindow(SharedState &state, SharedDialogs &dialogs, SnakeOptionsDialog &options,
                           QWidget *parent)
    : GameWindowFrame(
          state, dialogs, options,
          {QStringLiteral("Snakes"), QStringLiteral("Snakes and Ladders"), PlayGrey, 13155, tr("&Settings")},
          parent),
      m_game(state)
{
    // The background can hold the focus, so clickThrow can move the focus there while the throw
    // button is disabled.
    background->setFocusPolicy(Qt::StrongFocus);

    buildBoard();
    buildButtons();
    buildTurnPanel();
    buildDice();

    // There is one QTimer per game timer, with the model's name and interval; each calls
    // onGameTimer with its own id.
    for (int i = 0; i < kSnakesTimerCount; ++i) {
        const auto t = static_cast<SnakesTimer>(i);
        timers[static_cast<size_t>(i)] =
            makeTimer(this, snakesTimerName(t), m_game.timers().interval(t), [this, t] { onGameTimer(t); });
    }

    // The questions window asks from the game's round, and its verdict goes straight back to the
    // game.
    questions = std::make_unique<QuestionsWindow>(m_game.round(), this);
    questions->answered = [this](bool right) { m_game.answered(right); };

    finishBuilding();
    // The entry state, without stopping a game: TimerMoveToken keeps the
    // shorter wait of the first throw after the window is made.
    showStopped();
    applyColours();
}

SnakesWindow::~SnakesWindow() = default;

// ---------------------------------------------------------------------------
// Building

void SnakesWindow::buildBoard()
{
    boardPicture = new QLabel(background);
    boardPicture->setObjectName(QStringLiteral("Board"));
    placeTw(boardPicture, 0, 0, 12930, 11805);
    // The board is drawn in code at the label's size, with snakes and ladders.
    showDrawnPicture(boardPicture, [](QSize size) { return drawSnakesBoard(size); });
    // A screen reader says where each side stands.
    AccessibleControl board;
    board.role = QAccessible::Graphic;
    // The name is rebuilt each time it is read. Side 1 is token index 0 and side 2 is index 1.
    board.name = [this] {
        if (!m_game.playing())
            return tr("Board");
        const SnakesBoard &b = m_game.board();
        return tr("Board: %1 on square %2, %3 on square %4")
            .arg(m_game.sideName(1), QString::number(b.square(0)), m_game.sideName(2),
                 QString::number(b.square(1)));
    };
    describeControl(boardPicture, board);

    for (size_t i = 0; i < 2; ++i) {
        auto *token = new ShapeWidget(ShapeWidget::Kind::Circle, playerColour(int(i)), background);
        token->setObjectName(QStringLiteral("Token(%1)").arg(i));
        token->setBorder(colours::Black, 1);
        // Tokens start at -780 twips, left of the board, and stay hidden until showBoard sees a
        // game being played.
        placeTw(token, -780, 10920, kTokenSize, kTokenSize);
        token->hide();
        tokens[i] = token;
    }
    twoTokens = new QLabel(background);
    twoTokens->setObjectName(QStringLiteral("TwoTokens"));
    placeTw(twoTokens, 0, 0, 480, 480);
    // The marker is translucent so the squares under it show through.
    twoTokens->setAttribute(Qt::WA_TranslucentBackground);
    twoTokens->hide();
}

void SnakesWindow::buildButtons()
{
    menuButton = tealButton("Command3", tr("Menu"), 14760, 2160, 1680);
    stopButton = tealButton("Command2", tr("Stop"), 14760, 3240, 1680);
    startButton = tealButton("Command1", tr("Start"), 14760, 4320, 1680);
    throwButton = tealButton("ComDice", tr("Throw the dice"), 14280, 7080, 2775);
    // The throw button is enabled only by showTurn, and only when the game allows a throw.
    throwButton->setEnabled(false);
    stopButton->hide();
    connectButtons();
    connect(throwButton, &QPushButton::clicked, this, [this] { clickThrow(); });
}

void SnakesWindow::buildTurnPanel()
{
    playerFrame = new QWidget(background);
    playerFrame->setObjectName(QStringLiteral("PlayerFrame"));
    placeTw(playerFrame, 12930, 5640, 4815, 540);
    setBackground(playerFrame, PlayGrey);
    for (size_t i = 0; i < 2; ++i) {
        auto *circle = new ShapeWidget(ShapeWidget::Kind::Circle, playerColour(int(i)), playerFrame);
        circle->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        placeTw(circle, 0, 0, 495, 495);
        circle->setBorder(colours::Black, 1);
        turnCircles[i] = circle;
    }
    turnLabel = new QLabel(tr("Player's turn"), playerFrame);
    turnLabel->setObjectName(QStringLiteral("Label3"));
    turnLabel->setTextFormat(Qt::PlainText);
    turnLabel->setFont(pointFont(Verdana, 14.25));
    turnLabel->setWordWrap(true);
    turnLabel->move(tw(615), tw(60));
    turnLabel->adjustSize();
    playerFrame->hide();

    // While Ctrl+N has the questions off, the right-hand column says so.
    noQuestionsSign = new QLabel(tr("No questions (Ctrl+N)"), background);
    noQuestionsSign->setObjectName(QStringLiteral("NoQuestions"));
    placeTw(noQuestionsSign, 13080, 9720, 4515, 450);
    noQuestionsSign->setAlignment(Qt::AlignCenter);
    noQuestionsSign->setFont(pointFont(Verdana, 12, true));
    setBackground(noQuestionsSign, QColor(255, 255, 200));
    setTextColour(noQuestionsSign, QColor(170, 0, 0));
    noQuestionsSign->setFrameShape(QFrame::Box);
    noQuestionsSign->hide();
}

void SnakesWindow::buildDice()
{
    for (size_t i = 0; i < 2; ++i) {
        auto *still = new AnimatedPicture(background);
        still->setObjectName(QStringLiteral("DiceStop(%1)").arg(i));
        // With one die, die 0 sits alone at 15360; layDice moves it to 14520 when two dice are
        // used.
        placeTw(still, i == 0 ? 15360 : 16080, 8160, 1125, 1125);
        diceStop[i] = still;
        AccessibleControl die;
        die.role = QAccessible::Graphic;
        die.name = [this, i] { return tr("Dice: %1").arg(m_game.die(int(i))); };
        describeControl(still, die);
        auto *roll = new AnimatedPicture(background);
        roll->setObjectName(QStringLiteral("DiceRoll(%1)").arg(i));
        placeTw(roll, i == 0 ? 15360 : 16080, 8160, 1125, 1125);
        roll->hide();
        if (i == 1) {
            // The second die tumbles its own way, not in step with the first:
            // it spins and drifts the other way round, and a little slower.
            roll->setMirrored(1);
            roll->setMinFrameDelay(85);
        }
        diceRoll[i] = roll;
        AccessibleControl rolling;
        rolling.role = QAccessible::Animation;
        rolling.name = [] { return tr("Dice rolling"); };
        describeControl(roll, rolling);
    }
}

// ---------------------------------------------------------------------------
// Showing what the game holds

void SnakesWindow::syncTimers()
{
    // Example: if the game restarts a timer while its QTimer still runs, starts goes from 3 to 4,
    // which differs from the stored 3, so the QTimer restarts with the full interval instead of
    // firing early.
    const SnakesTimers &model = m_game.timers();
    for (int i = 0; i < kSnakesTimerCount; ++i) {
        const auto t = static_cast<SnakesTimer>(i);
        const auto k = static_cast<size_t>(i);
        QTimer *timer = timers[k];
        if (model.isActive(t)) {
            if (!timer->isActive() || model.starts(t) != m_seenStarts[k])
                timer->start(model.interval(t));
        } else {
            timer->stop();
            // A stopped timer keeps the model's current interval.
            timer->setInterval(model.interval(t));
        }
        // The count is recorded for inactive timers too, so a later comparison sees only starts
        // made after this sync.
        m_seenStarts[k] = model.starts(t);
    }
}

void SnakesWindow::showBoard()
{
    const SnakesBoard &board = m_game.board();
    for (size_t i = 0; i < 2; ++i) {
        // Tokens are moved even while hidden, so they are already in place when a game shows them.
        tokens[i]->move(twipsToPixels(tokens[i], board.token(int(i)).position));
        tokens[i]->setVisible(m_game.playing());
    }
    // The two-token marker is shown only during a game, when the board reports it, and is raised
    // above the tokens it stands for.
    const bool marker = m_game.playing() && board.twoTokensShown();
    if (marker) {
        twoTokens->move(twipsToPixels(twoTokens, board.twoTokensPosition()));
        twoTokens->raise();
    }
    twoTokens->setVisible(marker);
}

void SnakesWindow::refreshBoard()
{
    showBoard();
    showTurn();
}

void SnakesWindow::showTurn()
{
    // The throw button is updated on every call. The rest is redrawn only when turnsBegun changes,
    // and m_shownTurn == -1 forces a redraw after a start or stop.
    throwButton->setEnabled(m_game.throwEnabled());
    if (!m_game.playing() || m_shownTurn == m_game.turnsBegun())
        return;
    m_shownTurn = m_game.turnsBegun();
    const int side = m_game.sideToMove();
    // sideToMove is 1 or 2; only that side's circle is shown.
    turnCircles[0]->setVisible(side == 1);
    turnCircles[1]->setVisible(side == 2);
    turnLabel->setText(m_game.turnCaption());
    placeTurnCaption();
    playerFrame->show();
    // The focus moves to Throw only on a new turn, not on every refresh.
    if (m_game.throwEnabled())
        throwButton->setFocus();
}

void SnakesWindow::placeTurnCaption()
{
    // Every name the options allow fits beside the circle, within the panel:
    // a long caption wraps at its blanks, and one that still does not fit
    // (a long name without blanks) is written smaller. It is measured in the
    // font and the room it is drawn in, at the panel's scale.
    const double scale = uiScale(playerFrame);
    const QString caption = turnLabel->text();
    // The room is the panel width less 630 twips for the circle and its gap, by 1020 twips high.
    const QSize room(twAt(playerFrame, 4815 - 630),
                     twAt(playerFrame, 1020)); // two lines, above "Throw the dice"
    QFont shown = pointFont(Verdana, 14.25);
    // The fit is done at the size the caption is drawn at. Example at scale 1.5: 14.25 pt becomes
    // 21.375 pt for fitting; if 18 pt fits, 12 pt is stored and the scale brings it back to 18.
    shown.setPointSizeF(14.25 * scale);
    QFont atOne = fittingFont(shown, caption, room, true, 7 * scale);
    atOne.setPointSizeF(atOne.pointSizeF() / scale);
    turnLabel->setFont(atOne); // a size at scale 1: the scale takes it to the size fitted
    // The caption is measured with word wrap inside the room, so the label gets the height of the
    // lines it really needs.
    const QRect needed = turnLabel->fontMetrics().boundingRect(
        QRect(QPoint(0, 0), room), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    turnLabel->move(twAt(playerFrame, 615), twAt(playerFrame, 60));
    // One pixel is added to the width, but never beyond the room.
    turnLabel->resize(std::min(needed.width() + 1, room.width()), needed.height());
    // Circle and caption centred over the right-hand column.
    const int shownWidth = twAt(playerFrame, 630) + turnLabel->width();
    // The panel is shifted so circle plus caption sit centred. Example: a shown width of 3000
    // twips moves the panel (4815 - 3000) / 2 twips right of 12930.
    playerFrame->move(twAt(playerFrame, 12930) + (twAt(playerFrame, 4815) - shownWidth) / 2,
                      twAt(playerFrame, 5640));
    // The height is at least 540 twips and grows to hold a wrapped second line plus a 60-twip
    // margin.
    playerFrame->resize(
        twAt(playerFrame, 4815),
        std::max(twAt(playerFrame, 540), turnLabel->y() + turnLabel->height() + twAt(playerFrame, 60)));
}

void SnakesWindow::applyColours()
{
    for (size_t i = 0; i < 2; ++i) {
        const QColor colour = SideColour(m_state.settings, int(i) + 1);
        tokens[i]->setFill(colour);
        turnCircles[i]->setFill(colour);
    }
    // The index is clamped so an out-of-range setting still names one of the marker pictures; the
    // marker follows side 1's colour.
    const int first = std::clamp(SideColourIndex(m_state.settings, 1), 0, kPlayerColourCount - 1);
    const QPixmap marker(m_state.folders.pictures + QStringLiteral("TwoTokens%1.ico").arg(first));
    showDrawnPicture(twoTokens, [marker](QSize size) {
        // A missing or unreadable file leaves the marker with an empty picture.
        return marker.isNull() ? QPixmap()
                               : marker.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

void SnakesWindow::layDice()
{
    const bool two = m_game.twoDice();
    for (size_t i = 0; i < 2; ++i) {
        diceRoll[i]->hide();
        // The still pictures are loaded once, the first time they have no frames.
        if (diceStop[i]->frameCount() == 0)
            diceStop[i]->LoadGifFile(m_state.folders.pictures + QStringLiteral("DiceStop.gif"));
    }
    // One die sits centred at 15360; two dice sit at 14520 and 16080.
    const int first = two ? 14520 : 15360;
    moveTw(diceStop[0], first, 8160);
    moveTw(diceRoll[0], first, 8160);
    moveTw(diceStop[1], 16080, 8160);
    moveTw(diceRoll[1], 16080, 8160);
    diceStop[0]->show();
    diceStop[1]->setVisible(two);
}

// ---------------------------------------------------------------------------
// Entry, stop and the file

void SnakesWindow::enterEntryState()
{
    // No game is stopped here: TimerMoveToken keeps the shorter wait of the
    // first throw after the window is made.
    stopButton->hide();
    playerFrame->hide();
    noQuestionsSign->setVisible(m_state.run.snakesWithoutQuestions);
    applyColours();
    layDice();
}

void SnakesWindow::stopGame()
{
    m_game.stop();
    showStopped();
}

void SnakesWindow::showStopped()
{
    syncTimers();
    // -1 makes the next showTurn redraw the whole panel.
    m_shownTurn = -1;
    // Options are available only while stopped; clickStart disables them again.
    optionsAction->setEnabled(true);
    turnCircles[0]->hide();
    turnCircles[1]->hide();
    playerFrame->hide();
    showBoard();
    layDice();
    throwButton->setEnabled(false);
    stopButton->hide();
    startButton->show();
    showFileState();
}

void SnakesWindow::optionsClosed()
{
    applyColours();
    layDice();
}

void SnakesWindow::toggleNoQuestions()
{
    m_game.toggleNoQuestions();
    noQuestionsSign->setVisible(m_state.run.snakesWithoutQuestions);
    // During a game, the Start button and the file state are left alone.
    if (!m_game.playing()) {
        if (m_game.canStart())
            startButton->show();
        showFileState();
    }
}

// ---------------------------------------------------------------------------
// A game

void SnakesWindow::clickStart()
{
    // The call is ignored when Start is not visible or not enabled, whatever path it came by.
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    // If the game refuses to start, the window stays unchanged.
    if (!m_game.start())
        return;
    startButton->setEnabled(false);
    stopButton->show();
    optionsAction->setEnabled(false);
    // The question font is taken from the bank at each start.
    questions->setDisplayFont(m_state.bank.font);
    m_shownTurn = -1;
    syncTimers();
    showBoard();
    showTurn();
}

void SnakesWindow::clickStop()
{
    stopGame();
    if (startButton->isEnabled())
        startButton->setFocus();
}

void SnakesWindow::clickThrow()
{
    // If the game refuses the throw, nothing changes on screen.
    if (!m_game.throwDice())
        return;
    throwButton->setEnabled(false);
    for (size_t i = 0; i < 2; ++i) {
        diceStop[i]->hide();
        diceRoll[i]->hide();
    }
    background->setFocus();
    const int count = m_game.twoDice() ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        AnimatedPicture *roll = diceRoll[static_cast<size_t>(i)];
        // Each roll animation is chosen by the value the game set for that die in throwDice.
        roll->LoadGifFile(m_state.folders.pictures + QStringLiteral("Dice%1.gif").arg(m_game.die(i)));
        roll->show();
    }
    // This picks up the timer that throwDice started in the model.
    syncTimers();
}

void SnakesWindow::onGameTimer(SnakesTimer timer)
{
    // The QTimer stops first, so it fires once per model start; syncTimers restarts it if the game
    // keeps it running.
    timers[static_cast<size_t>(timer)]->stop();
    const SnakesStep step = m_game.onTimer(timer);
    syncTimers();
    showBoard();
    showTurn();
    // Steps are followed after the redraw, so the board is current behind any modal window.
    follow(step);
}

void SnakesWindow::follow(SnakesStep step)
{
    switch (step) {
    case SnakesStep::None:
        break;
    case SnakesStep::AskQuestion:
        askQuestion();
        break;
    case SnakesStep::QuestionFailed:
        askQuestionFailed();
        break;
    case SnakesStep::ShowWin:
        showWin();
        break;
    }
}

void SnakesWindow::askQuestion()
{
    questions->ask(this);
    // showModal returns when the question window closes. The game is then told, and timers are
    // synced because questionClosed can start the next one.
    m_state.prompts->showModal(questions.get());
    questions->hide();
    m_game.questionClosed();
    syncTimers();
}

void SnakesWindow::showWin()
{
    WinGameDialog &win = m_dialogs.winGame();
    win.setResult(m_game.winLine());
    win.centreOn(this);
    m_state.prompts->showModal(&win);
    // The game hears that the win window closed before stopGame resets it and the window.
    m_game.winClosed();
    stopGame();
    if (startButton->isEnabled())
        startButton->setFocus();
}

bool SnakesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // At a new scale the circle takes its new size: the caption is measured
    // again once the whole panel has taken the scale.
    if (watched == turnCircles[0] && event->type() == QEvent::Resize && !m_captionPending) {
        m_captionPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_captionPending = false;
                placeTurnCaption();
            },
            Qt::QueuedConnection);
    }
    return GameWindowFrame::eventFilter(watched, event);
}

bool SnakesWindow::ownKey(QObject *watched, QKeyEvent *key)
{
    Q_UNUSED(watched);
    // Either test counts as Ctrl+N, but only on a key press. The result tells the frame the key
    // was taken.
    const bool ctrlN = key->type() == QEvent::KeyPress &&
                       ((key->key() == Qt::Key_N && (key->modifiers() & Qt::ControlModifier)) ||
                        key->text() == QString(QChar(14)));
    if (ctrlN)
        toggleNoQuestions();
    return ctrlN;
}
