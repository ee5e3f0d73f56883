/*
 * The window for the Connections game: it builds a board of numbered cells, a question area, a
 * turn line with a number box and the buttons, hands each user event to ConnectionsGame and then
 * shows what the game holds. A turn runs from showTurn, which opens the number box; a click fills
 * the box, and a double click or Enter chooses the cell through chooseCell. timerAsk then asks the
 * question, AnswerArea reports the picked answer, and timerCheck confirms it. The ConnectionsStep
 * that comes back goes to follow, which starts the next timer, shows Next or opens the next turn.
 * m_keyPreview decides whether keys go to the window or to the number box.
 */
#include "games/connections/connectionswindow.h"

#include "games/connections/blockoptions.h"
#include "games/connections/boardcontrol.h"
#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/twoplayer.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");

// The turn line's number box stands this far right of the turn label's
// left, beyond the label's width.
constexpr int kNumberBoxGap = 5940;

} // namespace

AnswerAreaPlaces ConnectionsWindow::answerPlaces()
{
    return answerAreaPlaces({
        // the question: top; x of the left end, bar, right end; text x, top, width
        .question = {840, 960, 1320, 16350, 1440, 930, 14940},
        .barWidth = 7050,
        // each group: top; x of the left end, bar, right end; letter x, top; answer x, top
        .groups = {{
            {3240, 9360, 9630, 16320, 9600, 3345, 10200, 3330},
            {4320, 9360, 9600, 16320, 9600, 4425, 10200, 4410},
            {5400, 9360, 9630, 16320, 9600, 5505, 10200, 5490},
            {6480, 9360, 9600, 16320, 9600, 6585, 10200, 6570},
        }},
    });
}

// The order of building matters: describeCells needs the board's clickers, and stopGame needs the
// answer area's display timer, the buttons and every timer. So stopGame runs last, leaving the
// window idle with Start shown and the cells disabled.
ConnectionsWindow::ConnectionsWindow(SharedState &state, SharedDialogs &dialogs, BlockOptionsDialog &options,
                                     QWidget *parent)
    : GameWindowFrame(state, dialogs, options,
                      {QStringLiteral("BlockBusters"), QStringLiteral("Connections"), colours::Teal, 13155,
                       tr("&Settings")},
                      parent),
      m_game(state)
{
    background->setFont(pointFont(Verdana, 18));
    // The background can take the focus, so it can draw keys away from the number box once a cell
    // is chosen.
    background->setFocusPolicy(Qt::ClickFocus);

    board = new ConnectionsBoardControl(background);
    board->move(tw(960), tw(1800));
    connect(board, &ConnectionsBoardControl::cellClicked, this, [this](int n) { clickCell(n); });
    connect(board, &ConnectionsBoardControl::cellDoubleClicked, this, [this](int n) { doubleClickCell(n); });
    describeCells();

    answerArea = new AnswerArea(background, this, answerPlaces(), m_game.round());
    // The answer area does not judge a pick itself; the game decides what choosing a box means.
    answerArea->chooser = [this](int box) { return m_game.choose(box); };
    connect(answerArea, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { onAnswerChosen(); });

    buildTurnLine();
    buildButtons();

    timerAsk = makeTimer(this, "TimerAsk", 1000, [this] { onTimerAsk(); });
    timerCheck = makeTimer(this, "TimerCheck", 1800, [this] { onTimerCheck(); });
    timerWinBox = makeTimer(this, "TimerWinBox", 20, [this] { onTimerWinBox(); });
    timerContinue = makeTimer(this, "TimerContinue", 1000, [this] { onTimerContinue(); });
    timerWinGame = makeTimer(this, "TimerWinGame", 1000, [this] { onTimerWinGame(); });

    finishBuilding();
    stopGame();
    showFileState();
}

ConnectionsWindow::~ConnectionsWindow() = default;

// ---------------------------------------------------------------------------
// Building

