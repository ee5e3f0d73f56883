// The games menu: opening and closing the question file, sound, help, the
// Editor button, the ways to the games, and the hand-over between windows.
#include "app/application.h"
#include "editor/quizeditorwindow.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakeswindow.h"
#include "mctest/mctestwindow.h"
#include "mctest/testeditorwindow.h"
#include "shell/dialogs.h"
#include "shell/gamepictures.h"
#include "shell/helppages.h"
#include "shell/menuwindow.h"
#include "shell/opengamefile.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/startwindow.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Writes a question file with the given number of questions in each category.
QString writeQuiz(const QString &folder, const QString &name, int easy, int medium, int difficult)
{
    QList<GameQuestion> questions;
    const std::array<std::pair<Category, int>, 3> counts{
        {{Category::Easy, easy}, {Category::Medium, medium}, {Category::Difficult, difficult}}};
    for (const auto &[category, count] : counts)
        for (int k = 1; k <= count; ++k)
            questions << GameQuestion{QStringLiteral("%1 question %2?").arg(categoryName(category)).arg(k),
                                      {QStringLiteral("right"), QStringLiteral("wrong 1"),
                                       QStringLiteral("wrong 2"), QStringLiteral("wrong 3")},
                                      category};
    const QString path = QDir(folder).filePath(name);
    DisplayFont font;
    font.name = QStringLiteral("Comic Sans MS");
    font.size = 20;
    if (WriteQuestionFile(path, questions, font) != WriteStatus::Ok)
        qFatal("cannot write the test quiz");
    return path;
}

// A stand-in for a window the menu leads to: it has the start-up timer that
// the menu starts, and counts its firings.
class Destination : public QWidget
{
public:
    explicit Destination(const QString &name)
    {
        setObjectName(name);
        timer1 = makeTimer(this, "Timer1", 20, [this] {
            timer1->stop();
            ++started;
        });
    }
    QTimer *timer1;
    int started = 0;
};

// Connected to the menu as the application connects its windows: the window
// starts its Timer1 and takes the menu's place, or is shown as a modal window.
void leadTo(MenuWindow &menu, int game, Destination *window)
{
    menu.connectGame(GameKind(game), [window](QWidget *from) {
        window->timer1->start();
        handOver(from, window);
    });
}

void leadToOptions(MenuWindow &menu, SharedState &state, int game, Destination *window)
{
    menu.connectOptions(GameKind(game), [&state, window] {
        window->timer1->start();
        state.prompts->showModal(window);
    });
}

struct Env
{
    QTemporaryDir dir;
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    ScriptedPrompts prompts;
    SharedState state{random, sound, clock};
    SharedDialogs dialogs{state};
    MenuWindow menu{state, dialogs};
    int quits = 0;

    Env()
    {
        state.prompts = &prompts;
        // An application folder without sounds, pictures or settings file.
        state.folders = AppFolders::under(dir.path());
        menu.quitApplication = [this] { ++quits; };
    }
    QString quiz(const QString &name, int easy = 5, int medium = 5, int difficult = 5)
    {
        return writeQuiz(dir.path(), name, easy, medium, difficult);
    }
    void open(const QString &answer)
    {
        prompts.fileAnswers = {answer};
        menu.openAction->trigger();
    }
};

QStringList itemTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openAndCloseTheFile();
    void openMessagesAndFailures_data();
    void openMessagesAndFailures();
    void secondFileClearsUsedMarks();
    void soundOnFlipsTheSettingOnly();
    void soundOnFollowsTheOptionsWindows();
    void helpItemsOpenTheirPages();
    void ctrlETogglesTheEditorButton();
    void waysOutAreDisabledUntilConnected();
    void gameWindowTakesTheMenusState();
    void picturesAndEsc();
    void optionsWindowsAreModal();
    void exitQuits();
    void panelStaysCentred_data();
    void panelStaysCentred();
    void looksAsLaidOut();
    void applicationStartsTheGamesHalf();
    void applicationLeadsToSnakesAndLadders();
    void inFullScreenEscLeavesItFirst();
    void enterClicksTheFocusedButton();
    void leftWindowsStopTheirTimers();
};

