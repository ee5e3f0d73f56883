#pragma once

#include "shell/userfolders.h"

#include <QString>

// `pondera --prepare`: makes this user's files as a start of the program
// would (the settings file and the Data folder, and where the program's folder
// cannot be written, the user's copy of the samples) without a window, and
// describes them in one line of JSON. A login script can run it.
struct PrepareReport
{
    QString line;
    bool settingsReady = false; // the settings file could be read or written
};

PrepareReport prepareUserFiles(const QString &applicationFolder, const UserLocations &user);
