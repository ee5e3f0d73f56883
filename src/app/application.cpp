#include "app/application.h"

#include "app/dialogs.h"
#include "app/qtsoundplayer.h"
#include "app/startup.h"
#include "app/startwindow.h"
#include "app/tipbox.h"
#include "app/uikit.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"

#include <QApplication>
#include <QTimer>

namespace {
// The sound player needs the Sounds folder before the shared state exists.
QtSoundPlayer *makeSoundPlayer(const QString &applicationFolder)
{
    return new QtSoundPlayer(AppFolders::under(applicationFolder).sounds);
}
} // namespace

Application::Application(const QString &applicationFolder)
    : m_sound(makeSoundPlayer(applicationFolder)), m_state(m_random, *m_sound, m_clock)
{
    m_state.prompts = &m_prompts;
    registerFontSubstitutes();
    QApplication::setWindowIcon(appIcon());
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

StartWindow &Application::startWindow()
{
    if (!m_startWindow)
        m_startWindow = std::make_unique<StartWindow>(m_state, tipBox());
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
        centreOnScreen(m_millionaireWindow.get());
    }
    return *m_millionaireWindow;
}

void Application::RunStartup()
{
    StartWindow &start = startWindow();
    centreOnScreen(&start);
    start.show();
    start.timer1->start();
}