void TestMenu::openAndCloseTheFile()
{
    Env env;
    QVERIFY(!env.menu.closeAction->isEnabled());
    const QString first = env.quiz("first.pdg", 6, 5, 7);
    // Installed in a folder the user cannot write, the dialog starts in the
    // user's own copy of the samples.
    env.state.folders.documents =
        QDir::toNativeSeparators(env.dir.filePath(QStringLiteral("Documents/Pondera/")));

    env.open(first);
    QVERIFY(env.state.bank.isOpen());
    QCOMPARE(env.state.bank.path, first);
    QCOMPARE(env.state.bank.questionCount, 18);
    QVERIFY(env.menu.closeAction->isEnabled());
    QCOMPARE(env.prompts.log.first(), "open: Open|Pondera Files (*.pdg)|" + env.state.folders.documents);
    QVERIFY(env.prompts.messages.isEmpty());

    // A cancelled dialog keeps the file that was open.
    env.open(QString());
    QVERIFY(env.state.bank.isOpen());
    QCOMPARE(env.state.bank.path, first);
    QVERIFY(env.menu.closeAction->isEnabled());

    // Close: no file open and no count left for a game to start from; the
    // path and font stay as they were.
    env.menu.closeAction->trigger();
    QVERIFY(!env.state.gameFileOpen());
    QVERIFY(!env.menu.closeAction->isEnabled());
    QCOMPARE(env.state.bank.path, first);
    QCOMPARE(env.state.bank.easyCount(), 0);
    QCOMPARE(env.state.bank.font.name, QStringLiteral("Comic Sans MS"));

    // Close, then Open and Cancel: still no file open, and nothing to play.
    env.open(QString());
    QVERIFY(!env.state.gameFileOpen());
    QCOMPARE(env.state.bank.easyCount(), 0);
    QVERIFY(!env.menu.closeAction->isEnabled());

    // A file whose extension is in capitals opens like any other.
    const QString capitals = env.quiz("SECOND.PDG");
    env.open(capitals);
    QVERIFY(env.state.bank.isOpen());
    QCOMPARE(env.state.bank.path, capitals);
    QVERIFY(env.menu.closeAction->isEnabled());
}

void TestMenu::openMessagesAndFailures_data()
{
    QTest::addColumn<int>("easy");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("difficult");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("open");
    QTest::newRow("five of each: silent") << 5 << 5 << 5 << QString() << true;
    QTest::newRow("four easy: warned, still open") << 4 << 5 << 5 << messages::notEnoughQuestions << true;
    QTest::newRow("one of each: warned, still open") << 1 << 1 << 1 << messages::notEnoughQuestions << true;
    QTest::newRow("no difficult: not open") << 5 << 5 << 0 << messages::insufficientQuestions << false;
    QTest::newRow("no easy: not open") << 0 << 6 << 6 << messages::insufficientQuestions << false;
    QTest::newRow("empty file list: not open") << 0 << 0 << 0 << messages::insufficientQuestions << false;
    QTest::newRow("missing file") << -1 << 0 << 0 << messages::invalidFile << false;
}

