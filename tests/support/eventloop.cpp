#include "support/eventloop.h"

#include <QApplication>
#include <QObject>

void runInEventLoop(const std::function<void()> &step)
{
    // Both calls are queued to an object of this call only, so that neither
    // outlives it.
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&step] { step(); }, Qt::QueuedConnection);
    // Reached when the step did not quit: the loop ends here.
    QMetaObject::invokeMethod(
        &context, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QApplication::exec();
}