// A screen reader reads each cell as a button, "Cell 14, free" or "Cell 14,
// Red Team", and pressing it chooses it as a double click does.
void ConnectionsWindow::describeCells()
{
    // Cells are numbered from 1, and the control arrays from 0: cell 14 uses index 13.
    for (int n = 1; n <= ConnectionsBoard::kCellCount; ++n) {
        const auto k = static_cast<size_t>(n - 1);
        AccessibleControl cell;
        cell.role = QAccessible::Button;
        // The name is worked out each time it is read, so it follows the owner as cells are won;
        // an owner of 0 means nobody holds the cell.
        cell.name = [this, n] {
            const int owner = m_game.board().owner(n);
            return tr("Cell %1, %2")
                .arg(QString::number(n), owner == 0 ? tr("free") : m_game.sideName(owner));
        };
        cell.press = [this, n] { doubleClickCell(n); };
        // A cell can be pressed only while a side is typing its number and the cell is still free.
        cell.enabled = [this, n] { return numberBoxOpen() && m_game.board().isFree(n); };
        describeControl(board->clickers[k], cell);
        AccessibleControl number;
        // The number label is hidden from the screen reader, so each cell is read once, through
        // its clicker.
        number.hidden = true;
        describeControl(board->numberLabels[k], number);
    }
}

void ConnectionsWindow::buildTurnLine()
{
    colourMarker = new QFrame(background);
    colourMarker->setObjectName(QStringLiteral("ColourMarker"));
    placeTw(colourMarker, 4920, 9360, 615, 495);
    colourMarker->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colourMarker->hide();

    turnLabel = new QLabel(background);
    turnLabel->setObjectName(QStringLiteral("Label1"));
    turnLabel->setTextFormat(Qt::PlainText);
    turnLabel->setFont(pointFont(Verdana, 18));
    setTextColour(turnLabel, colours::Black);
    turnLabel->move(tw(5760), tw(9360));
    turnLabel->hide();

    numberBox = new QLineEdit(background);
    numberBox->setObjectName(QStringLiteral("Text1"));
    placeTw(numberBox, 11160, 9360, 615, 465);
    numberBox->setFont(pointFont(Verdana, 15.75));
    numberBox->setAlignment(Qt::AlignCenter);
    // Two characters are enough for any cell number.
    numberBox->setMaxLength(2);
    numberBox->hide();
    // The box is read with the turn line: "Red Team's turn. Choose a number:".
    turnLabel->setBuddy(numberBox);
}

void ConnectionsWindow::buildButtons()
{
    menuButton = tealButton("Command4", tr("Menu"), 4920, 10440, 1575);
    nextButton = tealButton("Command3", tr("Next"), 8160, 10440, 1575);
    nextButton->hide();
    startButton = tealButton("Command1", tr("Start"), 11400, 10440, 1575);
    // Start and Stop share one place; clickStart and stopGame swap which of them is shown.
    stopButton = tealButton("Command2", tr("Stop"), 11400, 10440, 1575);
    stopButton->hide();
    connectButtons();
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
}

// ---------------------------------------------------------------------------
// The board and the turn line

void ConnectionsWindow::drawEdges()
{
    // The edges take the side colours from the current settings, so they are drawn again after the
    // options close and at each start and stop.
    board->drawEdges(SideColour(m_state.settings, 1), SideColour(m_state.settings, 2));
}

void ConnectionsWindow::setNumbersEnabled(bool enabled)
{
    for (QLabel *label : board->numberLabels)
        label->setEnabled(enabled);
}

void ConnectionsWindow::resetCells()
{
    // Cells won earlier had their number and clicker hidden in onTimerCheck; showing them all here
    // brings back a full board.
    board->clearFills();
    for (size_t i = 0; i < board->clickers.size(); ++i) {
        board->numberLabels[i]->show();
        board->clickers[i]->show();
    }
}

void ConnectionsWindow::showTurn()
{
    const int side = m_game.side();
    // The marker shows the colour of the side whose turn it is.
    setBackground(colourMarker, playerColour(m_game.sideColourIndex(side)));
    colourMarker->show();
    setNumbersEnabled(true);
    turnLabel->setText(m_game.turnText());
    // The label is sized to its new text first, because the number box is placed from its width.
    turnLabel->adjustSize();
    turnLabel->show();
    numberBox->clear();
    // The box goes kNumberBoxGap twips plus the label's width in twips from the left. The label's
    // left is at 5760, so for a label 4000 twips wide the box stands at 9940, 180 twips past the
    // label's right end at 9760.
    numberBox->move(twAt(numberBox, kNumberBoxGap + pxToTw(turnLabel, turnLabel->width())), numberBox->y());
    numberBox->show();
    numberBox->setEnabled(true);
    numberBox->setFocus();
    // The side types its number: keys go to the box.
    m_keyPreview = false;
}

void ConnectionsWindow::hideTurn()
{
    numberBox->hide();
    turnLabel->hide();
    colourMarker->hide();
}

bool ConnectionsWindow::numberBoxOpen() const
{
    // After a choice the box stays on screen but disabled, so clicks, double clicks and Enter do
    // nothing until the next showTurn.
    return !numberBox->isHidden() && numberBox->isEnabled();
}

