// The program's own start around a live test, in a process of its own, for
// the test that kills it and starts it again. It builds the same Application
// as the program, with the questions answered from the command line:
//   live_app_host FOLDER TEST.pdt        opens the test with its live test,
//                                        as "pondera --live" does
//   live_app_host FOLDER yes|no|cancel   starts as the program does, the
//                                        question about a live test left
//                                        open answered so
// FOLDER is the application folder (its Data folder keeps the journal).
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
    if (args.size() != 3)
        return 2;
    Application pondera(args[1]);
    pondera.setLiveTestMaker([](SharedState &state) -> LiveTestPanel * { return new LiveTestWindow(state); });
    ScriptedPrompts prompts;
    pondera.state().prompts = &prompts;
    const QString how = args[2];
    const bool restart =
        how == QStringLiteral("yes") || how == QStringLiteral("no") || how == QStringLiteral("cancel");
    if (restart) {
        prompts.yesNoCancelAnswers = {how == QStringLiteral("yes")  ? PromptAnswer::Yes
                                      : how == QStringLiteral("no") ? PromptAnswer::No
                                                                    : PromptAnswer::Cancel};
        pondera.OfferLiveResume();
    } else {
        pondera.StartWithLiveTest(how, 0);
    }
    auto &live = *dynamic_cast<LiveTestWindow *>(pondera.liveTestWindow());
    if (!restart && live.isLive())
        live.startTest();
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
