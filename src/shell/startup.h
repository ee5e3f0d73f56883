#pragma once

#include "shell/userfolders.h"

#include <QString>

class SharedState;

// The steps of start-up that come before any window: the folders (beside the
// program, or the user's own when the program's folder cannot be written),
// every default, and the settings file (read, or created with the defaults
// when it cannot be read).
void PrepareStartup(SharedState &state, const QString &applicationFolder,
                    const UserLocations &user = UserLocations::standard());
