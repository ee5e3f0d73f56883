// A live test served by a process of its own, for the test that kills it:
//   live_host TEST.pdt JOURNAL PORT new|resume
// "new" starts a live test (answering allowed at once); "resume" takes it up
// from the journal. Prints "ready PORT CODE" once it listens, then serves
// until it is killed.
#include "mctest/liveserver.h"
#include "mctest/livetest.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    ClockRandom random;
    SystemClock clock;
    TestAttempt loaded;
    if (!loaded.LoadTest(args[1], random, {}).ok)
        return 3;
    std::unique_ptr<LiveTest> live;
    if (args[4] == QStringLiteral("resume"))
        live = LiveTest::resume(ReadJournalFile(args[2]), loaded, clock, args[2]);
    else
        live = std::make_unique<LiveTest>(loaded, clock, args[2]);
    if (!live)
        return 4;
    LiveServer server(*live);
    if (!server.listen(args[3].toInt(), QHostAddress::LocalHost))
        return 5;
    live->setPort(server.port());
    live->start();
    std::printf("ready %d %s\n", server.port(), qPrintable(live->joinCode()));
    std::fflush(stdout);
    return app.exec();
}
