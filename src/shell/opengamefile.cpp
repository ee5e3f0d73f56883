#include "shell/opengamefile.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"

namespace {

// A failed open, or no file ever opened, leaves an Easy count of 0: then no
// file is open.
void settleOpenState(QuestionBank &bank)
{
    if (bank.easyCount() == 0)
        bank.questionCount = 0;
}

} // namespace

QString gameFileFilter()
{
    return QStringLiteral("Pondera Files (*.pdg)");
}

bool OpenGameFile(SharedState &state, QWidget *owner)
{
    const QString path =
        state.prompts->openFile(owner, QStringLiteral("Open"), gameFileFilter(), state.folders.application);
    if (path.isEmpty()) {
        settleOpenState(state.bank);
        return state.bank.isOpen();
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
    settleOpenState(state.bank);
    return state.bank.isOpen();
}
