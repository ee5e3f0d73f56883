#pragma once

#include <QString>

class SharedState;

// The steps of start-up that come before any window: the folders, every
// default, and the settings file (read, or created with the defaults when it
// cannot be read).
void PrepareStartup(SharedState &state, const QString &applicationFolder);
