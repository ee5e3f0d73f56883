#pragma once

#include <QString>

// How the user likes the large windows shown, kept in the user's own
// configuration folder (never in the shared settings file "winpd.dat"), so
// that each teacher on a shared computer keeps their own.
struct ViewSettings
{
    bool fullScreen = false;
    QString language; // the interface's language ("fr"); empty: the system's
    QString file;     // where they are kept; empty: not kept (tests)
};

// The file's place in a configuration folder; empty when there is none.
QString viewSettingsFile(const QString &configFolder);

// Reads the file into the settings; a missing or unreadable file, or a line
// that is not understood, keeps the values as they are.
void ReadViewSettings(ViewSettings &view);

// Writes the settings anew; false when they are not kept or cannot be written
// (the old file, if any, is then left whole).
bool WriteViewSettings(const ViewSettings &view);
