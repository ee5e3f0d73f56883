#pragma once

#include "questions/gamekind.h"
#include "questions/seams.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"

#include <QLibrary>
#include <QString>
#include <functional>
#include <memory>

class MillionaireWindow;
class BlockOptionsDialog;
class ConnectionsWindow;
class MillOptionsDialog;
class SnakeOptionsDialog;
class SnakesWindow;
class McTestWindow;
class LiveTestPanel;
class ClassGamePanel;
class GameWindowFrame;
class AnswerArea;
class SkyOptionsDialog;
class SkyWindow;
class MenuWindow;
class RaceOptionsDialog;
class RacesWindow;
class QtSoundPlayer;
class QuizEditorWindow;
class TestEditorWindow;
class SharedDialogs;
class StartWindow;
class TipBoxDialog;
struct JournalContents;

// The running program: the real seams, the shared state and the windows.
// Windows are made when first needed, then hidden and shown again, never
// destroyed before the program quits.
class Application
{
public:
    explicit Application(const QString &applicationFolder);
    ~Application();

    SharedState &state() { return m_state; }

    // Shows the start window; its tip follows half a second later.
    void RunStartup();
    // Starts straight in the games menu with a game question file open (the
    // start window and its tip are skipped). A file that cannot be opened
    // gives the usual message and leaves no file open.
    void StartWithGameFile(const QString &path);
    // Starts straight in the test runner with a test (or a game question
    // file read as a test) loaded.
    void StartWithTestFile(const QString &path);
    // Starts in the test runner with a test loaded and its live test open,
    // on the given port (0: the first free from 8400).
    void StartWithLiveTest(const QString &path, int port);
    // For each live test left open by a program that stopped, the oldest
    // first, offers to take it up again, to record its attempts as they
    // stand, or to decide at the next start. True when one was taken up (its
    // window is open); the others then wait for the next start.
    bool OfferLiveResume();
    // Starts in a game (Millionaire or Vuz Ivu'v aze Zazid) with a game
    // question file open and the class's lobby over it, on the given port
    // (0: the first free from 8400). The address and the code are printed.
    void StartWithClassGame(const QString &path, GameKind game, int port);

    StartWindow &startWindow();
    TipBoxDialog &tipBox();
    MillionaireWindow &millionaireWindow();
    MillOptionsDialog &millOptions();
    ConnectionsWindow &connectionsWindow();
    BlockOptionsDialog &blockOptions();
    // The small shared windows (question, save, end-of-game, name, note).
    SharedDialogs &dialogs();
    MenuWindow &menuWindow();
    McTestWindow &mcTestWindow();
    RacesWindow &racesWindow();
    RaceOptionsDialog &raceOptions();
    SnakesWindow &snakesWindow();
    SnakeOptionsDialog &snakeOptions();
    SkyWindow &skyWindow();
    SkyOptionsDialog &skyOptions();
    QuizEditorWindow &quizEditor();
    TestEditorWindow &testEditor();
    // The live test window, made at its first use by the module beside the
    // program; null, after telling the teacher, when the module cannot be
    // loaded.
    LiveTestPanel *liveTestWindow();
    // Makes the live test window without the module, in a program that
    // links it (tests).
    void setLiveTestMaker(std::function<LiveTestPanel *(SharedState &)> make)
    {
        m_makeLiveTest = std::move(make);
    }

    // The class game, made at its first use by the same module; null, after
    // telling the teacher, when the module cannot be loaded.
    ClassGamePanel *classGame();
    void setClassGameMaker(std::function<ClassGamePanel *(SharedState &)> make)
    {
        m_makeClassGame = std::move(make);
    }

private:
    // The live test's module, loaded once; null when it cannot be.
    QFunctionPointer resolveInLiveModule(const char *name);
    // Opens the class's lobby over a game window.
    void playWithClass(GameWindowFrame &game, AnswerArea *area, int port);
    // Asks about one journal left open (claimed); true when it was taken up.
    bool offerLiveResume(const JournalContents &journal);

    ClockRandom m_random;
    SystemClock m_clock;
    std::unique_ptr<QtSoundPlayer> m_sound;
    QtPrompts m_prompts;
    SharedState m_state;
    std::unique_ptr<SharedDialogs> m_dialogs;
    std::unique_ptr<TipBoxDialog> m_tipBox;
    std::unique_ptr<MenuWindow> m_menuWindow;
    std::unique_ptr<McTestWindow> m_mcTestWindow;
    std::unique_ptr<StartWindow> m_startWindow;
    std::unique_ptr<MillOptionsDialog> m_millOptions;
    std::unique_ptr<MillionaireWindow> m_millionaireWindow;
    std::unique_ptr<RaceOptionsDialog> m_raceOptions;
    std::unique_ptr<RacesWindow> m_racesWindow;
    std::unique_ptr<SnakeOptionsDialog> m_snakeOptions;
    std::unique_ptr<SnakesWindow> m_snakesWindow;
    std::unique_ptr<BlockOptionsDialog> m_blockOptions;
    std::unique_ptr<ConnectionsWindow> m_connectionsWindow;
    std::unique_ptr<SkyOptionsDialog> m_skyOptions;
    std::unique_ptr<SkyWindow> m_skyWindow;
    std::unique_ptr<QuizEditorWindow> m_quizEditor;
    std::unique_ptr<TestEditorWindow> m_testEditor;
    QString m_applicationFolder;
    QLibrary m_liveModule;
    std::function<LiveTestPanel *(SharedState &)> m_makeLiveTest;
    std::unique_ptr<LiveTestPanel> m_liveTestWindow;
    std::function<ClassGamePanel *(SharedState &)> m_makeClassGame;
    std::unique_ptr<ClassGamePanel> m_classGame;
};
