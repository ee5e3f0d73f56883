#include "games/connections/connectionswindow.h"

#include "games/connections/blockoptions.h"
#include "games/connections/boardcontrol.h"
#include "shell/dialogs.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/twoplayer.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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
    AnswerAreaPlaces p;
    p.questionLeft = QRect(960, 840, 660, 660);
    p.questionRight = QRect(16350, 840, 660, 660);
    p.questionBar = QRect(1320, 840, 15315, 660);
    p.questionBox = QRect(1440, 930, 14940, 465);
    const int barLefts[4] = {9630, 9600, 9630, 9600};
    for (size_t i = 0; i < 4; ++i) {
        const int top = 3240 + 1080 * static_cast<int>(i);
        p.leftCurve[i] = QRect(9360, top, 660, 660);
        p.rightCurve[i] = QRect(16320, top, 660, 660);
        p.bar[i] = QRect(barLefts[i], top, 7050, 660);
        p.letterbox[i] = QRect(9600, top + 105, 405, 405);
        p.answerBox[i] = QRect(10200, top + 90, 6420, 465);
    }
    p.letterFont = pointFont(Verdana, 15.75, true);
    p.letterColour = colours::Navy;
    return p;
}

ConnectionsWindow::ConnectionsWindow(SharedState &state, SharedDialogs &dialogs, BlockOptionsDialog &options,
                                     QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_options(options), m_game(state)
{
    setObjectName(QStringLiteral("BlockBusters"));
    setWindowTitle(QStringLiteral("Connections"));
    resize(tw(18000), tw(13155));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBackground(client, colours::Teal);
    setCentralWidget(client);
    background = new QWidget(client);
    background->setObjectName(QStringLiteral("Background"));
    background->resize(tw(18000), tw(13155));
    background->setFont(pointFont(Verdana, 18));
    background->setFocusPolicy(Qt::ClickFocus);
    setBackground(background, colours::Teal);

    board = new ConnectionsBoardControl(background);
    board->move(tw(960), tw(1800));
    connect(board, &ConnectionsBoardControl::cellClicked, this, [this](int n) { clickCell(n); });
    connect(board, &ConnectionsBoardControl::cellDoubleClicked, this, [this](int n) { doubleClickCell(n); });

    answerArea = new AnswerArea(background, this, answerPlaces(), m_game.round());
    answerArea->chooser = [this](int box) { return m_game.choose(box); };
    connect(answerArea, &AnswerArea::answersShown, this, [this] { onAnswersShown(); });
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { onAnswerChosen(); });

    buildTurnLine();
    buildButtons();
    buildMenus();

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
    timerAsk = makeTimer(this, "TimerAsk", 1000, [this] { onTimerAsk(); });
    timerCheck = makeTimer(this, "TimerCheck", 1800, [this] { onTimerCheck(); });
    timerWinBox = makeTimer(this, "TimerWinBox", 20, [this] { onTimerWinBox(); });
    timerContinue = makeTimer(this, "TimerContinue", 1000, [this] { onTimerContinue(); });
    timerWinGame = makeTimer(this, "TimerWinGame", 1000, [this] { onTimerWinGame(); });

    // The window sees keys before its controls while its key preview is on
    // (the menus keep theirs).
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        if (child->window() == this && !qobject_cast<QMenuBar *>(child) && !qobject_cast<QMenu *>(child))
            child->installEventFilter(this);

    // The client area below the menu bar holds the whole panel at scale 1.
    sizeLargeWindow(this);
    centrePanel(client, background);
    stopGame();
    showFileOpen();
}

ConnectionsWindow::~ConnectionsWindow() = default;

// ---------------------------------------------------------------------------
// Building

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
    numberBox->setMaxLength(2);
    numberBox->hide();
}