void ConnectionsWindow::clickCell(int n)
{
    if (!numberBoxOpen())
        return;
    // A click replaces what was typed rather than adding to it.
    numberBox->setText(QString::number(n));
    // With the cursor at the end, further typing goes after the clicked number.
    numberBox->setCursorPosition(static_cast<int>(numberBox->text().size()));
    // The click gave the focus to the panel: the side goes on typing in the
    // box, and Enter asks the question.
    numberBox->setFocus();
}

void ConnectionsWindow::doubleClickCell(int n)
{
    if (!numberBoxOpen())
        return;
    chooseCell(n);
}

void ConnectionsWindow::refuseNumber()
{
    m_state.prompts->beep();
    numberBox->clear();
    numberBox->setFocus();
}

void ConnectionsWindow::enterNumber()
{
    if (!numberBoxOpen())
        return;
    const QString text = numberBox->text().trimmed();
    // An empty box only beeps; there is nothing to clear.
    if (text.isEmpty()) {
        m_state.prompts->beep();
        return;
    }
    // Only digits can be typed, but anything can be pasted: what is not a
    // number is refused as a number off the board.
    bool isNumber = false;
    const int n = text.toInt(&isNumber);
    if (!isNumber || !ConnectionsBoard::lookUp(n)) {
        refuseNumber();
        return;
    }
    // The focus leaves the box before the choice; if the game refuses the cell, refuseNumber gives
    // it back.
    background->setFocus();
    chooseCell(n);
}

void ConnectionsWindow::chooseCell(int n)
{
    // Ignored leaves everything as it was, and Refused beeps and clears the box. Chosen locks in
    // the number, greys the board numbers and asks the question a second later.
    switch (m_game.chooseCell(n)) {
    case CellChoice::Ignored:
        return;
    case CellChoice::Refused:
        refuseNumber();
        return;
    case CellChoice::Chosen:
        break;
    }
    numberBox->setText(QString::number(n));
    numberBox->setEnabled(false);
    setNumbersEnabled(false);
    background->setFocus();
    timerAsk->start();
}

// ---------------------------------------------------------------------------
// Entry, stop and the file

void ConnectionsWindow::stopGame()
{
    // Stopping every staged timer, including the answer area's display timer, keeps a step from
    // firing into an idle window.
    for (QTimer *timer :
         {timerAsk, answerArea->timerDisplay, timerCheck, timerWinBox, timerContinue, timerWinGame})
        timer->stop();
    m_game.stop();
    answerArea->clearQuestionArea();
    optionsAction->setEnabled(true);
    startButton->show();
    // Start can be pressed only while a game file is open.
    startButton->setEnabled(m_state.gameFileOpen());
    stopButton->hide();
    nextButton->hide();
    resetCells();
    setNumbersEnabled(false);
    for (QWidget *clicker : board->clickers)
        clicker->setEnabled(false);
    drawEdges();
    hideTurn();
    setBackground(colourMarker, palette().color(QPalette::Window));
    // With no turn open, the window sees keys first again, so Enter or Space can press Start.
    m_keyPreview = true;
}

// ---------------------------------------------------------------------------
// A game

void ConnectionsWindow::clickStart()
{
    // pressKey can call this too, so a hidden or disabled Start does nothing.
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    answerArea->clearQuestionArea();
    // If the game will not start, the window stays idle, with only the question area cleared.
    if (!m_game.start())
        return;
    startButton->hide();
    stopButton->show();
    optionsAction->setEnabled(false);
    resetCells();
    for (QWidget *clicker : board->clickers)
        clicker->setEnabled(true);
    answerArea->setDisplayFont(m_state.bank.font);
    drawEdges();
    showTurn();
}

void ConnectionsWindow::clickStop()
{
    stopGame();
    if (startButton->isEnabled())
        startButton->setFocus();
}

void ConnectionsWindow::clickNext()
{
    // The same guard as clickStart, since pressKey can press Next as well.
    if (nextButton->isHidden() || !nextButton->isEnabled())
        return;
    nextButton->hide();
    answerArea->clearQuestionArea();
    if (m_game.next())
        showTurn();
}

void ConnectionsWindow::onTimerAsk()
{
    timerAsk->stop();
    // A tick that arrives after the game has left CellChosen (after Stop, for example) is ignored.
    // The other timer handlers make the same check against their own phase.
    if (m_game.phase() != ConnectionsPhase::CellChosen)
        return;
    answerArea->clearQuestionArea();
    if (!m_game.ask()) {
        askQuestionFailed();
        return;
    }
    answerArea->showQuestion();
}

