/*
 * Application owns the shared program state and every window and dialog, and builds each one only
 * when it is first asked for. Each accessor also wires the new window's navigation callbacks to
 * the other accessors, so windows reach each other only through this class. RunStartup and the
 * StartWith functions choose the first window shown. The live test and class game panels come from
 * factory functions looked up by name in a separately loaded module; if the module fails to load,
 * a message is shown and the accessor returns null. OfferLiveResume goes through the journals of
 * live tests left open and asks what to do with each.
 */
#include "app/application.h"

#include "classgame/classgamepanel.h"
#include "editor/quizeditorwindow.h"
#include "games/connections/blockoptions.h"
#include "games/connections/connectionswindow.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "games/races/raceoptions.h"
#include "games/races/raceswindow.h"
#include "games/sky/skyoptions.h"
#include "games/sky/skywindow.h"
#include "games/snakes/snakeoptions.h"
#include "games/snakes/snakeswindow.h"
#include "mctest/livejournal.h"
#include "mctest/livetest.h"
#include "mctest/livetestpanel.h"
#include "mctest/mctestwindow.h"
#include "mctest/testeditorwindow.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/qtsoundplayer.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "shell/tipbox.h"
#include "shell/viewmenu.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QTextStream>
#include <QTimer>

namespace {
// The sound player needs the Sounds folder before the shared state exists.
QtSoundPlayer *makeSoundPlayer(const QString &applicationFolder)
{
    return new QtSoundPlayer(AppFolders::under(applicationFolder).sounds, applicationFolder);
}
} // namespace

// m_state takes *m_sound by reference, so m_sound must be declared before m_state in the class;
// otherwise m_state would receive a player that has not been constructed yet.
Application::Application(const QString &applicationFolder)
    : m_sound(makeSoundPlayer(applicationFolder)), m_state(m_random, *m_sound, m_clock),
      m_applicationFolder(applicationFolder)
{
    // Set first, because windows built later show their prompts through m_state.prompts.
    m_state.prompts = &m_prompts;
    // Quitting while pupils are still answering asks what becomes of their
    // attempts, as closing the live test window does; Cancel keeps it all running.
    m_state.quitGuard = [this] {
        // Returning true lets the program quit. closeTest is asked only when a live window exists
        // and a test in it is live; its answer decides, so choosing Cancel there stops the quit.
        return !m_liveTestWindow || !m_liveTestWindow->isLive() || m_liveTestWindow->closeTest();
    };
    // These program-wide settings are installed here, before any window exists, because every
    // window is built later by the accessors below.
    registerFontSubstitutes();
    installProgramStyle();
    installEnterClicksButtons();
    installFocusRing();
    installTextFitting();
    // The icon is drawn once the first window is up: it need not hold it back.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(appIcon()); });
    // Runs last, once prompts, style and text fitting are in place.
    PrepareStartup(m_state, applicationFolder);
}

Application::~Application() = default;

// Like each accessor below, this creates the object on its first call and returns the same object
// afterwards; the unique_ptr keeps it alive until the Application is destroyed.
TipBoxDialog &Application::tipBox()
{
    if (!m_tipBox)
        m_tipBox = std::make_unique<TipBoxDialog>(m_state);
    return *m_tipBox;
}

SharedDialogs &Application::dialogs()
{
    if (!m_dialogs)
        m_dialogs = std::make_unique<SharedDialogs>(m_state);
    return *m_dialogs;
}

