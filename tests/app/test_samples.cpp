/*
 * An empty Qt test: its one slot checks nothing, so running it passes.
 */
#include <QtTest>
class T : public QObject { Q_OBJECT private Q_SLOTS: void none() {} };
QTEST_GUILESS_MAIN(T)
#include "test_samples.moc"
