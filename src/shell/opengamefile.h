#pragma once

#include <QString>

class QWidget;
class SharedState;

// The open-file step of the games menu and of every game's "Open file": the
// open dialog (owned by the calling window, titled "Open", Pondera files only,
// starting in the application folder); a cancel keeps whatever file was open.
// A chosen file is opened into the question bank, its messages shown, and the
// used marks cleared. Returns whether a file is open afterwards; the caller
// then enables its own "Close" (and, in a game, its Start) to match.
bool OpenGameFile(SharedState &state, QWidget *owner);

// The same without the dialog, for a path already chosen (the command line).
bool OpenGameFileAt(SharedState &state, QWidget *owner, const QString &path);

// The filter of the open dialog.
QString gameFileFilter();
