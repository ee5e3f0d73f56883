/*
 * Prepares the user's folders and settings file and reports them, with whether the settings are
 * ready, as one JSON line.
 */
#include "app/preparecommand.h"

#include "app/checkcommand.h"
#include "shell/settings.h"

#include <QDir>

PrepareReport prepareUserFiles(const QString &applicationFolder, const UserLocations &user)
{
    const AppFolders folders = prepareFolders(applicationFolder, user);
    AppSettings settings;
    PrepareReport report;
    // Writing is tried only when reading fails, so ready is false only when both fail.
    report.settingsReady =
        ReadSettings(folders.settingsFile(), settings) || WriteSettings(folders.settingsFile(), settings);
    // besideProgram is true when the chosen config folder is the one under the application folder
    // itself.
    report.line = jsonLine(
        {{QStringLiteral("settings"), QDir::toNativeSeparators(folders.settingsFile())},
         {QStringLiteral("ready"), report.settingsReady},
         {QStringLiteral("data"), folders.data},
         {QStringLiteral("documents"), folders.documents},
         {QStringLiteral("besideProgram"), folders.config == AppFolders::under(applicationFolder).config}});
    return report;
}
