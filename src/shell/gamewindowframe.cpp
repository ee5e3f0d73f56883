#include "shell/gamewindowframe.h"

#include "widgets/accessiblecontrol.h"

#include "shell/dialogs.h"
#include "shell/gameoptionsdialog.h"
#include "shell/helpwindows.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/animatedpicture.h"
#include "widgets/uikit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
// On a control that Space and Enter press while it has the focus.
constexpr char kPressable[] = "ponderaPressable";
} // namespace

GameWindowFrame::GameWindowFrame(SharedState &state, SharedDialogs &dialogs, GameOptionsDialog &options,
                                 const Look &look, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_options(options)
{
    setObjectName(look.objectName);
    setWindowTitle(look.caption);
    quitApplication = [] { QApplication::quit(); };

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setBackground(client, look.colour);
    setCentralWidget(client);
    background = new QWidget(client);
    background->setObjectName(QStringLiteral("Background"));
    // Where a game takes its keys: a screen reader names it after the game.
    background->setAccessibleName(look.caption);
    background->resize(tw(18000), tw(look.panelHeightTw));
    setBackground(background, look.colour);

    buildMenus(look);
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });

    // The client area is the games menu's, so that nothing moves when the
    // class goes from the menu to a game and back.
    sizeLargeWindow(this);
    centrePanel(client, background);
}

GameWindowFrame::~GameWindowFrame() = default;

void GameWindowFrame::buildMenus(const Look &look)
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    openFileAction = fileMenu->addAction(tr("&Open file"), this, [this] { openFile(); });
    openFileAction->setObjectName(QStringLiteral("mnuOpen"));
    closeFileAction = fileMenu->addAction(tr("&Close file"), this, [this] { closeFile(); });
    closeFileAction->setObjectName(QStringLiteral("mnuClose"));
    closeFileAction->setEnabled(false);
    m_fileSeparator = fileMenu->addSeparator();
    menuAction = fileMenu->addAction(tr("&Menu"), this, [this] { clickMenu(); });
    menuAction->setObjectName(QStringLiteral("mnuMenu"));
    exitAction = fileMenu->addAction(tr("&Exit"), this, [this] {
        if (m_state.mayQuit())
            quitApplication();
    });
    exitAction->setObjectName(QStringLiteral("mnuExit"));

    optionsAction = menuBar()->addAction(look.optionsCaption);
    optionsAction->setObjectName(QStringLiteral("mnuOptions"));
    connect(optionsAction, &QAction::triggered, this, [this] { showOptions(); });

    helpMenu = addGamesHelpMenu(menuBar(), m_dialogs, this);
}

void GameWindowFrame::offerPlayWithClass(std::function<void()> play)
{
    if (!playWithClassAction) {
        playWithClassAction = new QAction(tr("&Play with the class…"), fileMenu);
        playWithClassAction->setObjectName(QStringLiteral("mnuPlayWithClass"));
        fileMenu->insertAction(m_fileSeparator, playWithClassAction);
    }
    disconnect(playWithClassAction, &QAction::triggered, nullptr, nullptr);
    connect(playWithClassAction, &QAction::triggered, this, [play = std::move(play)] { play(); });
    playWithClassAction->setEnabled(m_state.gameFileOpen());
}

QPushButton *GameWindowFrame::tealButton(const char *name, const QString &text, int left, int top, int width)
{
    QPushButton *button =
        verdanaButton(background, QString::fromLatin1(name), text, left, top, width, 615, 14.25);
    setButtonFace(button, colours::Teal);
    return button;
}