void ConnectionsWindow::buildButtons()
{
    auto make = [this](const char *name, const char *text, int left) {
        QPushButton *button = verdanaButton(background, QString::fromLatin1(name), QString::fromLatin1(text),
                                            left, 10440, 1575, 615, 14.25);
        setButtonFace(button, colours::Teal);
        return button;
    };
    menuButton = make("Command4", "Menu", 4920);
    nextButton = make("Command3", "Next", 8160);
    nextButton->hide();
    startButton = make("Command1", "Start", 11400);
    stopButton = make("Command2", "Stop", 11400);
    stopButton->hide();
    connect(startButton, &QPushButton::clicked, this, [this] { clickStart(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { clickStop(); });
    connect(nextButton, &QPushButton::clicked, this, [this] { clickNext(); });
    connect(menuButton, &QPushButton::clicked, this, [this] { clickMenu(); });
}

void ConnectionsWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    openFileAction = file->addAction(QStringLiteral("&Open file"), this, [this] { openFile(); });
    closeFileAction = file->addAction(QStringLiteral("&Close file"), this, [this] { closeFile(); });
    closeFileAction->setEnabled(false);
    file->addSeparator();
    menuAction = file->addAction(QStringLiteral("&Menu"), this, [this] { clickMenu(); });
    exitAction = file->addAction(QStringLiteral("&Exit"), this, [] { QApplication::quit(); });

    settingsAction = menuBar()->addAction(QStringLiteral("Settings"));
    connect(settingsAction, &QAction::triggered, this, [this] { showSettings(); });

    addGamesHelpMenu(menuBar(), m_dialogs, this);
}

// ---------------------------------------------------------------------------
// The board and the turn line

void ConnectionsWindow::drawEdges()
{
    board->drawEdges(SideColour(m_state.settings, 1), SideColour(m_state.settings, 2));
}

void ConnectionsWindow::setNumbersEnabled(bool enabled)
{
    for (QLabel *label : board->numberLabels)
        label->setEnabled(enabled);
}

void ConnectionsWindow::resetCells()
{
    board->clearFills();
    for (size_t i = 0; i < board->clickers.size(); ++i) {
        board->numberLabels[i]->show();
        board->clickers[i]->show();
    }
}

void ConnectionsWindow::showTurn()
{
    const int side = m_game.side();
    setBackground(colourMarker, playerColour(m_game.sideColourIndex(side)));
    colourMarker->show();
    setNumbersEnabled(true);
    turnLabel->setText(m_game.turnText());
    turnLabel->adjustSize();
    turnLabel->show();
    numberBox->clear();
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
    return !numberBox->isHidden() && numberBox->isEnabled();
}

void ConnectionsWindow::clickCell(int n)
{
    if (!numberBoxOpen())
        return;
    numberBox->setText(QString::number(n));
    numberBox->setCursorPosition(static_cast<int>(numberBox->text().size()));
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
    background->setFocus();
    chooseCell(n);
}

void ConnectionsWindow::chooseCell(int n)
{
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

void ConnectionsWindow::startTimer1()
{
    timer1->start();
}

void ConnectionsWindow::showFileOpen()
{
    const bool open = m_state.gameFileOpen();
    startButton->setEnabled(open);
    closeFileAction->setEnabled(open);
}

void ConnectionsWindow::onTimer1()
{
    timer1->stop();
    stopGame();
    const auto namesGiven = [this] {
        return !m_state.twoPlayer.names[0].isEmpty() && !m_state.twoPlayer.names[1].isEmpty();
    };
    if (!namesGiven()) {
        m_options.prepare(this);
        m_state.prompts->showModal(&m_options);
        drawEdges();
        if (!namesGiven()) {
            // Without two names there is no game: back to the games menu.
            if (showMenu)
                showMenu(this);
            return;
        }
    }
    if (!m_state.gameFileOpen()) {
        startButton->hide();
        startButton->setEnabled(false);
        closeFileAction->setEnabled(false);
        OpenGameFile(m_state, this);
        if (m_state.gameFileOpen())
            startButton->show();
    }
    showFileOpen();
    resetCells();
    setNumbersEnabled(false);
    for (QWidget *clicker : board->clickers)
        clicker->setEnabled(false);
    drawEdges();
    if (!startButton->isHidden() && startButton->isEnabled())
        startButton->setFocus();
}

void ConnectionsWindow::stopGame()
{
    for (QTimer *timer :
         {timerAsk, answerArea->timerDisplay, timerCheck, timerWinBox, timerContinue, timerWinGame})
        timer->stop();
    m_game.stop();
    answerArea->clearQuestionArea();
    settingsAction->setEnabled(true);
    startButton->show();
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
    m_keyPreview = true;
}

void ConnectionsWindow::openFile()
{
    stopGame();
    startButton->setEnabled(false);
    closeFileAction->setEnabled(false);
    stopButton->hide();
    OpenGameFile(m_state, this);
    if (m_state.gameFileOpen()) {
        startButton->show();
        startButton->setEnabled(true);
        closeFileAction->setEnabled(true);
    } else {
        m_state.closeGameFile();
        startButton->setEnabled(false);
        closeFileAction->setEnabled(false);
    }
}

void ConnectionsWindow::closeFile()
{
    m_state.closeGameFile();
    stopGame();
    closeFileAction->setEnabled(false);
    startButton->setEnabled(false);
    stopButton->hide();
}

void ConnectionsWindow::clickMenu()
{
    answerArea->clearQuestionArea();
    stopGame();
    if (showMenu)
        showMenu(this);
}

void ConnectionsWindow::showSettings()
{
    if (!settingsAction->isEnabled())
        return;
    m_options.prepare(this);
    m_state.prompts->showModal(&m_options);
    drawEdges();
}

void ConnectionsWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}

void ConnectionsWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (centralWidget())
        centrePanel(centralWidget(), background);
}

