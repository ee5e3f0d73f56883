/*
 * Fixes the folders and sets the defaults before reading the settings, so that unreadable items
 * keep their defaults; it writes a fresh settings file when reading fails.
 */
#include "shell/startup.h"

#include "shell/sharedstate.h"

void PrepareStartup(SharedState &state, const QString &applicationFolder, const UserLocations &user)
{
    state.folders = prepareFolders(applicationFolder, user);
    state.resetDefaults();
    if (!ReadSettings(state.folders.settingsFile(), state.settings))
        WriteSettings(state.folders.settingsFile(), state.settings);
    state.view.file = viewSettingsFile(user.config);
    ReadViewSettings(state.view);
}
