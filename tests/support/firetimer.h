#pragma once

#include <QString>

class QObject;

// Fires a named timer of a window at once, as if its interval had passed.
// Tests use it instead of waiting. False when there is no such timer.
bool fireTimer(QObject *owner, const QString &timerName);
