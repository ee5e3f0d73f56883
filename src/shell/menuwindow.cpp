/*
 * Builds the main window: a fixed panel with a picture and a button for each game, plus Editor,
 * Exit and the File, Options, Language and Help menus. The window does not start games, options,
 * the editor or the tests itself; the connect functions give it callbacks, and each button or menu
 * item stays disabled until its callback is set. Arriving from another window starts Timer1, which
 * brings the sound mark and the Close item up to date with the shared state. An event filter keeps
 * the panel centred as the client area resizes and turns presses on a picture into focus or a
 * click on its game's button.
 */
#include "shell/menuwindow.h"

#include "shell/dialogs.h"
#include "shell/gamepictures.h"
#include "shell/helppages.h"
#include "shell/language.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");

// Where a game sits on the panel: the picture's left, top and height, and the top of the button
// under it; title is the untranslated button text.
struct GamePlace
{
    GameKind game;
    const char *title;
    int left;
    int pictureTop;
    int pictureHeight;
    int buttonTop;
};

// The games in the order of the panel: top row, then bottom row.
constexpr GamePlace kPlaces[] = {
    {GameKind::Connections, QT_TRANSLATE_NOOP("MenuWindow", "Connections"), 1440, 2280, 3875, 6240},
    {GameKind::Snakes, QT_TRANSLATE_NOOP("MenuWindow", "Snakes and Ladders"), 6840, 2280, 3875, 6240},
    {GameKind::Races, QT_TRANSLATE_NOOP("MenuWindow", "At the races"), 12120, 2280, 3875, 6240},
    {GameKind::Millionaire, QT_TRANSLATE_NOOP("MenuWindow", "Millionaire"), 1440, 7200, 3755, 11040},
    {GameKind::Sky, QT_TRANSLATE_NOOP("MenuWindow", "Vuz Ivu'v aze Zazid"), 6840, 7200, 3755, 11040},
};

} // namespace

MenuWindow::MenuWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Menu"));
    setWindowTitle(QStringLiteral("Pondera"));
    setBackground(this, colours::LightCyan);
    quitApplication = [] { QApplication::quit(); };

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("MenuClient"));
    setBackground(m_client, colours::LightCyan);
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    backGround = new QWidget(m_client);
    backGround->setObjectName(QStringLiteral("BackGround"));
    backGround->resize(tw(17685), tw(12255));
    setBackground(backGround, colours::LightCyan);

    titleLabel = new QLabel(QStringLiteral("PONDERA"), backGround);
    titleLabel->setObjectName(QStringLiteral("Label1"));
    placeTw(titleLabel, 0, 120, 17655, 1815);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel->setFont(pointFont(Verdana, 72, true));
    setTextColour(titleLabel, colours::Red);

    // gamePictures and selectButtons are indexed by gameNumber, which eventFilter relies on when
    // it matches a picture to its button.
    for (const GamePlace &place : kPlaces) {
        auto *picture = new GamePictureLabel(place.game, backGround);
        picture->setObjectName(QStringLiteral("GamePicture(%1)").arg(gameNumber(place.game)));
        placeTw(picture, place.left, place.pictureTop, 4335, place.pictureHeight);
        picture->installEventFilter(this);
        gamePictures[static_cast<size_t>(gameNumber(place.game))] = picture;
        // The game's button beside it says the same to a screen reader.
        AccessibleControl sameAsButton;
        // Hidden from screen readers, which reach the game through its button instead.
        sameAsButton.hidden = true;
        describeControl(picture, sameAsButton);
    }
    // Buttons after the pictures, so that Tab goes through them in order.
    for (const GamePlace &place : kPlaces) {
        auto *button = new QPushButton(tr(place.title), backGround);
        button->setObjectName(QStringLiteral("SelectGame(%1)").arg(gameNumber(place.game)));
        placeTw(button, place.left, place.buttonTop, 4335, 615);
        button->setFont(pointFont(Verdana, 18));
        // A game's name longer in another language is written smaller.
        keepTextWhole(button, button->font(), 10);
        // connectGame enables it once a callback is set; a disabled button ignores the clicks
        // passed on from its picture.
        button->setEnabled(false); // until its game is connected
        const GameKind game = place.game;
        connect(button, &QPushButton::clicked, this, [this, game] { selectGame(game); });
        selectButtons[static_cast<size_t>(gameNumber(game))] = button;
    }

    editorButton = new QPushButton(tr("Editor"), backGround);
    editorButton->setObjectName(QStringLiteral("Command2"));
    placeTw(editorButton, 13680, 7560, 1575, 615);
    editorButton->setFont(pointFont(Verdana, 15.75));
    keepTextWhole(editorButton, editorButton->font(), 10);
    editorButton->setEnabled(false);
    // Stays hidden until Ctrl+E shows it in keyPressEvent.
    editorButton->hide();
    connect(editorButton, &QPushButton::clicked, this, [this] { showEditor(); });

    exitButton = new QPushButton(tr("Exit"), backGround);
    exitButton->setObjectName(QStringLiteral("Command1"));
    placeTw(exitButton, 13680, 8760, 1575, 615);
    exitButton->setFont(pointFont(Verdana, 15.75));
    keepTextWhole(exitButton, exitButton->font(), 10);
    // Exit, the File menu's Exit and closing the window all ask mayQuit before quitApplication,
    // which is a replaceable callback that defaults to quitting the application.
    connect(exitButton, &QPushButton::clicked, this, [this] {
        if (m_state.mayQuit())
            quitApplication();
    });

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });

    // buildMenus must run before the window is sized below, since that size adds the menu bar's
    // height.
    buildMenus();

    // The client area below the menu bar is the window's size; the panel is
    // centred in it from the start.
    resize(tw(18000), tw(13155) + menuBar()->sizeHint().height());
    // The panel is centred once here, as the event filter does it only on later resizes.
    m_client->resize(tw(18000), tw(13155));
    centrePanel(m_client, backGround);
}