void ConnectionsWindow::onAnswersShown()
{
    // Once the answers are on screen the window takes keys again, so pressKey can pass "a" to "d"
    // to the answer area.
    m_keyPreview = true;
}

void ConnectionsWindow::onAnswerChosen()
{
    // The check waits 1800 ms after the pick before the correct answer is shown.
    timerCheck->start();
}

void ConnectionsWindow::onTimerCheck()
{
    timerCheck->stop();
    if (m_game.phase() != ConnectionsPhase::Checking)
        return;
    answerArea->showCorrect();
    const ConnectionsStep step = m_game.confirm();
    // A won cell loses its number and click area at once; its colour fill comes 20 ms later
    // through timerWinBox.
    if (step == ConnectionsStep::WinBox) {
        // The cell is won: its number and click area go at once.
        const auto i = static_cast<size_t>(m_game.chosenCell() - 1);
        board->numberLabels[i]->hide();
        board->clickers[i]->setEnabled(false);
        board->clickers[i]->hide();
    }
    follow(step);
}

void ConnectionsWindow::onTimerWinBox()
{
    timerWinBox->stop();
    if (m_game.phase() != ConnectionsPhase::Right)
        return;
    board->fillCell(m_game.chosenCell(), playerColour(m_game.sideColourIndex(m_game.side())));
    // The fill uses the colour of the side that won the cell, and then the game's next step is
    // followed.
    follow(m_game.winBox());
}

void ConnectionsWindow::onTimerContinue()
{
    timerContinue->stop();
    follow(m_game.continueTurn());
}

void ConnectionsWindow::follow(ConnectionsStep step)
{
    // Each step maps to a single reaction: a timer for WinBox, Continue and WinGame, the Next
    // button for Next, the next side's turn for Turn, and nothing at all for None.
    switch (step) {
    case ConnectionsStep::None:
        break;
    case ConnectionsStep::WinBox:
        timerWinBox->start();
        break;
    case ConnectionsStep::Continue:
        timerContinue->start();
        break;
    case ConnectionsStep::Next:
        hideTurn();
        nextButton->show();
        nextButton->setFocus();
        break;
    case ConnectionsStep::Turn:
        hideTurn();
        answerArea->clearQuestionArea();
        showTurn();
        break;
    case ConnectionsStep::WinGame:
        timerWinGame->start();
        break;
    }
}

void ConnectionsWindow::onTimerWinGame()
{
    timerWinGame->stop();
    // An empty line means there is no win to show, and the window is left as it is. Otherwise the
    // window resets with stopGame once the modal end window closes.
    const QString line = m_game.showWin();
    if (line.isEmpty())
        return;
    WinGameDialog &endWindow = m_dialogs.winGame();
    endWindow.setResult(line);
    m_state.prompts->showModal(&endWindow);
    stopGame();
    if (startButton->isEnabled())
        startButton->setFocus();
}

// ---------------------------------------------------------------------------
// Keys

void ConnectionsWindow::pressKey(int keyCode)
{
    // Enter (13) and Space (32) try Next, then Start, then the open number box, in that order;
    // handing keys to the box turns the window's preview off.
    if (keyCode == 13 || keyCode == 32) {
        if (!nextButton->isHidden() && nextButton->isEnabled()) {
            clickNext();
        } else if (!startButton->isHidden() && startButton->isEnabled()) {
            clickStart();
        } else if (numberBoxOpen()) {
            numberBox->setFocus();
            m_keyPreview = false;
        }
        return;
    }
    // Every other key goes to the answer area.
    answerArea->answerKey(keyCode);
}

bool ConnectionsWindow::ownKey(QObject *watched, QKeyEvent *key)
{
    // Returning true swallows the key. Only key presses in the number box are examined.
    if (watched != numberBox || key->type() != QEvent::KeyPress)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        enterNumber();
        return true;
    }
    // Only digits and Backspace are typed; other characters are swallowed
    // (keys without a character, and shortcuts such as a paste, go on to
    // the box).
    const QString text = key->text();
    // "7" is printable and a digit, so it goes through. "x" is printable but not a digit, so it is
    // swallowed. Backspace's text is not printable, so it reaches the box.
    const bool character = !text.isEmpty() && text.at(0).isPrint();
    return character && (text.at(0) < u'0' || text.at(0) > u'9');
}
