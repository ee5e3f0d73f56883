// What every game window has from the frame it stands on, checked over the
// five games as the program wires them: the size of the games menu, the panel
// centred, leaving through the program's quit, no timer left running once the
// window is hidden, the keyboard reaching the buttons and the menus.
#include "app/application.h"
#include "games/connections/connectionswindow.h"
#include "games/millionaire/millionairewindow.h"
#include "games/races/raceswindow.h"
#include "games/sky/skywindow.h"
#include "games/snakes/snakeswindow.h"
#include "questions/questionbank.h"
#include "shell/gameoptionsdialog.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "shell/settings.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

QString writeQuiz(const QString &folder)
{
    QList<GameQuestion> questions;
    for (Category category : {Category::Easy, Category::Medium, Category::Difficult})
        for (int k = 1; k <= 15; ++k)
            questions << GameQuestion{QStringLiteral("%1 question %2?").arg(categoryName(category)).arg(k),
                                      {QStringLiteral("right"), QStringLiteral("wrong 1"),
                                       QStringLiteral("wrong 2"), QStringLiteral("wrong 3")},
                                      category};
    const QString path = QDir(folder).filePath(QStringLiteral("class quiz.pdg"));
    if (WriteQuestionFile(path, questions, DisplayFont{}) != WriteStatus::Ok)
        qFatal("cannot write the test quiz");
    return path;
}

// The program with a question file open and two names given, in the games
// menu, and one game's window brought in from it.
struct Run
{
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<Application> app;
    GameWindowFrame *game = nullptr;
    int quits = 0;

    explicit Run(int number)
    {
        app = std::make_unique<Application>(dir.path());
        app->state().prompts = &prompts;
        app->state().twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        app->StartWithGameFile(writeQuiz(dir.path()));
        fireTimer(&menu(), QStringLiteral("Timer1"));
        switch (number) {
        case gameNumber(GameKind::Millionaire):
            game = &app->millionaireWindow();
            break;
        case gameNumber(GameKind::Connections):
            game = &app->connectionsWindow();
            break;
        case gameNumber(GameKind::Races):
            game = &app->racesWindow();
            break;
        case gameNumber(GameKind::Snakes):
            game = &app->snakesWindow();
            break;
        default:
            game = &app->skyWindow();
            break;
        }
        game->quitApplication = [this] { ++quits; };
        menu().selectGame(GameKind(number));
        fireTimer(game, QStringLiteral("Timer1"));
    }

    MenuWindow &menu() { return app->menuWindow(); }

    QStringList runningTimers() const
    {
        QStringList names;
        for (QTimer *timer : game->findChildren<QTimer *>())
            if (timer->isActive())
                names << timer->objectName();
        return names;
    }
};

// Starts a game and takes it to where a timer of the game runs.
void startGame(Run &run, int game)
{
    GameWindowFrame &w = *run.game;
    w.startButton->click();
    if (game == gameNumber(GameKind::Connections)) {
        auto &connections = static_cast<ConnectionsWindow &>(w);
        connections.numberBox->setText(QStringLiteral("7"));
        connections.enterNumber();
    } else if (game == gameNumber(GameKind::Snakes)) {
        static_cast<SnakesWindow &>(w).throwButton->click();
    }
}

void addGames()
{
    QTest::addColumn<int>("game");
    QTest::newRow("Millionaire") << gameNumber(GameKind::Millionaire);
    QTest::newRow("Vuz Ivu'v aze Zazid") << gameNumber(GameKind::Sky);
    QTest::newRow("Connections") << gameNumber(GameKind::Connections);
    QTest::newRow("Snakes and Ladders") << gameNumber(GameKind::Snakes);
    QTest::newRow("At the races") << gameNumber(GameKind::Races);
}

// The panel stands centred across the client area, and every control that
// shows lies whole inside it.
void checkPanel(GameWindowFrame &game)
{
    QWidget *client = game.centralWidget();
    QWidget *panel = game.background;
    const int left = panel->x();
    const int right = client->width() - panel->x() - panel->width();
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(left).arg(right)));
    QVERIFY(panel->y() >= 0);
    for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden())
            continue;
        const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
        QVERIFY2(client->rect().contains(place), qPrintable(control->objectName()));
    }
}

} // namespace

class TestGameFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutes(); }
    void loadsAtTheMenusSize_data() { addGames(); }
    void loadsAtTheMenusSize();
    void leavingGoesThroughTheQuit_data() { addGames(); }
    void leavingGoesThroughTheQuit();
    void noTimerRunsOnceHidden_data() { addGames(); }
    void noTimerRunsOnceHidden();
    void keyboardReachesButtonsAndMenus_data() { addGames(); }
    void keyboardReachesButtonsAndMenus();
    void optionsWaitForTheEndOfAGame_data() { addGames(); }
    void optionsWaitForTheEndOfAGame();
    void escapeCancelsTheOptions_data() { addGames(); }
    void escapeCancelsTheOptions();
    void theFocusedButtonTakesSpaceAndEnter_data() { addGames(); }
    void theFocusedButtonTakesSpaceAndEnter();
    void oneNameForEachGame_data() { addGames(); }
    void oneNameForEachGame();
};

void TestGameFrame::loadsAtTheMenusSize()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    QVERIFY(w.isVisible());
    QVERIFY(!run.menu().isVisible());
    // Nothing moves or changes size between the menu and the game.
    QCOMPARE(w.centralWidget()->size(), run.menu().centralWidget()->size());
    QCOMPARE(w.centralWidget()->size(), twRect(0, 0, 18000, 13155).size());
    QCOMPARE(w.geometry(), run.menu().geometry());
    checkPanel(w);

    // Larger, the panel follows to the middle.
    w.resize(w.width() + 301, w.height() + 120);
    QCOMPARE(w.centralWidget()->width(), run.menu().centralWidget()->width() + 301);
    checkPanel(w);

    // And back to the menu, at the same place and size.
    w.resize(run.menu().size());
    w.menuButton->click();
    QVERIFY(run.menu().isVisible());
    QVERIFY(!w.isVisible());
    QCOMPARE(run.menu().geometry(), w.geometry());
}

void TestGameFrame::leavingGoesThroughTheQuit()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuExit")), w.exitAction);
    w.exitAction->trigger();
    QCOMPARE(run.quits, 1);

    // Closed during a game: the game ends first, through its end routine.
    QVERIFY(w.startButton->isEnabled());
    startGame(run, game);
    QVERIFY(w.stopButton->isVisible());
    QVERIFY(!run.runningTimers().isEmpty());
    QVERIFY(w.close());
    QCOMPARE(run.quits, 2);
    QVERIFY(w.stopButton->isHidden());
    QVERIFY(!w.startButton->isHidden());
    QVERIFY(w.optionsAction->isEnabled());
    QCOMPARE(run.runningTimers(), QStringList());
}

void TestGameFrame::noTimerRunsOnceHidden()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    startGame(run, game);
    QVERIFY(!run.runningTimers().isEmpty());
    w.hide();
    QCOMPARE(run.runningTimers(), QStringList());

    // Nor the start-up timer of a window left before it fired.
    run.menu().arriveFrom(&w);
    run.menu().selectGame(GameKind(game));
    QVERIFY(w.timer1->isActive());
    w.hide();
    QCOMPARE(run.runningTimers(), QStringList());
}

void TestGameFrame::keyboardReachesButtonsAndMenus()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // Tab goes round every button that can be pressed.
    QSet<QPushButton *> buttons;
    for (QPushButton *button : w.background->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled())
            buttons << button;
    QVERIFY(buttons.contains(w.startButton));
    QVERIFY(buttons.contains(w.menuButton));
    QSet<QPushButton *> reached;
    for (int i = 0; i < 40 && reached != buttons; ++i) {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(focus, Qt::Key_Tab);
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            reached << button;
    }
    QCOMPARE(reached, buttons);

    // The menu bar reads as before, with an Alt letter for each title.
    QStringList titles;
    for (QAction *title : w.menuBar()->actions())
        titles << title->text();
    const QString options = game == gameNumber(GameKind::Millionaire) || game == gameNumber(GameKind::Sky)
                                ? QStringLiteral("&Options")
                                : QStringLiteral("&Settings");
    QCOMPARE(titles, (QStringList{QStringLiteral("&File"), options, QStringLiteral("&View"),
                                  QStringLiteral("&Help")}));
    for (const char *name : {"mnuOpen", "mnuClose", "mnuMenu", "mnuExit", "mnuOptions"})
        QVERIFY2(w.findChild<QAction *>(QString::fromLatin1(name)), name);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(w.fileMenu->isVisible());
    w.fileMenu->hide();
}

void TestGameFrame::optionsWaitForTheEndOfAGame()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    w.startButton->click();
    QVERIFY(!w.optionsAction->isEnabled());
    run.prompts.log.clear();
    w.showOptions();
    QCOMPARE(run.prompts.log, QStringList());

    w.stopButton->click();
    w.showOptions();
    QCOMPARE(run.prompts.log.size(), 1);
    QVERIFY(run.prompts.log.first().startsWith(QLatin1String("modal: ")));
}

