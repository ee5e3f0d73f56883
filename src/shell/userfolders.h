#pragma once

#include "shell/settings.h"

#include <QString>
#include <QStringList>

// The user's own folders for the running system, from Qt's standard
// locations. They are used when the program's folder cannot be written, as
// when it is installed in a system folder.
struct UserLocations
{
    QString config;    // the settings file
    QString data;      // the Data folder
    QString documents; // the user's documents: the samples go into "Pondera" there

    static UserLocations standard();
};

// Fixes the folders. Beside the program everything stays in the application
// folder; otherwise the settings, the Data folder and the start of the open
// dialogs move to the user's own folders (each only where the system names
// one). The sounds and pictures always come from the application folder.
AppFolders chooseFolders(const QString &applicationFolder, bool besideTheProgram, const UserLocations &user);

// True when a file can be created in the folder: tried, not guessed from
// permission bits, which neither read-only file systems nor access lists show.
bool canWriteIn(const QString &folder);

// True when the program can keep its files beside itself: its folder can be
// written, and so can its Data folder (made here when missing).
bool canWriteBesideProgram(const QString &applicationFolder);

// Gives the user the sample quizzes and tests (the .pdg, .pdt and .bmp files
// of the application folder): each sample is copied once, when the list file
// does not name it yet and the user has no file of that name. Nothing is ever
// overwritten, and a sample the user deleted is not brought back. Returns the
// names copied.
QStringList copySamples(const QString &applicationFolder, const QString &documentsFolder,
                        const QString &listFile);

// The folders of a start: chosen, made, and on the user's first start the
// samples copied.
AppFolders prepareFolders(const QString &applicationFolder, const UserLocations &user);
