#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class SharedState;

// Gives a large window (the games menu, a game, the test runner) its "View"
// menu, before its "Help" menu: "Full screen" (F11) shows the window over the
// whole screen with its panel drawn at the scale that fills it, and back.
// Esc leaves full screen too, unless the window needs Esc for itself. The
// choice is the user's own (kept in the user's view settings) and follows
// from window to window: a window that is shown takes it.
// (Full screen itself is setFullScreen, in widgets/uikit.h.)
QMenu *addViewMenu(QMainWindow *window, SharedState &state, bool escLeavesFullScreen = true);