// Esc closes an options window as Cancel does: nothing it shows is kept or
// written, and a game that needs names goes back to the menu without them.
void TestGameFrame::escapeCancelsTheOptions()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    SharedState &state = run.app->state();
    const bool soundWas = state.settings.isSoundOn();
    const QString settingsFile = state.folders.settingsFile();
    QFile::remove(settingsFile);
    int closed = 0;
    run.prompts.onModal = [&](QWidget *window) {
        auto *options = qobject_cast<GameOptionsDialog *>(window);
        QVERIFY(options);
        fireTimer(options, QStringLiteral("Timer1"));
        options->soundBox->click();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QCOMPARE(options->result(), int(QDialog::Rejected));
        closed += options->isHidden() ? 1 : 0;
    };
    w.showOptions();
    QCOMPARE(closed, 1);
    QCOMPARE(state.settings.isSoundOn(), soundWas);
    QVERIFY(!QFile::exists(settingsFile));

    // From the menu, on a game of two sides without names: no game.
    if (game == gameNumber(GameKind::Millionaire) || game == gameNumber(GameKind::Sky))
        return;
    w.menuButton->click();
    state.twoPlayer.names = {};
    run.menu().selectGame(GameKind(game));
    fireTimer(&w, QStringLiteral("Timer1"));
    QCOMPARE(closed, 2);
    QVERIFY(state.twoPlayer.names[0].isEmpty());
    QVERIFY(run.menu().isVisible());
    QVERIFY(!w.isVisible());
}

// Space or Enter presses the button that has the focus, whatever the game
// would do with the key otherwise; a button that hides or is disabled with
// the focus leaves it to the panel, not to the next button, so the keys keep
// their meaning in the game (Enter does not leave it through Menu).
void TestGameFrame::theFocusedButtonTakesSpaceAndEnter()
{
    QFETCH(int, game);
    Run run(game);
    GameWindowFrame &w = *run.game;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto press = [&](Qt::Key key) { QTest::keyClick(focus() ? focus() : &w, key); };
    const auto tabTo = [&](QWidget *control) {
        for (int i = 0; i < 60 && focus() != control; ++i)
            press(Qt::Key_Tab);
        return focus() == control;
    };

    QCOMPARE(focus(), w.startButton);
    press(Qt::Key_Return);
    QVERIFY(w.startButton->isHidden() || !w.startButton->isEnabled()); // Snakes and Ladders disables it
    QVERIFY(w.stopButton->isVisible());
    QVERIFY(focus() != w.menuButton && focus() != w.stopButton);

    // Stop by Space, once Tab has brought the focus to it.
    QVERIFY(tabTo(w.stopButton));
    press(Qt::Key_Space);
    QVERIFY(w.stopButton->isHidden());
    QVERIFY(!w.startButton->isHidden() && w.startButton->isEnabled());
    QVERIFY(w.isVisible());

    // Menu by Enter.
    QVERIFY(tabTo(w.menuButton));
    press(Qt::Key_Return);
    QVERIFY(run.menu().isVisible());
    QVERIFY(!w.isVisible());
}

// Every place a user reads a game's name reads the same name: the games
// menu's button, its Options and Help items (with an Alt letter each), the
// game's window and its options window.
void TestGameFrame::oneNameForEachGame()
{
    QFETCH(int, game);
    Run run(game);
    const QString name = run.menu().selectButtons[static_cast<size_t>(game)]->text();
    QCOMPARE(run.game->windowTitle(), name);
    const auto itemFor = [&](QMenu *menu) -> QAction * {
        for (QAction *item : menu->actions())
            if (QString(item->text()).remove(QLatin1Char('&')) == name)
                return item;
        return nullptr;
    };
    for (QMenu *menu : {run.menu().optionsMenu, run.menu().helpMenu, run.game->helpMenu}) {
        QAction *item = itemFor(menu);
        QVERIFY2(item, qPrintable(menu->title() + QStringLiteral(": no item \"") + name + u'"'));
        QVERIFY2(item->text().count(QLatin1Char('&')) == 1, qPrintable(item->text()));
    }
    QString optionsTitle;
    run.prompts.onModal = [&](QWidget *window) {
        optionsTitle = window->windowTitle();
        static_cast<QDialog *>(window)->reject();
    };
    run.game->showOptions();
    QVERIFY2(optionsTitle.startsWith(name + u' '), qPrintable(optionsTitle));
}

QTEST_MAIN(TestGameFrame)
#include "test_gameframe.moc"
