#pragma once

#include <functional>

// Runs `step` inside the application's event loop, as the program runs its
// commands: there, quitting the application closes every window first, which
// a test outside the loop never sees. Returns once the application quits, or
// once the step is over when nothing quit.
void runInEventLoop(const std::function<void()> &step);
