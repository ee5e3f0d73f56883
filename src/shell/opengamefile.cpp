#include "shell/opengamefile.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"

#include <QCoreApplication>

namespace {

// A failed open, or no file ever opened, leaves an Easy count of 0: then no
// file is open, and no count of it is left for a game to start from.
void settleOpenState(SharedState &state)
{
    if (state.bank.easyCount() == 0 || !state.gameFileOpen())
        state.closeGameFile();
}

} // namespace

QString gameFileFilter()
{
    return QCoreApplication::translate("OpenGameFile", "Pondera Files (%1)").arg(QStringLiteral("*.pdg"));
}

bool OpenGameFile(SharedState &state, QWidget *owner)
{
    const QString path = state.prompts->openFile(owner, QCoreApplication::translate("OpenGameFile", "Open"),
                                                 gameFileFilter(), state.folders.documents);
    if (path.isEmpty()) {
        settleOpenState(state);
        return state.gameFileOpen();
    }
    return OpenGameFileAt(state, owner, path);
}

bool OpenGameFileAt(SharedState &state, QWidget *owner, const QString &path)
{
    state.bank.path = path;
    const OpenResult result = OpenQuestionBank(state.bank, path);
    if (!result.message.isEmpty())
        state.prompts->message(owner, result.message);
    ClearUsedMarks(state.usedMarks);
    settleOpenState(state);
    return state.gameFileOpen();
}
