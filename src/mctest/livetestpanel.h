#pragma once

#include "mctest/livejournal.h"

#include <functional>

class QWidget;
class SharedState;
class TestAttempt;

// What the program asks of the live test window. The window, its server and
// the network libraries live in a module of their own ("pondera_live" beside
// the program), loaded when a live test is first opened, so that a start that
// never opens one does not load them.
class LiveTestPanel
{
public:
    virtual ~LiveTestPanel() = default;
    // Opens a live test of the loaded test, on the given port or the first
    // free one from 8400; false, after telling the teacher, when it cannot.
    virtual bool open(const TestAttempt &loaded, int port, QWidget *owner) = 0;
    // Takes up a live test from its journal; pupils reconnect and go on.
    virtual bool resume(const JournalContents &journal, const TestAttempt &loaded, QWidget *owner) = 0;
    virtual bool isLive() const = 0;
    // Ends the live test and closes the window; false when the teacher
    // cancels because attempts are still open.
    virtual bool closeTest() = 0;
    virtual QWidget *widget() = 0;
    // Called with the address pupils open and the join code whenever the
    // window shows them anew (the code can change while the test is live).
    virtual void setJoinShown(std::function<void(const QString &address, const QString &code)> shown) = 0;
};

// The module's one entry point, looked up by this name.
using MakeLiveTestPanel = LiveTestPanel *(*)(SharedState &state);
inline constexpr const char *kMakeLiveTestPanel = "pondera_make_live_test";