void TestMenu::openMessagesAndFailures()
{
    QFETCH(int, easy);
    QFETCH(int, medium);
    QFETCH(int, difficult);
    QFETCH(QString, message);
    QFETCH(bool, open);
    Env env;
    // A good file is open first: a failed open must not leave it open.
    env.open(env.quiz("good.pdg"));
    const QString path =
        easy < 0 ? QDir(env.dir.path()).filePath("gone.pdg") : env.quiz("tried.pdg", easy, medium, difficult);
    env.open(path);
    QCOMPARE(env.prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(env.prompts.beeps, message.isEmpty() ? 0 : 1);
    QCOMPARE(env.state.bank.isOpen(), open);
    QCOMPARE(env.menu.closeAction->isEnabled(), open);
    QCOMPARE(env.state.bank.path, path);

    // Nothing of the menu fails with no file, or too few questions, open.
    env.menu.startTimer1();
    fireTimer(&env.menu, "Timer1");
    QCOMPARE(env.menu.closeAction->isEnabled(), open);
    env.menu.closeAction->trigger();
    env.menu.soundOnAction->trigger();
    QVERIFY(!env.state.bank.isOpen());
}

void TestMenu::secondFileClearsUsedMarks()
{
    Env env;
    env.open(env.quiz("one.pdg"));
    // Play of the first file marked some questions.
    env.state.usedMarks.used[2] = true;
    env.state.usedMarks.used[9] = true;
    env.state.usedMarks.counters = {1, 1, 0};
    env.open(env.quiz("two.pdg", 7, 7, 7));
    QCOMPARE(env.state.bank.questionCount, 21);
    QVERIFY(!env.state.usedMarks.isUsed(2));
    QVERIFY(!env.state.usedMarks.isUsed(9));
    QCOMPARE(env.state.usedMarks.counters, (std::array<int, 3>{0, 0, 0}));

    // A cancelled dialog keeps the marks of the file still open.
    env.state.usedMarks.used[4] = true;
    env.open(QString());
    QVERIFY(env.state.usedMarks.isUsed(4));
}

void TestMenu::soundOnFlipsTheSettingOnly()
{
    Env env;
    // Sound saved as off: the menu shows it once it has come.
    env.state.settings.soundOn = 0;
    QVERIFY(env.menu.soundOnAction->isCheckable());
    env.menu.arriveFrom(nullptr);
    QVERIFY(env.menu.timer1->isActive());
    fireTimer(&env.menu, "Timer1");
    QVERIFY(!env.menu.timer1->isActive());
    QVERIFY(!env.menu.soundOnAction->isChecked());

    env.menu.soundOnAction->trigger();
    QCOMPARE(env.state.settings.soundOn, qint16(-1));
    QVERIFY(env.menu.soundOnAction->isChecked());
    env.menu.soundOnAction->trigger();
    QCOMPARE(env.state.settings.soundOn, qint16(0));
    QVERIFY(!env.menu.soundOnAction->isChecked());
    // Until the program quits: nothing is written.
    QVERIFY(!QFile::exists(env.state.folders.settingsFile()));
    QVERIFY(env.sound.played.isEmpty());
}

// Sound switched off in Millionaire's options, shown from the menu: the mark
// follows at once, so the next "Sound On" does what the mark shows.
void TestMenu::soundOnFollowsTheOptionsWindows()
{
    QTemporaryDir dir;
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    fireTimer(&menu, "Timer1");
    QVERIFY(menu.soundOnAction->isChecked());
    prompts.onModal = [](QWidget *window) {
        auto *options = qobject_cast<MillOptionsDialog *>(window);
        QVERIFY(options);
        fireTimer(options, "Timer1");
        options->soundBox->setChecked(false);
        options->okButton->click();
    };
    menu.optionsActions[gameNumber(GameKind::Millionaire)]->trigger();
    QCOMPARE(prompts.log, QStringList{"modal: MillOptions"});
    QVERIFY(!app.state().settings.isSoundOn());
    QVERIFY(!menu.soundOnAction->isChecked());
    menu.soundOnAction->trigger();
    QVERIFY(app.state().settings.isSoundOn());
    QVERIFY(menu.soundOnAction->isChecked());

    // Whoever changes the setting, the Options menu shows it when it opens.
    app.state().settings.soundOn = 0;
    menu.optionsMenu->popup(menu.mapToGlobal(QPoint(10, 10)));
    QVERIFY(!menu.soundOnAction->isChecked());
    menu.optionsMenu->hide();
}

void TestMenu::helpItemsOpenTheirPages()
{
    Env env;
    QCOMPARE(itemTexts(env.menu.helpMenu),
             (QStringList{"&General", "-", "&Connections", "&Millionaire", "&At the races",
                          "&Snakes and Ladders", "&Vuz Ivu'v aze Zazid", "-", "About &Pondera"}));
    QStringList shownFirstLines;
    env.prompts.onModal = [&](QWidget *shown) {
        fireTimer(shown, "Timer1");
        shownFirstLines << static_cast<HelpWindowBase *>(shown)->picture1->lines().first();
    };
    for (int page = 0; page <= 6; ++page) {
        env.state.helpPage = 99;
        env.menu.helpActions[static_cast<size_t>(page)]->trigger();
        QCOMPARE(env.state.helpPage, page);
        QCOMPARE(shownFirstLines.last(), helpPageLines(HelpBook::Games, page).first());
    }
    QCOMPARE(env.prompts.log.count("modal: Help"), 7);
}

void TestMenu::ctrlETogglesTheEditorButton()
{
    Env env;
    int editorShown = 0;
    QWidget *from = nullptr;
    env.menu.connectEditor([&](QWidget *menu) {
        ++editorShown;
        from = menu;
    });
    env.menu.connectGame(GameKind::Millionaire, [](QWidget *) {});
    env.menu.show();
    QVERIFY(env.menu.editorButton->isHidden());

    env.menu.selectButtons[0]->setFocus();
    QTest::keyClick(env.menu.selectButtons[0], Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!env.menu.editorButton->isHidden());
    QCOMPARE(env.menu.focusWidget(), env.menu.editorButton);

    // While it shows, any key gives it the focus.
    env.menu.selectButtons[0]->setFocus();
    QTest::keyClick(env.menu.selectButtons[0], Qt::Key_X);
    QCOMPARE(env.menu.focusWidget(), env.menu.editorButton);

    // Ctrl-E again hides it; other keys then leave the focus alone.
    QTest::keyClick(env.menu.editorButton, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(env.menu.editorButton->isHidden());
    env.menu.selectButtons[0]->setFocus();
    QTest::keyClick(env.menu.selectButtons[0], Qt::Key_X);
    QCOMPARE(env.menu.focusWidget(), env.menu.selectButtons[0]);

    // "Editor" leads to the editor and hides itself for next time.
    QTest::keyClick(&env.menu, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!env.menu.editorButton->isHidden());
    QTest::mouseClick(env.menu.editorButton, Qt::LeftButton);
    QCOMPARE(editorShown, 1);
    QCOMPARE(from, &env.menu);
    QVERIFY(env.menu.editorButton->isHidden());
}

void TestMenu::waysOutAreDisabledUntilConnected()
{
    Env env;
    for (QPushButton *b : env.menu.selectButtons)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QAction *a : env.menu.optionsActions)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(!env.menu.testsAction->isEnabled());
    QVERIFY(!env.menu.editorButton->isEnabled());
    // What needs no other window works from the start.
    QVERIFY(env.menu.openAction->isEnabled());
    QVERIFY(env.menu.exitAction->isEnabled());
    QVERIFY(env.menu.soundOnAction->isEnabled());
    QVERIFY(env.menu.exitButton->isEnabled());

    // A disabled game does nothing, even through its picture or Esc.
    env.menu.show();
    QTest::mouseDClick(env.menu.gamePictures[3], Qt::LeftButton);
    QTest::keyClick(&env.menu, Qt::Key_Escape);
    QVERIFY(env.menu.isVisible());

    Destination tests("TestRunner");
    env.menu.connectTests([&tests](QWidget *from) {
        tests.timer1->start();
        handOver(from, &tests);
    });
    QVERIFY(env.menu.testsAction->isEnabled());
    env.menu.testsAction->trigger();
    QVERIFY(tests.isVisible());
    QVERIFY(tests.timer1->isActive());
    QVERIFY(!env.menu.isVisible());
}

void TestMenu::gameWindowTakesTheMenusState()
{
    Env env;
    std::array<std::unique_ptr<Destination>, 5> games;
    for (int i = 0; i < 5; ++i) {
        games[static_cast<size_t>(i)] = std::make_unique<Destination>(QStringLiteral("Game%1").arg(i));
        leadTo(env.menu, i, games[static_cast<size_t>(i)].get());
        QVERIFY(env.menu.selectButtons[static_cast<size_t>(i)]->isEnabled());
    }

    // Normal stays normal.
    env.menu.arriveFrom(nullptr);
    QTest::mouseClick(env.menu.selectButtons[gameNumber(GameKind::Connections)], Qt::LeftButton);
    Destination &connections = *games[gameNumber(GameKind::Connections)];
    QVERIFY(connections.isVisible());
    QVERIFY(!connections.isMaximized());
    QVERIFY(connections.timer1->isActive());
    QVERIFY(!env.menu.isVisible());

    // Back to the menu, maximised, and from it a maximised game.
    connections.showMaximized();
    env.menu.arriveFrom(&connections);
    QVERIFY(env.menu.isVisible());
    QVERIFY(env.menu.isMaximized());
    QVERIFY(!connections.isVisible());
    QVERIFY(env.menu.timer1->isActive());
    fireTimer(&env.menu, "Timer1");
    env.menu.selectButtons[gameNumber(GameKind::Millionaire)]->click();
    Destination &millionaire = *games[gameNumber(GameKind::Millionaire)];
    QVERIFY(millionaire.isMaximized());
    fireTimer(&millionaire, "Timer1");
    QCOMPARE(millionaire.started, 1);

    // A minimised menu leaves the game its own state.
    env.menu.arriveFrom(&millionaire);
    env.menu.showMinimized();
    Destination &races = *games[gameNumber(GameKind::Races)];
    env.menu.selectGame(GameKind::Races);
    QVERIFY(races.isVisible());
    QVERIFY(!races.isMinimized());
    QVERIFY(!races.isMaximized());
    races.hide();

    // The menu's Close follows a file that a game opened meanwhile.
    QVERIFY(!env.menu.closeAction->isEnabled());
    env.prompts.fileAnswers = {env.quiz("from a game.pdg")};
    QVERIFY(OpenGameFile(env.state, &millionaire));
    env.menu.arriveFrom(&millionaire);
    fireTimer(&env.menu, "Timer1");
    QVERIFY(env.menu.closeAction->isEnabled());
}

void TestMenu::picturesAndEsc()
{
    Env env;
    QList<int> chosen;
    for (int i = 0; i < 5; ++i)
        env.menu.connectGame(GameKind(i), [&chosen, i](QWidget *) { chosen << i; });
    env.menu.show();

    // A click on a picture gives its button the focus; a double-click plays.
    for (int i : {1, 3, 2, 0, 4}) {
        QTest::mouseClick(env.menu.gamePictures[static_cast<size_t>(i)], Qt::LeftButton);
        QCOMPARE(env.menu.focusWidget(), env.menu.selectButtons[static_cast<size_t>(i)]);
    }
    QVERIFY(chosen.isEmpty());
    QTest::mouseDClick(env.menu.gamePictures[gameNumber(GameKind::Races)], Qt::LeftButton);
    QCOMPARE(chosen, QList<int>{gameNumber(GameKind::Races)});

    // Esc starts Snakes and Ladders, wherever the focus is.
    chosen.clear();
    QTest::keyClick(env.menu.selectButtons[gameNumber(GameKind::Sky)], Qt::Key_Escape);
    QCOMPARE(chosen, QList<int>{gameNumber(GameKind::Snakes)});
}

void TestMenu::optionsWindowsAreModal()
{
    Env env;
    QCOMPARE(itemTexts(env.menu.optionsMenu),
             (QStringList{"&Connections", "&Millionaire", "&At the races", "&Snakes and Ladders",
                          "&Vuz Ivu'v aze Zazid", "-", "Sound On", "-", "&Language"}));
    std::array<std::unique_ptr<Destination>, 5> options;
    const char *names[5] = {"MillOptions", "BlockOptions", "RaceOptions", "SnakeOptions", "SkyOptions"};
    for (int i = 0; i < 5; ++i) {
        options[static_cast<size_t>(i)] = std::make_unique<Destination>(QString::fromLatin1(names[i]));
        leadToOptions(env.menu, env.state, i, options[static_cast<size_t>(i)].get());
    }
    env.prompts.onModal = [](QWidget *shown) { fireTimer(shown, "Timer1"); };
    // The items in menu order show Connections', Millionaire's, ... windows.
    for (QAction *item : env.menu.optionsMenu->actions())
        if (!item->isSeparator() && item != env.menu.soundOnAction)
            item->trigger();
    QCOMPARE(env.prompts.log, (QStringList{"modal: BlockOptions", "modal: MillOptions", "modal: RaceOptions",
                                           "modal: SnakeOptions", "modal: SkyOptions"}));
    for (const auto &window : options)
        QCOMPARE(window->started, 1);
}

void TestMenu::exitQuits()
{
    Env env;
    QCOMPARE(itemTexts(env.menu.fileMenu),
             (QStringList{"&Open", "&Close", "&Multiple-Choice Tests", "-", "&Exit"}));
    env.menu.exitAction->trigger();
    QCOMPARE(env.quits, 1);
    QTest::mouseClick(env.menu.exitButton, Qt::LeftButton);
    QCOMPARE(env.quits, 2);
    env.menu.show();
    env.menu.close();
    QCOMPARE(env.quits, 3);
}

void TestMenu::panelStaysCentred_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("panel");
    // top = half the height - 6570 twips, left = half the width - 9000 twips.
    QTest::newRow("as loaded") << twRect(0, 0, 18000, 13155).size() << QPoint(0, tw(8));
    QTest::newRow("larger") << QSize(1600, 1000) << QPoint(tw(12000 - 9000), tw(7500 - 6570));
    // A client smaller than the panel draws it at the scale that fits (2/3
    // here, the width's), and the same rule counts its twips at that scale.
    QTest::newRow("smaller") << QSize(800, 600)
                             << QPoint(qRound(400 - 9000 / 15.0 * 2 / 3), qRound(300 - 6570 / 15.0 * 2 / 3));
    QTest::newRow("odd sizes") << QSize(1201, 901) << QPoint(tw(9008 - 9000), tw(6758 - 6570));
}

