// The program's own start around a live test, in a process of its own, for
// the test that kills it and starts it again. It builds the same Application
// as the program and starts as "pondera [--live TEST.pdt]" does, with the
// questions answered from the command line:
//   live_app_host FOLDER ANSWERS [TEST.pdt]
// ANSWERS answers the questions about live tests left open, in order: yes,
// no or cancel, separated by commas ("-" for none). When none was taken up
// and a test is given, a live test of it is opened and started.
// FOLDER is the application folder (its Data folder keeps the journals).
// Prints "asked: TEXT" for each question asked (its first line), then
// "ready PORT CODE" when a live test is being served, or "none" and quits.
#include "app/application.h"
#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctest/livetestwindow.h"
#include "shell/prompts.h"
#include "support/scriptedprompts.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4)
        return 2;
    Application pondera(args[1]);
    pondera.setLiveTestMaker([](SharedState &state) -> LiveTestPanel * { return new LiveTestWindow(state); });
    ScriptedPrompts prompts;
    pondera.state().prompts = &prompts;
    for (const QString &answer : args[2].split(u',', Qt::SkipEmptyParts)) {
        if (answer == QStringLiteral("yes"))
            prompts.yesNoCancelAnswers << PromptAnswer::Yes;
        else if (answer == QStringLiteral("no"))
            prompts.yesNoCancelAnswers << PromptAnswer::No;
        else if (answer == QStringLiteral("cancel"))
            prompts.yesNoCancelAnswers << PromptAnswer::Cancel;
    }
    const bool resumed = pondera.OfferLiveResume();
    auto &live = *dynamic_cast<LiveTestWindow *>(pondera.liveTestWindow());
    if (!resumed && args.size() == 4) {
        pondera.StartWithLiveTest(args[3], 0);
        if (live.isLive())
            live.startTest();
    }
    for (const QString &text : prompts.messages)
        std::printf("asked: %s\n", qPrintable(text.section(u'\n', 0, 0)));
    if (!live.isLive()) {
        std::printf("none\n");
        return 0;
    }
    std::printf("ready %d %s\n", live.server()->port(), qPrintable(live.live()->joinCode()));
    std::fflush(stdout);
    return app.exec();
}
