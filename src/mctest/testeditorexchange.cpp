// The test editor's File, "Import..." and "Export...": questions of a
// learning platform or a spreadsheet into the test, and the test's questions
// out to them.
#include "mctest/testeditorwindow.h"

#include "mctest/testimport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"
#include "shell/importdialog.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"

// The file is read once. Its preview and the questions appended both come from FitForTest with the
// room measured before the window opened, so the appended questions match the last preview.
void TestEditorWindow::importQuestions()
{
    if (!m_document.canImport())
        return;
    const QString folder = m_document.test().folder.isEmpty() ? startFolder() : m_document.test().folder;
    const QString path = m_state.prompts->openFile(this, QStringLiteral("Import"), importFilter(), folder);
    if (path.isEmpty())
        return;
    const ImportRead read = ReadImportFile(path);
    if (!read.ok) {
        m_state.sound.play(QStringLiteral("Mistake.wav"));
        m_state.prompts->message(this, read.message);
        return;
    }
    const int room = m_document.importRoom();
    auto *dialog = exchangeDialogOf<ImportDialog>(this, m_state);
    // The preview captures read by reference, which holds because showModal returns before read
    // leaves this function.
    dialog->prepare(path, read.format, false,
                    [&read, room](Category, bool replace) { return FitForTest(read, replace, room).report; });
    m_state.prompts->showModal(dialog);
    if (!dialog->accepted())
        return;
    m_document.appendImported(FitForTest(read, dialog->replace(), room).questions);
    showDocument();
}

void TestEditorWindow::exportQuestions()
{
    if (!m_document.controls().saveAs)
        return;
    auto *dialog = exchangeDialogOf<ExportDialog>(this, m_state);
    dialog->prepare(false);
    m_state.prompts->showModal(dialog);
    if (!dialog->accepted())
        return;
    const ImportFormat format = dialog->format();
    // confirmedTest is used so that a question not yet confirmed with OK is not exported.
    const TestFile test = m_document.confirmedTest();
    const QString name = test.name.isEmpty() ? QStringLiteral("Test") : test.name;
    const QString folder = test.folder.isEmpty() ? startFolder() : test.folder;
    const QString path = chooseExportPath(*m_state.prompts, this, format, folder, name);
    if (path.isEmpty())
        return;
    const QList<ImportedQuestion> questions = TestQuestionsForExport(test.questions, name);
    // Any format other than Moodle XML is written as GIFT, which also takes the test's name.
    const QByteArray bytes =
        format == ImportFormat::MoodleXml ? WriteMoodleXml(questions) : WriteGift(questions, name);
    if (!writeExportFile(path, bytes))
        m_state.prompts->message(this, messages::cannotWrite);
}