// ---------------------------------------------------------------------------
// A game

void ConnectionsWindow::askQuestionFailed()
{
    // The file could not be read again: it is closed, as an open that fails.
    m_state.prompts->message(this, messages::invalidFile);
    closeFile();
}

void ConnectionsWindow::clickStart()
{
    if (startButton->isHidden() || !startButton->isEnabled())
        return;
    answerArea->clearQuestionArea();
    if (!m_game.start())
        return;
    startButton->hide();
    stopButton->show();
    settingsAction->setEnabled(false);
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
    m_keyPreview = true;
}

void ConnectionsWindow::onAnswerChosen()
{
    timerCheck->start();
}

void ConnectionsWindow::onTimerCheck()
{
    timerCheck->stop();
    if (m_game.phase() != ConnectionsPhase::Checking)
        return;
    answerArea->showCorrect();
    const ConnectionsStep step = m_game.confirm();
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
    follow(m_game.winBox());
}

void ConnectionsWindow::onTimerContinue()
{
    timerContinue->stop();
    follow(m_game.continueTurn());
}

void ConnectionsWindow::follow(ConnectionsStep step)
{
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
    answerArea->answerKey(keyCode);
}

bool ConnectionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (m_keyPreview) {
            // Every key is the window's.
            if (event->type() == QEvent::KeyPress) {
                int code = 0;
                if (enter)
                    code = 13;
                else if (!key->text().isEmpty())
                    code = key->text().at(0).unicode();
                if (code > 0)
                    pressKey(code);
            }
            return true;
        }
        if (watched == numberBox && event->type() == QEvent::KeyPress) {
            if (enter) {
                enterNumber();
                return true;
            }
            // Only digits and Backspace are typed; other characters are
            // swallowed (keys without a character, and shortcuts such as a
            // paste, go on to the box).
            const QString text = key->text();
            const bool character = !text.isEmpty() && text.at(0).isPrint();
            if (character && (text.at(0) < u'0' || text.at(0) > u'9'))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
