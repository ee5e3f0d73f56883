#include "app/application.h"

#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/qtsoundplayer.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "shell/tipbox.h"
#include "widgets/uikit.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "mctest/mctestwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {
// The sound player needs the Sounds folder before the shared state exists.
QtSoundPlayer *makeSoundPlayer(const QString &applicationFolder)
{
    return new QtSoundPlayer(AppFolders::under(applicationFolder).sounds, applicationFolder);
}
} // namespace

Application::Application(const QString &applicationFolder)
    : m_sound(makeSoundPlayer(applicationFolder)), m_state(m_random, *m_sound, m_clock)
{
    m_state.prompts = &m_prompts;
    registerFontSubstitutes();
    // The icon is drawn once the first window is up: it need not hold it back.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(appIcon()); });
    PrepareStartup(m_state, applicationFolder);
}

Application::~Application() = default;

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
        m_menuWindow = std::make_unique<MenuWindow>(m_state, dialogs());
        m_menuWindow->connectGame(MenuWindow::Millionaire, [this](QWidget *menu) {
            MillionaireWindow &game = millionaireWindow();
            game.startTimer1();
            handOver(menu, &game);
        });
        m_menuWindow->connectOptions(MenuWindow::Millionaire, [this] {
            millOptions().prepare(m_menuWindow.get());
            m_state.prompts->showModal(&millOptions());
        });
        m_menuWindow->connectTests([this](QWidget *menu) { mcTestWindow().arriveFrom(menu); });
    }
    return *m_menuWindow;
}

McTestWindow &Application::mcTestWindow()
{
    if (!m_mcTestWindow) {
        m_mcTestWindow = std::make_unique<McTestWindow>(m_state, dialogs());
        m_mcTestWindow->connectGames([this](QWidget *runner) { menuWindow().arriveFrom(runner); });
    }
    return *m_mcTestWindow;
}

StartWindow &Application::startWindow()
{
    if (!m_startWindow) {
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
        centreOnScreen(m_millionaireWindow.get());
    }
    return *m_millionaireWindow;
}

void Application::StartWithGameFile(const QString &path)
{
    MenuWindow &menu = menuWindow();
    menu.arriveFrom(nullptr);
    menu.openFileAt(QFileInfo(path).absoluteFilePath());
}

void Application::StartWithTestFile(const QString &path)
{
    mcTestWindow().arriveFrom(nullptr, QFileInfo(path).absoluteFilePath());
}

void Application::RunStartup()
{
    StartWindow &start = startWindow();
    centreOnScreen(&start);
    start.show();
    start.timer1->start();
}
