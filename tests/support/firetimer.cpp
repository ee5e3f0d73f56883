/*
 * Finds a timer by objectName among the owner's descendants and emits its timeout at once.
 */
#include "support/firetimer.h"

#include <QMetaObject>
#include <QTimer>

bool fireTimer(QObject *owner, const QString &timerName)
{
    auto *timer = owner->findChild<QTimer *>(timerName);
    if (!timer)
        return false;
    return QMetaObject::invokeMethod(timer, "timeout");
}
