#include "shell/startup.h"

#include "shell/sharedstate.h"

#include <QDir>

void PrepareStartup(SharedState &state, const QString &applicationFolder)
{
    state.folders = AppFolders::under(applicationFolder);
    state.resetDefaults();
    QDir().mkpath(state.folders.data);
    if (!ReadSettings(state.folders.settingsFile(), state.settings))
        WriteSettings(state.folders.settingsFile(), state.settings);
}