void MenuWindow::buildMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    openAction = fileMenu->addAction(tr("&Open"), this, [this] { openFile(); });
    closeAction = fileMenu->addAction(tr("&Close"), this, [this] { closeFile(); });
    closeAction->setEnabled(false);
    testsAction = fileMenu->addAction(tr("&Multiple-Choice Tests"), this, [this] { showTests(); });
    testsAction->setEnabled(false);
    fileMenu->addSeparator();
    exitAction = fileMenu->addAction(tr("&Exit"), this, [this] {
        if (m_state.mayQuit())
            quitApplication();
    });

    optionsMenu = menuBar()->addMenu(tr("&Options"));
    // The menu lists the games in its own order, unlike the panel; each item is stored at its
    // gameNumber, so connectOptions finds it whatever its place.
    const std::pair<GameKind, const char *> options[] = {
        {GameKind::Connections, QT_TR_NOOP("&Connections")},
        {GameKind::Millionaire, QT_TR_NOOP("&Millionaire")},
        {GameKind::Races, QT_TR_NOOP("&At the races")},
        {GameKind::Snakes, QT_TR_NOOP("&Snakes and Ladders")},
        {GameKind::Sky, QT_TR_NOOP("&Vuz Ivu'v aze Zazid")}};
    for (const auto &[game, text] : options) {
        const auto i = static_cast<size_t>(gameNumber(game));
        QAction *action = optionsMenu->addAction(tr(text), this, [this, i] {
            if (m_showOptions[i])
                m_showOptions[i]();
            // An options window may have switched sound.
            showSoundState();
        });
        action->setEnabled(false); // until its options window is connected
        optionsActions[i] = action;
    }
    optionsMenu->addSeparator();
    // Its initial tick is replaced by the setting whenever the menu opens or Timer1 fires.
    soundOnAction = optionsMenu->addAction(tr("Sound On"), this, [this] { toggleSound(); });
    soundOnAction->setCheckable(true);
    soundOnAction->setChecked(true);
    // The mark shows the setting whenever the menu opens, whoever changed it.
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { showSoundState(); });
    optionsMenu->addSeparator();
    addLanguageMenu(optionsMenu, m_state, this);

    // helpActions receives the menu's seven items, indexed by page.
    helpMenu = addGamesHelpMenu(menuBar(), m_dialogs, this, &helpActions);
}

// ---------------------------------------------------------------------------
// Arriving and leaving

void MenuWindow::arriveFrom(QWidget *from)
{
    // Centred on the screen only on the first arrival; later arrivals keep wherever the user moved
    // the window.
    if (!m_placed) {
        centreOnScreen(this);
        m_placed = true;
    }
    startTimer1();
    handOver(from, this);
}

void MenuWindow::startTimer1()
{
    timer1->start();
}

void MenuWindow::onTimer1()
{
    // Stopped on its first tick, so each start gives one refresh.
    timer1->stop();
    showSoundState();
    // A game may have opened or closed the file meanwhile.
    showFileState();
}

