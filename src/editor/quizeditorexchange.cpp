// The games editor's File, "Import..." and "Export...": questions of a
// learning platform or a spreadsheet into the list, and the list out to them.
#include "editor/quizeditorwindow.h"

#include "questions/gameimport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"
#include "shell/importdialog.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"

// Nothing happens unless the document allows an import and a path is chosen. A file that cannot be
// read plays Mistake.wav, shows the reader's message and stops before any dialog opens.
void QuizEditorWindow::importQuestions()
{
    if (!m_document.canImport())
        return;
    const QString path =
        m_state.prompts->openFile(this, QStringLiteral("Import"), importFilter(), m_document.startFolder());
    if (path.isEmpty())
        return;
    const ImportRead read = ReadImportFile(path);
    if (!read.ok) {
        m_state.sound.play(QStringLiteral("Mistake.wav"));
        m_state.prompts->message(this, read.message);
        return;
    }
    // The room caps how many questions FitForGames lets in: the number of free places left in the
    // list.
    const int room = kMaxQuestions - m_document.count();
    auto *dialog = exchangeDialogOf<ImportDialog>(this, m_state);
    // The window says too when the list would still not make a game.
    const QList<GameQuestion> list = m_document.questions();
    // For the level and replace choice it is given, the preview fits the read questions and, when
    // any would come in, reports the grade shortfall of the current list plus them.
    dialog->prepare(path, read.format, true, [&read, &list, room](Category level, bool replace) {
        GameImport fitted = FitForGames(read, level, replace, room);
        if (fitted.report.imported > 0)
            fitted.report.afterwards = LevelShortfall(list + fitted.questions);
        return fitted.report;
    });
    m_state.prompts->showModal(dialog);
    if (!dialog->accepted())
        return;
    // The import is fitted again with the dialog's final level and replace choice, since the
    // preview's results are not kept.
    m_document.appendImported(FitForGames(read, dialog->level(), dialog->replace(), room).questions);
    showDocument();
    focusQuestion();
}

void QuizEditorWindow::exportQuestions()
{
    // An empty list has nothing to export.
    if (m_document.count() == 0)
        return;
    auto *dialog = exchangeDialogOf<ExportDialog>(this, m_state);
    dialog->prepare(true);
    m_state.prompts->showModal(dialog);
    if (!dialog->accepted())
        return;
    const ImportFormat format = dialog->format();
    const QString name =
        m_document.documentName().isEmpty() ? QStringLiteral("Questions") : m_document.documentName();
    const QString path = chooseExportPath(*m_state.prompts, this, format, m_document.startFolder(), name);
    if (path.isEmpty())
        return;
    const QList<ImportedQuestion> questions = GameQuestionsForExport(m_document.questions(), name);
    // Any format that is neither Moodle XML nor CSV is written as GIFT, the only writer that also
    // takes the name.
    const QByteArray bytes = format == ImportFormat::MoodleXml ? WriteMoodleXml(questions)
                             : format == ImportFormat::Csv     ? WriteCsv(questions)
                                                               : WriteGift(questions, name);
    // A failed write is reported with the cannotWrite message; nothing else changes.
    if (!writeExportFile(path, bytes))
        m_state.prompts->message(this, messages::cannotWrite);
}