void GameWindowFrame::connectButtons()
{
    connect(startButton, &QPushButton::clicked, this, [this] { clickStart(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { clickStop(); });
    connect(menuButton, &QPushButton::clicked, this, [this] { clickMenu(); });
}

void GameWindowFrame::finishBuilding()
{
    // The window sees every key before its controls (the menus keep theirs,
    // and windows of their own theirs).
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        if (child->window() == this && !qobject_cast<QMenuBar *>(child) && !qobject_cast<QMenu *>(child))
            child->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Entry, the file and the menu

void GameWindowFrame::startTimer1()
{
    timer1->start();
}

bool GameWindowFrame::namesMissing() const
{
    return m_state.twoPlayer.names[0].isEmpty() || m_state.twoPlayer.names[1].isEmpty();
}

bool GameWindowFrame::readyToStart() const
{
    return m_state.gameFileOpen();
}

void GameWindowFrame::showFileState()
{
    closeFileAction->setEnabled(m_state.gameFileOpen());
    if (playWithClassAction)
        playWithClassAction->setEnabled(m_state.gameFileOpen());
    startButton->setEnabled(readyToStart());
}

void GameWindowFrame::onTimer1()
{
    timer1->stop();
    enterEntryState();
    if (needsTwoNames() && namesMissing()) {
        runOptionsWindow();
        if (namesMissing()) {
            // Without two names there is no game: back to the games menu.
            if (showMenu)
                showMenu(this);
            return;
        }
    }
    if (readyToStart()) {
        startButton->show();
    } else {
        startButton->hide();
        startButton->setEnabled(false);
        closeFileAction->setEnabled(false);
        fileChanged();
        OpenGameFile(m_state, this);
        startButton->setVisible(readyToStart());
    }
    showFileState();
    fileChanged();
    if (!startButton->isHidden() && startButton->isEnabled())
        startButton->setFocus();
}

void GameWindowFrame::openFile()
{
    // A game in progress ends first: nothing of it may outlive the file its
    // questions come from.
    stopGame();
    startButton->setEnabled(false);
    closeFileAction->setEnabled(false);
    stopButton->hide();
    OpenGameFile(m_state, this);
    startButton->show();
    showFileState();
    fileChanged();
    if (startButton->isEnabled())
        startButton->setFocus();
}

void GameWindowFrame::closeFile()
{
    m_state.closeGameFile();
    stopGame();
    stopButton->hide();
    showFileState();
    fileChanged();
}

void GameWindowFrame::askQuestionFailed()
{
    // The file could not be read again: it is closed, as an open that fails.
    m_state.prompts->message(this, messages::invalidFile);
    closeFile();
}

QString GameWindowFrame::askBestName()
{
    GetNameDialog &getName = m_dialogs.getName();
    getName.clearName();
    getName.startFocusTimer();
    getName.centreOn(this);
    m_state.prompts->showModal(&getName);
    return getName.name();
}

QPoint GameWindowFrame::endWindowPlace(QWidget *endWindow, int questionTopTw)
{
    // The end window is drawn at the game's scale; its frame round it is
    // known once it has been shown (allowed for before).
    setUiScale(endWindow, uiScale(background));
    const QRect frame = endWindow->frameGeometry();
    QSize size = frame.size();
    if (frame.size() == endWindow->size())
        size += QSize(8, 36);
    const QPoint panel = background->mapToGlobal(QPoint(0, 0));
    const int bottom = panel.y() + twAt(background, questionTopTw - 120);
    return QPoint(panel.x() + (background->width() - size.width()) / 2, bottom - size.height());
}

void GameWindowFrame::clickMenu()
{
    stopGame();
    if (showMenu)
        showMenu(this);
}

void GameWindowFrame::showOptions()
{
    // Not during a game.
    if (!optionsAction->isEnabled())
        return;
    runOptionsWindow();
}

void GameWindowFrame::runOptionsWindow()
{
    optionsOpening();
    m_options.prepare(this);
    m_state.prompts->showModal(&m_options);
    optionsClosed();
}

// ---------------------------------------------------------------------------
// Leaving, hiding and resizing

void GameWindowFrame::closeEvent(QCloseEvent *event)
{
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    if (gameInProgress())
        stopGame();
    quitApplication();
}

void GameWindowFrame::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // Minimising is no leaving; a window that is left keeps no timer running.
    if (!event->spontaneous())
        stopTimers();
}

void GameWindowFrame::stopTimers()
{
    if (gameInProgress())
        stopGame();
    // The animated pictures look after their own timers.
    for (QTimer *timer : findChildren<QTimer *>())
        if (!qobject_cast<AnimatedPicture *>(timer->parent()))
            timer->stop();
}

void GameWindowFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (centralWidget())
        centrePanel(centralWidget(), background);
}

// ---------------------------------------------------------------------------
// Keys and clicks

void GameWindowFrame::pressKey(int keyCode)
{
    Q_UNUSED(keyCode);
}

bool GameWindowFrame::ownKey(QObject *watched, QKeyEvent *key)
{
    Q_UNUSED(watched);
    Q_UNUSED(key);
    return false;
}

bool GameWindowFrame::clickControl(QObject *watched)
{
    Q_UNUSED(watched);
    return false;
}

void GameWindowFrame::makePressable(QWidget *control, std::function<QString()> name)
{
    // Reached by Tab, never by a click: a click on it acts at once.
    control->setFocusPolicy(Qt::TabFocus);
    control->setProperty(kPressable, true);
    AccessibleControl accessible;
    accessible.role = QAccessible::Button;
    accessible.name = std::move(name);
    accessible.press = [this, control] {
        if (control->isVisible() && control->isEnabled())
            clickControl(control);
    };
    describeControl(control, std::move(accessible));
}

bool GameWindowFrame::pressesFocusedControl(QObject *watched, QKeyEvent *key)
{
    const bool press =
        key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !watched->isWidgetType())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    if (!control->hasFocus() || !control->isVisible() || !control->isEnabled())
        return false;
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button && !control->property(kPressable).toBool())
        return false;
    // The press acts once, as the key goes down; its release is swallowed.
    if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (button)
            button->click();
        else
            clickControl(control);
    }
    return true;
}

bool GameWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Shift+Tab move the focus through the controls as in any
        // window.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            break;
        // Space or Enter on a control that has the focus presses that
        // control, whatever the game would do with the key otherwise.
        if (pressesFocusedControl(watched, key))
            return true;
        if (!keyPreview())
            return ownKey(watched, key) || QMainWindow::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress) {
            int code = 0;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                code = 13;
            else if (!key->text().isEmpty())
                code = key->text().at(0).unicode();
            if (code > 0)
                pressKey(code);
        }
        return true;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && clickControl(watched))
            return true;
        break;
    case QEvent::FocusOut:
        m_focusLeft = qobject_cast<QWidget *>(watched);
        break;
    case QEvent::FocusIn: {
        // A control hidden or disabled while it had the focus passes it on
        // to the next one, which the user never chose (Menu, after Start is
        // hidden): the panel takes it instead, and the keys keep their
        // meaning in the game.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool passedOn = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                              m_focusLeft && (!m_focusLeft->isVisible() || !m_focusLeft->isEnabled());
        m_focusLeft.clear();
        if (passedOn && watched != background && background->isVisible()) {
            background->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