void TestMenu::panelStaysCentred()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, panel);
    Env env;
    env.menu.show();
    env.menu.resize(client.width(), client.height() + env.menu.menuBar()->sizeHint().height());
    QCOMPARE(env.menu.centralWidget()->size(), client);
    QCOMPARE(env.menu.backGround->pos(), panel);
}

void TestMenu::looksAsLaidOut()
{
    Env env;
    MenuWindow &m = env.menu;
    QCOMPARE(m.objectName(), QStringLiteral("Menu"));
    QCOMPARE(m.windowTitle(), QStringLiteral("Pondera"));
    QCOMPARE(m.centralWidget()->size(), twRect(0, 0, 18000, 13155).size());
    QCOMPARE(m.backGround->size(), twRect(0, 0, 17685, 12255).size());
    QCOMPARE(m.backGround->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(m.centralWidget()->palette().color(QPalette::Window), QColor(192, 255, 255));

    QCOMPARE(m.titleLabel->text(), QStringLiteral("PONDERA"));
    QCOMPARE(m.titleLabel->geometry(), twRect(0, 120, 17655, 1815));
    QCOMPARE(m.titleLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(m.titleLabel->font().pointSizeF(), 72.0);
    QVERIFY(m.titleLabel->font().bold());

    struct Game
    {
        int number;
        GameKind kind;
        QString title;
        QRect picture;
        QRect button;
    };
    const QList<Game> games = {
        {1, GameKind::Connections, "Connections", twRect(1440, 2280, 4335, 3875),
         twRect(1440, 6240, 4335, 615)},
        {3, GameKind::Snakes, "Snakes and Ladders", twRect(6840, 2280, 4335, 3875),
         twRect(6840, 6240, 4335, 615)},
        {2, GameKind::Races, "At the races", twRect(12120, 2280, 4335, 3875), twRect(12120, 6240, 4335, 615)},
        {0, GameKind::Millionaire, "Millionaire", twRect(1440, 7200, 4335, 3755),
         twRect(1440, 11040, 4335, 615)},
        {4, GameKind::Sky, "Vuz Ivu'v aze Zazid", twRect(6840, 7200, 4335, 3755),
         twRect(6840, 11040, 4335, 615)},
    };
    for (const Game &g : games) {
        auto *picture = m.findChild<QLabel *>(QStringLiteral("GamePicture(%1)").arg(g.number));
        auto *button = m.findChild<QPushButton *>(QStringLiteral("SelectGame(%1)").arg(g.number));
        QVERIFY(picture && button);
        // The numbers in the control names are the games' own numbers, and
        // each picture shows its own game.
        QCOMPARE(gameNumber(g.kind), g.number);
        QCOMPARE(m.selectButtons[static_cast<size_t>(g.number)], button);
        QCOMPARE(m.gamePictures[static_cast<size_t>(g.number)], picture);
        QCOMPARE(static_cast<GamePictureLabel *>(picture)->game(), g.kind);
        QCOMPARE(picture->geometry(), g.picture);
        QCOMPARE(picture->grab().size(), g.picture.size());
        QCOMPARE(button->geometry(), g.button);
        QCOMPARE(button->text(), g.title);
        QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(button->font().pointSizeF(), 18.0);
    }
    // The five pictures are five different pictures.
    QList<QImage> images;
    for (QLabel *picture : m.gamePictures)
        images << picture->grab().toImage().scaled(40, 40);
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            QVERIFY(images[a] != images[b]);

    QCOMPARE(m.editorButton->geometry(), twRect(13680, 7560, 1575, 615));
    QCOMPARE(m.editorButton->text(), QStringLiteral("Editor"));
    QCOMPARE(m.exitButton->geometry(), twRect(13680, 8760, 1575, 615));
    QCOMPARE(m.exitButton->text(), QStringLiteral("Exit"));
    QCOMPARE(m.exitButton->font().pointSizeF(), 15.75);
    QCOMPARE(m.editorButton->font().pointSizeF(), 15.75);

    QStringList titles;
    for (QAction *a : m.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Options", "&Help"}));
    QVERIFY(m.soundOnAction->isChecked());
    QCOMPARE(m.timer1->interval(), 20);
    QVERIFY(!m.timer1->isActive());
}

// The start window's "Pondera Games" and the command line both lead to the menu.
void TestMenu::applicationStartsTheGamesHalf()
{
    QTemporaryDir dir;
    const QString quiz = writeQuiz(dir.path(), "class quiz.pdg", 5, 6, 7);
    {
        Application app(dir.path());
        ScriptedPrompts prompts;
        app.state().prompts = &prompts;
        StartWindow &start = app.startWindow();
        start.show();
        start.chooseHyperLabel(0);
        fireTimer(&start, "Timer2");
        MenuWindow &menu = app.menuWindow();
        QVERIFY(menu.isVisible());
        QVERIFY(!start.isVisible());
        QVERIFY(menu.timer1->isActive());
        QVERIFY(!app.state().bank.isOpen());
    }
    {
        Application app(dir.path());
        ScriptedPrompts prompts;
        app.state().prompts = &prompts;
        app.StartWithGameFile(quiz);
        QVERIFY(app.menuWindow().isVisible());
        QVERIFY(app.state().bank.isOpen());
        QCOMPARE(app.state().bank.questionCount, 18);
        QVERIFY(app.menuWindow().closeAction->isEnabled());
        QVERIFY(prompts.messages.isEmpty());
    }
    {
        // A file that cannot be opened: the usual message, and no file open.
        Application app(dir.path());
        ScriptedPrompts prompts;
        app.state().prompts = &prompts;
        app.StartWithGameFile(QDir(dir.path()).filePath("missing.pdg"));
        QVERIFY(app.menuWindow().isVisible());
        QCOMPARE(prompts.messages, QStringList{messages::invalidFile});
        QVERIFY(!app.state().bank.isOpen());
        QVERIFY(!app.menuWindow().closeAction->isEnabled());
    }
}

// Snakes and Ladders: its button, picture and Options item lead to its
// windows; Esc on the menu starts it; Menu in the game comes back.
void TestMenu::applicationLeadsToSnakesAndLadders()
{
    QTemporaryDir dir;
    const QString quiz = writeQuiz(dir.path(), "class quiz.pdg", 5, 6, 7);
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    app.state().twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    app.StartWithGameFile(quiz);
    MenuWindow &menu = app.menuWindow();
    QVERIFY(menu.selectButtons[gameNumber(GameKind::Snakes)]->isEnabled());
    QVERIFY(menu.optionsActions[gameNumber(GameKind::Snakes)]->isEnabled());

    menu.optionsActions[gameNumber(GameKind::Snakes)]->trigger();
    QCOMPARE(prompts.log.last(), QStringLiteral("modal: SnakeOptions"));

    QTest::keyClick(&menu, Qt::Key_Escape);
    SnakesWindow &game = app.snakesWindow();
    QVERIFY(game.isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(game.timer1->isActive());
    fireTimer(&game, QStringLiteral("Timer1"));
    QVERIFY(game.startButton->isEnabled());

    game.menuButton->click();
    QVERIFY(menu.isVisible());
    QVERIFY(!game.isVisible());
}

// In full screen, Esc on the games menu leaves full screen (and starts no
// game); on the menu as a window it starts Snakes and Ladders, as before. A
// game chosen from the menu in full screen covers the screen whole.
void TestMenu::inFullScreenEscLeavesItFirst()
{
    QTemporaryDir dir;
    const QString quiz = writeQuiz(dir.path(), "class quiz.pdg", 5, 6, 7);
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    app.state().view.file = QDir(dir.path()).filePath(QStringLiteral("view.conf"));
    app.state().view.fullScreen = false;
    app.state().twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    app.StartWithGameFile(quiz);
    MenuWindow &menu = app.menuWindow();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    auto *fullScreen = menu.findChild<QAction *>(QStringLiteral("FullScreen"));
    QVERIFY(fullScreen);

    fullScreen->trigger();
    QVERIFY(menu.isFullScreen());
    QTest::keyClick(menu.windowHandle(), Qt::Key_Escape);
    QVERIFY(!menu.isFullScreen());
    QVERIFY(menu.isVisible());
    QVERIFY(!app.snakesWindow().isVisible());

    fullScreen->trigger();
    menu.selectGame(GameKind::Millionaire);
    MillionaireWindow &game = app.millionaireWindow();
    QVERIFY(game.isFullScreen());
    QTRY_COMPARE(game.geometry(), game.screen()->geometry());
    game.menuButton->click();
    QVERIFY(menu.isFullScreen());
    fullScreen->trigger();

    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(app.snakesWindow().isVisible());
    QVERIFY(!menu.isVisible());
}

// Enter on a push button that has the focus clicks it, as Space does: the
// games menu's and the runner's "Editor" after Ctrl-E, and the buttons of a
// dialog (not its other button).
void TestMenu::enterClicksTheFocusedButton()
{
    QTemporaryDir dir;
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;

    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    fireTimer(&menu, "Timer1");
    QTest::keyClick(&menu, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!menu.editorButton->isHidden());
    QTest::keyClick(menu.editorButton, Qt::Key_Return);
    QVERIFY(app.quizEditor().isVisible());
    QVERIFY(!menu.isVisible());

    McTestWindow &runner = app.mcTestWindow();
    runner.arriveFrom(&app.quizEditor());
    fireTimer(&runner, "Timer1");
    QTest::keyClick(&runner, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!runner.editorButton->isHidden());
    runner.editorButton->setFocus();
    QTest::keyClick(runner.editorButton, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(app.testEditor().isVisible());
    QVERIFY(!runner.isVisible());

    // Millionaire's options: Enter on Cancel cancels, Enter on OK keeps
    // what was chosen.
    bool okFirst = false;
    prompts.onModal = [&](QWidget *window) {
        auto *options = qobject_cast<MillOptionsDialog *>(window);
        QVERIFY(options);
        fireTimer(options, "Timer1");
        options->soundBox->setChecked(false);
        QPushButton *button = okFirst ? options->okButton : options->cancelButton;
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    };
    QVERIFY(app.state().settings.isSoundOn());
    menu.optionsActions[gameNumber(GameKind::Millionaire)]->trigger();
    QVERIFY(app.state().settings.isSoundOn());
    okFirst = true;
    menu.optionsActions[gameNumber(GameKind::Millionaire)]->trigger();
    QVERIFY(!app.state().settings.isSoundOn());

    // Enter on a button with Ctrl held is no click.
    menu.arriveFrom(nullptr);
    QTest::keyClick(&menu, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!menu.editorButton->isHidden());
    QTest::keyClick(menu.editorButton, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(menu.isVisible());
}

// A window that is left stops its timers: a choice on the start window
// within half a second of its opening brings no tip over the next window,
// and the test editor's start-up choice (Timer2) and options (Timer3) never
// come up over the runner once "Back to Tests" has left it.
void TestMenu::leftWindowsStopTheirTimers()
{
    QTemporaryDir dir;
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    app.state().settings.tipHidden = 0;

    StartWindow &start = app.startWindow();
    start.show();
    start.timer1->start();
    start.chooseHyperLabel(1);
    fireTimer(&start, "Timer2");
    QVERIFY(app.mcTestWindow().isVisible());
    QVERIFY(!start.timer1->isActive());
    QVERIFY(!start.timer2->isActive());

    McTestWindow &runner = app.mcTestWindow();
    TestEditorWindow &editor = app.testEditor();
    editor.arriveFrom(&runner);
    QVERIFY(editor.timer2->isActive());
    editor.backAction->trigger();
    QVERIFY(runner.isVisible());
    QVERIFY(!editor.timer2->isActive());

    editor.arriveFrom(&runner);
    fireTimer(&editor, "Timer1");
    editor.timer2->stop();
    editor.newAction->trigger();
    QVERIFY(editor.timer3->isActive());
    editor.backAction->trigger();
    QVERIFY(runner.isVisible());
    QVERIFY(!editor.timer3->isActive());
    QVERIFY(!editor.timer2->isActive());
    QVERIFY(prompts.log.filter(QStringLiteral("modal:")).isEmpty());
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
