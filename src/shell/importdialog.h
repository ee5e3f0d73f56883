#pragma once

#include "questions/exchangeformats.h"
#include "questions/questionimport.h"
#include "shell/shareddialog.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class Prompts;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "ImportQuestions": what a file of questions would bring into an editor,
// before anything is changed. It shows the file, how many questions would be
// imported and how many left out, with the reasons as text that can be
// copied; in the games editor the level of the questions whose file gives
// none; and the choice to replace what a Pondera file cannot store with the
// closest letter. "Import" takes the questions in, "Cancel" leaves the list
// as it was. Both editors use it; it is accepted by "Import".
class ImportDialog final : public SharedDialog
{
    Q_OBJECT
public:
    // What the questions of the file would be with a level and the replacing
    // choice: the report of the import that "Import" would make.
    using Preview = std::function<ImportReport(Category level, bool replace)>;

    explicit ImportDialog(SharedState &state);

    // Sets the window up for a file: no replacing, the level Easy (shown only
    // withLevel), and the report of that choice.
    void prepare(const QString &path, ImportFormat format, bool withLevel, Preview preview);

    Category level() const { return m_level; }
    bool replace() const;
    const ImportReport &report() const { return m_report; }

    void chooseLevel(Category level);
    void setReplace(bool replace);
    void pressImport();
    void pressCancel();
    // Esc is Cancel.
    void reject() override { pressCancel(); }

    QLabel *fileLabel = nullptr;                  // FileName
    QLabel *formatLabel = nullptr;                // Format
    QLabel *levelLabel = nullptr;                 // LevelLabel
    std::array<QRadioButton *, 3> levelOptions{}; // Level(1) to Level(3)
    QCheckBox *replaceCheck = nullptr;            // Replace
    QLabel *importedLabel = nullptr;              // Imported
    QLabel *leftOutLabel = nullptr;               // LeftOut
    QPlainTextEdit *reportBox = nullptr;          // Report
    QPushButton *importButton = nullptr;          // Command1
    QPushButton *cancelButton = nullptr;          // Command2

private:
    void refresh();

    Preview m_preview;
    ImportReport m_report;
    Category m_level = Category::Easy;
};

// "ExportQuestions": the format an editor's questions are written in, one
// option a format of the table that the editor's side writes. Accepted by OK.
class ExportDialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit ExportDialog(SharedState &state);

    // The side's formats offered, the first chosen.
    void prepare(ExchangeSide side);
    ImportFormat format() const;
    // The option of a format; null for one the program does not write.
    QRadioButton *option(ImportFormat format) const;
    void choose(ImportFormat format);
    void pressOk();
    void pressCancel();
    void reject() override { pressCancel(); }

    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2

private:
    std::vector<std::pair<ImportFormat, QRadioButton *>> m_options; // Option1, Option2, ...
};

// A chosen name without an extension given the format's.
QString withExportExtension(const QString &path, ImportFormat format);

// The save dialog of an export, titled "Export", with the format's filter,
// proposing name and the format's extension in folder. The extension is
// added to a chosen name without one; a file that name then finds is
// replaced only when the user says so. Empty when cancelled.
QString chooseExportPath(Prompts &prompts, QWidget *owner, ImportFormat format, const QString &folder,
                         const QString &name);
// Writes the bytes of an export whole (the old file stays whole when the
// write fails); false when it could not be written.
bool writeExportFile(const QString &path, const QByteArray &bytes);

// An editor's import or export window: made when first asked for, kept with
// the editor, and centred on it.
template <typename Dialog> Dialog *exchangeDialogOf(QWidget *owner, SharedState &state)
{
    auto *dialog = owner->findChild<Dialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new Dialog(state);
        dialog->setParent(owner, dialog->windowFlags());
    }
    dialog->centreOn(owner);
    return dialog;
}