MenuWindow &Application::menuWindow()
{
    if (!m_menuWindow) {
        // dialogs() builds the shared dialogs first if they do not exist yet, so they are ready
        // before the menu window's constructor uses them.
        m_menuWindow = std::make_unique<MenuWindow>(m_state, dialogs());
        // Esc leaves full screen first; on the menu as a window it starts
        // Snakes and Ladders.
        addViewMenu(m_menuWindow.get(), m_state);
        // Every game button follows the same order: fetch the game's window (building it on first
        // use), start its timer, then hand over from the menu window.
        m_menuWindow->connectGame(GameKind::Millionaire, [this](QWidget *menu) {
            MillionaireWindow &game = millionaireWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        // Each options dialog is prepared against the menu window and then shown modally through
        // the shared prompts.
        m_menuWindow->connectOptions(GameKind::Millionaire, [this] {
            millOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&millOptions());
        });
        m_menuWindow->connectGame(GameKind::Races, [this](QWidget *menu) {
            RacesWindow &game = racesWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        m_menuWindow->connectOptions(GameKind::Races, [this] {
            raceOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&raceOptions());
        });
        m_menuWindow->connectGame(GameKind::Connections, [this](QWidget *menu) {
            ConnectionsWindow &game = connectionsWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        m_menuWindow->connectOptions(GameKind::Connections, [this] {
            blockOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&blockOptions());
        });
        m_menuWindow->connectGame(GameKind::Sky, [this](QWidget *menu) {
            SkyWindow &game = skyWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        m_menuWindow->connectOptions(GameKind::Sky, [this] {
            skyOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&skyOptions());
        });
        // The test runner is not handed over like the games are; it arrives from the menu itself.
        m_menuWindow->connectTests([this](QWidget *menu) { mcTestWindow().arriveFrom(menu); });
        m_menuWindow->connectEditor([this](QWidget *menu) {
            QuizEditorWindow &editor = quizEditor();
            editor.startTimer1();
            handOver(menu, &editor);
        });
        m_menuWindow->connectGame(GameKind::Snakes, [this](QWidget *menu) {
            SnakesWindow &game = snakesWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        m_menuWindow->connectOptions(GameKind::Snakes, [this] {
            snakeOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&snakeOptions());
        });
    }
    // Calls after the first skip the wiring above, so each callback is connected only once.
    return *m_menuWindow;
}

McTestWindow &Application::mcTestWindow()
{
    if (!m_mcTestWindow) {
        m_mcTestWindow = std::make_unique<McTestWindow>(m_state, dialogs());
        addViewMenu(m_mcTestWindow.get(), m_state);
        m_mcTestWindow->connectGames([this](QWidget *runner) { menuWindow().arriveFrom(runner); });
        m_mcTestWindow->connectEditor([this](QWidget *runner) { testEditor().arriveFrom(runner); });
        // liveTestWindow returns null when the module cannot be loaded; it has already shown a
        // message, so nothing more is done here.
        m_mcTestWindow->connectLiveTest([this](McTestWindow *runner) {
            if (LiveTestPanel *live = liveTestWindow())
                live->open(runner->attempt(), 0, runner);
        });
    }
    return *m_mcTestWindow;
}

StartWindow &Application::startWindow()
{
    if (!m_startWindow) {
        // The start window shares the single tip box with the rest of the program.
        m_startWindow = std::make_unique<StartWindow>(m_state, tipBox());
        m_startWindow->showGames = [this](QWidget *start) { menuWindow().arriveFrom(start); };
        m_startWindow->showTests = [this](QWidget *start) { mcTestWindow().arriveFrom(start); };
    }
    return *m_startWindow;
}

MillOptionsDialog &Application::millOptions()
{
    if (!m_millOptions)
        m_millOptions = std::make_unique<MillOptionsDialog>(m_state);
    return *m_millOptions;
}

MillionaireWindow &Application::millionaireWindow()
{
    if (!m_millionaireWindow) {
        m_millionaireWindow = std::make_unique<MillionaireWindow>(m_state, dialogs(), millOptions());
        m_millionaireWindow->showMenu = [this](QWidget *game) { menuWindow().arriveFrom(game); };
        // Port 0 here; only StartWithClassGame passes a port given at start.
        m_millionaireWindow->offerPlayWithClass(
            [this] { playWithClass(*m_millionaireWindow, m_millionaireWindow->answerArea, 0); });
        // While the class plays, the audience's survey is the class's votes.
        m_millionaireWindow->game().classAudience = [this]() -> std::optional<SurveyShares> {
            // m_classGame may never have been made, so it is checked before any use; with no class
            // playing, the game falls back to its own survey.
            if (m_classGame && m_classGame->isOpen())
                return m_classGame->surveyShares();
            return std::nullopt;
        };
        addViewMenu(m_millionaireWindow.get(), m_state);
        // The view menu is added before the window is centred, as in the other game windows.
        centreOnScreen(m_millionaireWindow.get());
    }
    return *m_millionaireWindow;
}

SnakeOptionsDialog &Application::snakeOptions()
{
    if (!m_snakeOptions)
        m_snakeOptions = std::make_unique<SnakeOptionsDialog>(m_state);
    return *m_snakeOptions;
}

SnakesWindow &Application::snakesWindow()
{
    if (!m_snakesWindow) {
        m_snakesWindow = std::make_unique<SnakesWindow>(m_state, dialogs(), snakeOptions());
        m_snakesWindow->showMenu = [this](QWidget *game) { menuWindow().arriveFrom(game); };
        addViewMenu(m_snakesWindow.get(), m_state);
        centreOnScreen(m_snakesWindow.get());
    }
    return *m_snakesWindow;
}

BlockOptionsDialog &Application::blockOptions()
{
    if (!m_blockOptions)
        m_blockOptions = std::make_unique<BlockOptionsDialog>(m_state);
    return *m_blockOptions;
}

ConnectionsWindow &Application::connectionsWindow()
{
    if (!m_connectionsWindow) {
        // Each game window receives its own options dialog, built first through its accessor if
        // needed.
        m_connectionsWindow = std::make_unique<ConnectionsWindow>(m_state, dialogs(), blockOptions());
        m_connectionsWindow->showMenu = [this](QWidget *game) { menuWindow().arriveFrom(game); };
        addViewMenu(m_connectionsWindow.get(), m_state);
        centreOnScreen(m_connectionsWindow.get());
    }
    return *m_connectionsWindow;
}

SkyOptionsDialog &Application::skyOptions()
{
    if (!m_skyOptions)
        m_skyOptions = std::make_unique<SkyOptionsDialog>(m_state);
    return *m_skyOptions;
}

SkyWindow &Application::skyWindow()
{
    if (!m_skyWindow) {
        m_skyWindow = std::make_unique<SkyWindow>(m_state, dialogs(), skyOptions());
        m_skyWindow->showMenu = [this](QWidget *game) { menuWindow().arriveFrom(game); };
        m_skyWindow->offerPlayWithClass([this] { playWithClass(*m_skyWindow, m_skyWindow->answerArea, 0); });
        addViewMenu(m_skyWindow.get(), m_state);
        centreOnScreen(m_skyWindow.get());
    }
    return *m_skyWindow;
}

QuizEditorWindow &Application::quizEditor()
{
    if (!m_quizEditor) {
        m_quizEditor = std::make_unique<QuizEditorWindow>(m_state, dialogs());
        m_quizEditor->connectGames([this](QWidget *editor) { menuWindow().arriveFrom(editor); });
        centreOnScreen(m_quizEditor.get());
    }
    return *m_quizEditor;
}

void Application::StartWithGameFile(const QString &path)
{
    MenuWindow &menu = menuWindow();
    // A null source means no earlier window is handed over from; the path is made absolute before
    // the menu opens it.
    menu.arriveFrom(nullptr);
    menu.openFileAt(QFileInfo(path).absoluteFilePath());
}

void Application::StartWithTestFile(const QString &path)
{
    // The runner opens the file itself and reports any error in it.
    mcTestWindow().arriveFrom(nullptr, QFileInfo(path).absoluteFilePath());
}

void Application::StartWithLiveTest(const QString &path, int port)
{
    // The file is loaded twice: once by the runner, to show it, and once into a separate
    // TestAttempt, using the bank's font, for the live panel.
    const QString file = QFileInfo(path).absoluteFilePath();
    StartWithTestFile(file);
    TestAttempt loaded;
    loaded.LoadTest(file, m_random, m_state.bank.font);
    // A file that cannot be read at all is reported by the runner.
    if (loaded.isLoaded())
        if (LiveTestPanel *live = liveTestWindow()) {
            // A terminal, or a script, that started the live test learns
            // where the pupils go as the window shows it, and each new code.
            live->setJoinShown([](const QString &address, const QString &code) {
                // Address first, then code, one per line, flushed so that a reading script sees
                // each pair at once.
                QTextStream out(stdout);
                out << address << '\n' << code << '\n';
                out.flush();
            });
            // The runner window is passed to the panel along with the loaded attempt and the
            // requested port.
            live->open(loaded, port, &mcTestWindow());
        }
}

void Application::StartWithClassGame(const QString &path, GameKind game, int port)
{
    StartWithGameFile(path);
    // A file that cannot be opened is reported by the games menu.
    if (!m_state.gameFileOpen())
        return;
    menuWindow().selectGame(game);
    // Sky uses its own window; every other game kind is played with the class in the Millionaire
    // window.
    if (game == GameKind::Sky)
        playWithClass(skyWindow(), skyWindow().answerArea, port);
    else
        playWithClass(millionaireWindow(), millionaireWindow().answerArea, port);
}

void Application::playWithClass(GameWindowFrame &game, AnswerArea *area, int port)
{
    // A null panel means classGame has already shown why, so this returns without saying more.
    ClassGamePanel *panel = classGame();
    if (!panel)
        return;
    // A terminal, or a script, that started the class game learns where the
    // pupils go, and each new code.
    panel->setJoinShown([](const QString &address, const QString &code) {
        QTextStream out(stdout);
        out << address << '\n' << code << '\n';
        out.flush();
    });
    panel->open(&game, area, port);
}

ClassGamePanel *Application::classGame()
{
    // The factory is kept after the first successful lookup. While it stays null, each call tries
    // again and shows the message again.
    if (m_classGame)
        return m_classGame.get();
    if (!m_makeClassGame) {
        // The resolved address is cast to the factory type, so the module must export this name
        // with exactly that signature.
        if (const auto make = reinterpret_cast<MakeClassGamePanel>(resolveInLiveModule(kMakeClassGamePanel)))
            m_makeClassGame = make;
    }
    if (m_makeClassGame)
        m_classGame.reset(m_makeClassGame(m_state));
    if (!m_classGame)
        m_state.prompts->message(
            nullptr, QCoreApplication::translate("Application", "The class game cannot be opened: a part of "
                                                                "Pondera is missing or damaged (%1).")
                         .arg(m_liveModule.errorString()));
    return m_classGame.get();
}

QFunctionPointer Application::resolveInLiveModule(const char *name)
{
    // Every symbol is bound as it loads, so that a module that does not fit
    // this program fails here, not in the middle of a class's game.
    if (m_liveModule.fileName().isEmpty()) {
        // The file name is set only once, on the first lookup. resolve loads the library on
        // demand, and QLibrary adds the platform's library suffix to the bare name.
        m_liveModule.setFileName(QDir(m_applicationFolder).filePath(QStringLiteral("pondera_live")));
        m_liveModule.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    return m_liveModule.resolve(name);
}

bool Application::OfferLiveResume()
{
    // Each live test left open is asked about in turn, the oldest first. Only
    // one live test runs at a time: the one taken up ends the questions, and
    // those after it wait for the next start. A journal that a running
    // Pondera is writing belongs to that Pondera and is not asked about.
    for (const QString &path : liveJournals(m_state.folders.data)) {
        // A null claim means the journal could not be claimed, so it is skipped. Moving the claim
        // into the journal keeps the lock held for as long as the contents, or copies of them,
        // live.
        std::shared_ptr<QLockFile> claim = claimJournal(path);
        if (!claim)
            continue;
        JournalContents journal = ReadJournalFile(path);
        journal.claim = std::move(claim);
        // The first test taken up ends the loop with true; a journal answered No or Cancel lets
        // the loop go on to the next one.
        if (offerLiveResume(journal))
            return true;
    }
    return false;
}

bool Application::offerLiveResume(const JournalContents &journal)
{
    // A live test that nobody joined has nothing to keep.
    if (journal.valid && journal.pupils.isEmpty()) {
        // Only a journal that reads as valid and has no pupils is deleted; an invalid one goes on
        // to be kept aside below.
        QFile::remove(journal.path);
        return false;
    }
    TestAttempt loaded;
    // An invalid journal, or one with no test path, leaves the attempt unloaded, so the check
    // below is null.
    if (journal.valid && !journal.testPath.isEmpty())
        loaded.LoadTest(journal.testPath, m_random, m_state.bank.font);
    // The pupils answered in the order the journal keeps; a test that no
    // longer fits it cannot be taken up.
    std::unique_ptr<LiveTest> check =
        loaded.isLoaded() ? LiveTest::resume(journal, loaded, m_clock, QString()) : nullptr;
    // The aside name is the journal path, a dot, and the current local time as yyyyMMdd-HHmmss, so
    // each kept journal gets its own name.
    if (!check) {
        // Kept aside, never deleted: it is the only record of those answers.
        const QString aside = journal.path + QStringLiteral(".") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QFile::rename(journal.path, aside);
        // Only a valid journal gets a message; one that cannot be read is renamed without a word.
        if (journal.valid)
            m_state.prompts->message(
                nullptr,
                QCoreApplication::translate("Application", "A live test was left open, but its test file "
                                                           "has changed or cannot be read. Its journal "
                                                           "is kept as:\n") +
                    aside);
        return false;
    }
    // This count picks which of the two sentences below is used: 1 gives the singular one, any
    // other count the plural one with the number filled in.
    const int open = journal.unfinishedCount();
    // Two whole sentences, as the number changes more than one word in some languages.
    QString text =
        open == 1
            ? QCoreApplication::translate(
                  "Application",
                  "The live test of \"%1\" was left open when Pondera stopped; 1 pupil had not finished.\n")
                  .arg(loaded.test.name)
            : QCoreApplication::translate("Application", "The live test of \"%1\" was left open when Pondera "
                                                         "stopped; %2 pupils had not finished.\n")
                  .arg(loaded.test.name, QString::number(open));
    // Several tests left open are told apart by when they began.
    if (const QDateTime start = liveJournalStart(journal.path); start.isValid()) {
        // The start time is shown in local time, in the system locale's long date and short time
        // formats.
        const QDateTime local = start.toLocalTime();
        const QLocale locale = QLocale::system();
        text += QCoreApplication::translate("Application", "It began on %1 at %2.\n")
                    .arg(locale.toString(local.date(), QLocale::LongFormat),
                         locale.toString(local.time(), QLocale::ShortFormat));
    }
    text += QCoreApplication::translate("Application",
                                        "\nYes: take it up again (the pupils reconnect and go on).\n"
                                        "No: record their answers as they stand.\n"
                                        "Cancel: decide at the next start.");
    switch (m_state.prompts->askYesNoCancel(nullptr, text)) {
    case PromptAnswer::Yes:
        // The runner opens the test file before the live panel resumes; the result of resume
        // becomes this function's result.
        StartWithTestFile(journal.testPath);
        if (LiveTestPanel *live = liveTestWindow())
            return live->resume(journal, loaded, &mcTestWindow());
        return false;
    case PromptAnswer::No: {
        // Unlike the check above, this resume is given the journal's own path. It is then stopped,
        // the unfinished attempts are recorded, and it is closed, in that order; false is returned
        // so the next journal is still asked about.
        std::unique_ptr<LiveTest> live = LiveTest::resume(journal, loaded, m_clock, journal.path);
        if (!live)
            return false;
        live->stop();
        live->recordUnfinished();
        live->close();
        return false;
    }
    case PromptAnswer::Cancel:
        // Nothing is touched, so the same journal is found and asked about again at the next
        // start.
        break;
    }
    return false;
}

LiveTestPanel *Application::liveTestWindow()
{
    if (m_liveTestWindow)
        return m_liveTestWindow.get();
    // The live panel's factory is looked up the same way as the class game's, in the same module,
    // and is retried on each call while it stays null.
    if (!m_makeLiveTest) {
        if (const auto make = reinterpret_cast<MakeLiveTestPanel>(resolveInLiveModule(kMakeLiveTestPanel)))
            m_makeLiveTest = make;
    }
    if (m_makeLiveTest)
        m_liveTestWindow.reset(m_makeLiveTest(m_state));
    if (!m_liveTestWindow)
        m_state.prompts->message(
            nullptr, QCoreApplication::translate("Application", "The live test cannot be opened: a part of "
                                                                "Pondera is missing or damaged (%1).")
                         .arg(m_liveModule.errorString()));
    return m_liveTestWindow.get();
}

// The start window is centred before it is shown, and its timer is started only once the window is
// visible.
void Application::RunStartup()
{
    StartWindow &start = startWindow();
    centreOnScreen(&start);
    start.show();
    start.timer1->start();
}

RaceOptionsDialog &Application::raceOptions()
{
    if (!m_raceOptions)
        m_raceOptions = std::make_unique<RaceOptionsDialog>(m_state);
    return *m_raceOptions;
}

RacesWindow &Application::racesWindow()
{
    if (!m_racesWindow) {
        m_racesWindow = std::make_unique<RacesWindow>(m_state, dialogs(), raceOptions());
        // Leaving Races goes back through the menu accessor, which builds the menu if it does not
        // exist yet.
        m_racesWindow->showMenu = [this](QWidget *game) { menuWindow().arriveFrom(game); };
        addViewMenu(m_racesWindow.get(), m_state);
        centreOnScreen(m_racesWindow.get());
    }
    return *m_racesWindow;
}

TestEditorWindow &Application::testEditor()
{
    if (!m_testEditor) {
        m_testEditor = std::make_unique<TestEditorWindow>(m_state, dialogs());
        // The test editor returns to the test runner, while the quiz editor returns to the games
        // menu.
        m_testEditor->connectTests([this](QWidget *editor) { mcTestWindow().arriveFrom(editor); });
        centreOnScreen(m_testEditor.get());
    }
    return *m_testEditor;
}