void MenuWindow::connectGame(GameKind game, std::function<void(QWidget *)> show)
{
    const auto i = static_cast<size_t>(gameNumber(game));
    // Passing an empty function disables the game's button again.
    m_showGame[i] = std::move(show);
    selectButtons[i]->setEnabled(static_cast<bool>(m_showGame[i]));
}

void MenuWindow::connectOptions(GameKind game, std::function<void()> show)
{
    const auto i = static_cast<size_t>(gameNumber(game));
    m_showOptions[i] = std::move(show);
    optionsActions[i]->setEnabled(static_cast<bool>(m_showOptions[i]));
}

void MenuWindow::connectEditor(std::function<void(QWidget *)> show)
{
    m_showEditor = std::move(show);
    editorButton->setEnabled(static_cast<bool>(m_showEditor));
}

void MenuWindow::connectTests(std::function<void(QWidget *)> show)
{
    m_showTests = std::move(show);
    testsAction->setEnabled(static_cast<bool>(m_showTests));
}

// ---------------------------------------------------------------------------
// Commands

void MenuWindow::selectGame(GameKind game)
{
    // An unconnected game does nothing, as a safeguard in case a click arrives anyway.
    if (const auto &show = m_showGame[static_cast<size_t>(gameNumber(game))])
        show(this);
}

void MenuWindow::openFile()
{
    // Close stays disabled while the file is being opened; showFileState then enables it only if a
    // file ended up open.
    closeAction->setEnabled(false);
    OpenGameFile(m_state, this);
    showFileState();
}

void MenuWindow::openFileAt(const QString &path)
{
    closeAction->setEnabled(false);
    OpenGameFileAt(m_state, this, path);
    showFileState();
}

void MenuWindow::closeFile()
{
    m_state.closeGameFile();
    showFileState();
}

void MenuWindow::showFileState()
{
    closeAction->setEnabled(m_state.gameFileOpen());
}

void MenuWindow::toggleSound()
{
    // Until the program quits; the settings file is not written.
    m_state.settings.soundOn = m_state.settings.isSoundOn() ? 0 : -1;
    showSoundState();
}

void MenuWindow::showSoundState()
{
    soundOnAction->setChecked(m_state.settings.isSoundOn());
}

void MenuWindow::showHelp(int page)
{
    // Centred on this window before openAt shows it.
    m_dialogs.help().centreOn(this);
    m_dialogs.help().openAt(page);
}

void MenuWindow::showEditor()
{
    if (!m_showEditor)
        return;
    // Hidden before the editor is shown, so Ctrl+E must reveal it again on a later visit.
    editorButton->hide();
    m_showEditor(this);
}

void MenuWindow::showTests()
{
    if (m_showTests)
        m_showTests(this);
}

// ---------------------------------------------------------------------------
// Events

bool MenuWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The panel keeps its fixed size and is only recentred in the new client area.
    if (watched == m_client && event->type() == QEvent::Resize) {
        centrePanel(m_client, backGround);
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        for (int game = 0; game < kGameCount; ++game) {
            if (watched != gamePictures[static_cast<size_t>(game)])
                continue;
            QPushButton *button = selectButtons[static_cast<size_t>(game)];
            // A single press only focuses the game's button; a double-click clicks it, starting
            // the game when it is connected.
            if (event->type() == QEvent::MouseButtonPress)
                button->setFocus(Qt::MouseFocusReason);
            else
                button->click();
            // Consumed, so the picture itself never sees the press.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MenuWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc starts Snakes and Ladders: its button is the window's cancel button.
    // (In full screen, Esc leaves full screen before it comes here.)
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click does nothing while Snakes and Ladders is not connected.
        selectButtons[gameNumber(GameKind::Snakes)]->click();
        return;
    }
    // Ctrl+E is recognised either as the E key with Control held or as the text character 5 that
    // some key events carry instead.
    const bool ctrlE = (event->key() == Qt::Key_E && (event->modifiers() & Qt::ControlModifier)) ||
                       event->text() == QString(QChar(5));
    // Each Ctrl+E flips the Editor button between shown and hidden.
    if (ctrlE)
        editorButton->setHidden(!editorButton->isHidden());
    // While the button is shown, Ctrl+E and any key that types text move the focus to it.
    if ((ctrlE || !event->text().isEmpty()) && !editorButton->isHidden())
        editorButton->setFocus(Qt::OtherFocusReason);
    // The key goes on as if the menu had not looked at it.
    QMainWindow::keyPressEvent(event);
}

void MenuWindow::closeEvent(QCloseEvent *event)
{
    // Refusing the close keeps the window and the program running.
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    quitApplication();
}
