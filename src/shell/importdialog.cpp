/*
 * Previews, confirms and writes the question files an editor exchanges with other formats.
 * ImportDialog is set up for one file by prepare, which stores a preview callback; each change of
 * level or of the replacing choice reruns that callback, and the report it returns fills the
 * counts, the reasons and the state of Import. ExportDialog offers one radio option for each
 * format the exchange table can write, and prepare shows only those of one side. Three free
 * functions finish an export: withExportExtension adds the format's extension, chooseExportPath
 * asks for a file name and whether to replace an existing file, and writeExportFile writes the
 * bytes.
 */
#include "shell/importdialog.h"

#include "questions/editormessages.h"
#include "questions/fileread.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Verdana = QStringLiteral("Verdana");

// Makes one of the dialog's radio options at a height of 375 in Verdana 12; keepTextWhole may
// write a long translation smaller, down to kSmallestPoints.
QRadioButton *radio(QWidget *parent, const QString &name, const QString &text, int left, int top, int width)
{
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    placeTw(button, left, top, width, 375);
    button->setFont(pointFont(Verdana, 12));
    keepTextWhole(button, button->font(), SharedDialog::kSmallestPoints);
    return button;
}

// Only exactly 1 takes the singular, so 0 and 2 both give "… questions".
QString questions(int n)
{
    return n == 1 ? ImportDialog::tr("1 question") : ImportDialog::tr("%1 questions").arg(n);
}

} // namespace

// ---------------------------------------------------------------------------
// Import

ImportDialog::ImportDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("ImportQuestions"), Qt::Dialog, 10200, 8400)
{
    setWindowTitle(tr("Import"));
    addLabel(QStringLiteral("Label1"), tr("File:"), 240, 240, 1215, 375, 12, Qt::AlignLeft);
    fileLabel = addLabel(QStringLiteral("FileName"), QString(), 1440, 240, 8520, 375, 12, Qt::AlignLeft);
    fileLabel->setWordWrap(false);
    addLabel(QStringLiteral("Label2"), tr("Format:"), 240, 660, 1215, 375, 12, Qt::AlignLeft);
    formatLabel = addLabel(QStringLiteral("Format"), QString(), 1440, 660, 8520, 375, 12, Qt::AlignLeft);

    levelLabel = addLabel(QStringLiteral("LevelLabel"), tr("Level when the file gives none:"), 240, 1200,
                          4455, 375, 12, Qt::AlignLeft);
    // The group makes the three level options exclusive; each option's id is its Category value.
    auto *levels = new QButtonGroup(this);
    const std::array<const char *, 3> names{QT_TR_NOOP("Easy"), QT_TR_NOOP("Medium"),
                                            QT_TR_NOOP("Difficult")};
    const std::array<int, 3> lefts{4800, 6240, 7800};
    const std::array<int, 3> widths{1335, 1455, 1695};
    for (int i = 0; i < 3; ++i) {
        levelOptions[static_cast<size_t>(i)] =
            radio(this, QStringLiteral("Level(%1)").arg(i + 1), tr(names[static_cast<size_t>(i)]),
                  lefts[static_cast<size_t>(i)], 1200, widths[static_cast<size_t>(i)]);
        // The ids run from 1 to 3 in the order Easy, Medium, Difficult, and chooseLevel casts the
        // id straight to a Category, so this order must follow the enum's values.
        levels->addButton(levelOptions[static_cast<size_t>(i)], i + 1);
    }
    // idClicked comes only from the user, so the setChecked in chooseLevel and prepare does not
    // call back here.
    connect(levels, &QButtonGroup::idClicked, this,
            [this](int id) { chooseLevel(static_cast<Category>(id)); });

    replaceCheck = new QCheckBox(tr("replace what cannot be stored with the closest letter"), this);
    replaceCheck->setObjectName(QStringLiteral("Replace"));
    placeTw(replaceCheck, 240, 1680, 9720, 375);
    replaceCheck->setFont(pointFont(Verdana, 12));
    keepTextWhole(replaceCheck, replaceCheck->font(), kSmallestPoints);
    // clicked is emitted only by the user, not by setChecked, so prepare's reset does not rerun
    // the preview; prepare calls refresh itself.
    connect(replaceCheck, &QCheckBox::clicked, this, [this](bool on) { setReplace(on); });

    importedLabel = addLabel(QStringLiteral("Imported"), QString(), 240, 2280, 4695, 375, 12, Qt::AlignLeft);
    leftOutLabel = addLabel(QStringLiteral("LeftOut"), QString(), 5040, 2280, 4920, 375, 12, Qt::AlignLeft);
    addLabel(QStringLiteral("Label3"), tr("What is left out or changed, and why:"), 240, 2760, 9720, 375, 12,
             Qt::AlignLeft);
    reportBox = new QPlainTextEdit(this);
    reportBox->setObjectName(QStringLiteral("Report"));
    reportBox->setAccessibleName(tr("What is left out or changed, and why"));
    placeTw(reportBox, 240, 3120, 9720, 3975);
    reportBox->setReadOnly(true);
    // Read-only but selectable, so the reasons can be copied out.
    reportBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reportBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    reportBox->setFont(pointFont(Verdana, 9.75));

    importButton = addButton(QStringLiteral("Command1"), tr("Import"), 6240, 7440, 1695, 615, 12);
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), 8160, 7440, 1695, 615, 12);
    importButton->setDefault(true);
    connect(importButton, &QPushButton::clicked, this, [this] { pressImport(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { pressCancel(); });
}

void ImportDialog::prepare(const QString &path, ImportFormat format, bool withLevel, Preview preview)
{
    // The callback is kept so that every later change of level or replacing asks it for a fresh
    // report.
    m_preview = std::move(preview);
    // Level and replacing are reset for each file, so a choice made for an earlier file is not
    // carried over; the level is still passed to the preview when withLevel hides the options.
    m_level = Category::Easy;
    fileLabel->setText(QFileInfo(path).fileName());
    fileLabel->setToolTip(QFileInfo(path).absoluteFilePath());
    formatLabel->setText(importFormatName(format));
    levelLabel->setVisible(withLevel);
    for (QRadioButton *option : levelOptions)
        option->setVisible(withLevel);
    levelOptions[0]->setChecked(true);
    replaceCheck->setChecked(false);
    refresh();
}

bool ImportDialog::replace() const
{
    return replaceCheck->isChecked();
}

void ImportDialog::chooseLevel(Category level)
{
    m_level = level;
    // Requires a level from 1 to 3: Easy (1) checks levelOptions[0].
    levelOptions[static_cast<size_t>(level) - 1]->setChecked(true);
    refresh();
}

void ImportDialog::setReplace(bool on)
{
    replaceCheck->setChecked(on);
    refresh();
}

void ImportDialog::refresh()
{
    // Without a preview the report is empty: no questions to import and Import disabled.
    m_report = m_preview ? m_preview(m_level, replace()) : ImportReport();
    importedLabel->setText(tr("To import: %1").arg(questions(m_report.imported)));
    leftOutLabel->setText(tr("Left out: %1").arg(questions(static_cast<int>(m_report.leftOut.size()))));
    keepTextWhole(importedLabel, pointFont(Verdana, 12), kSmallestPoints);
    keepTextWhole(leftOutLabel, pointFont(Verdana, 12), kSmallestPoints);
    // What the result would lack comes first, so that it is seen before
    // Import; the counts are shown above.
    const QStringList details = m_report.details();
    // Example: two lines in afterwards and three in details give six lines, with a blank line
    // between the two groups; with either group empty, no blank line is added.
    QStringList lines = m_report.afterwards;
    if (!lines.isEmpty() && !details.isEmpty())
        lines << QString();
    lines << details;
    // With no line at all, the box shows a sentence instead of staying empty.
    reportBox->setPlainText(lines.isEmpty() ? tr("Nothing is left out.") : lines.join(u'\n'));
    // Import is offered only when at least one question would come in.
    importButton->setEnabled(m_report.imported > 0);
}

void ImportDialog::pressImport()
{
    // pressImport is public, so this check also stops code from accepting a report that imports
    // nothing.
    if (!importButton->isEnabled())
        return;
    done(QDialog::Accepted);
}

void ImportDialog::pressCancel()
{
    done(QDialog::Rejected);
}

// ---------------------------------------------------------------------------
// Export

ExportDialog::ExportDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("ExportQuestions"), Qt::Dialog, 6600, 3840)
{
    setWindowTitle(tr("Export"));
    addLabel(QStringLiteral("Label1"), tr("Write the questions as:"), 240, 240, 6120, 375, 12, Qt::AlignLeft);
    auto *group = new QButtonGroup(this);
    // One option a format the program writes, in the table's order.
    int row = 0;
    // Formats the program cannot write get no option and no row, so rows stay contiguous: the
    // third writable format is placed at 720 + 480 × 2 = 1680.
    for (const ExchangeFormat &format : exchangeFormats()) {
        if (!format.write)
            continue;
        // The table keeps the choice in English; it is shown in the user's language.
        QRadioButton *option =
            radio(this, QStringLiteral("Option%1").arg(row + 1),
                  QCoreApplication::translate("ImportText", format.exportChoice.toUtf8().constData()), 480,
                  720 + 480 * row, 5880);
        // The group keeps only one option checked at a time.
        group->addButton(option);
        m_options.push_back({format.id, option});
        ++row;
    }
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 1440, 2760, 1455, 615, 12);
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), 3600, 2760, 1455, 615, 12);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { pressCancel(); });
}

void ExportDialog::prepare(ExchangeSide side)
{
    // Every option stays in m_options; formats not written for the side are only hidden, so choose
    // and format still find them.
    for (const auto &[id, option] : m_options)
        option->setVisible(exchangeFormat(id).writtenFor(side));
    // Checking the first option unchecks, through the group, whatever was chosen before.
    m_options.front().second->setChecked(true);
}

QRadioButton *ExportDialog::option(ImportFormat format) const
{
    for (const auto &[id, option] : m_options)
        if (id == format)
            return option;
    return nullptr;
}

ImportFormat ExportDialog::format() const
{
    // A checked option that is hidden does not count, so a format checked through choose that the
    // side does not write gives way to the first format.
    for (const auto &[id, option] : m_options)
        if (option->isChecked() && !option->isHidden())
            return id;
    // Nothing visible checked falls back to the table's first writable format.
    return m_options.front().first;
}

void ExportDialog::choose(ImportFormat format)
{
    // A format without an option is ignored and leaves the choice as it was.
    if (QRadioButton *chosen = option(format))
        chosen->setChecked(true);
}

void ExportDialog::pressOk()
{
    done(QDialog::Accepted);
}

void ExportDialog::pressCancel()
{
    done(QDialog::Rejected);
}

QString withExportExtension(const QString &path, ImportFormat format)
{
    // Any suffix counts as an extension: "quiz.old" is returned unchanged, while "quiz" becomes
    // "quiz" followed by the format's exportSuffix.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + exchangeFormat(format).exportSuffix;
}

QString chooseExportPath(Prompts &prompts, QWidget *owner, ImportFormat format, const QString &folder,
                         const QString &name)
{
    QString start = folder;
    // A non-empty folder gets a trailing slash unless it already ends in one or in the platform's
    // separator: "/home/q" becomes "/home/q/"; an empty folder stays empty.
    if (!start.isEmpty() && !start.endsWith(u'/') && !start.endsWith(QDir::separator()))
        start += u'/';
    // Loops until a path is settled or the user cancels; each pass reopens the save dialog.
    for (;;) {
        const QString chosen =
            prompts.saveFile(owner, ExportDialog::tr("Export"), exchangeFormat(format).exportFilter, start,
                             name + exchangeFormat(format).exportSuffix);
        // An empty answer from the save dialog means the user cancelled.
        if (chosen.isEmpty())
            return {};
        const QString path = withExportExtension(chosen, format);
        // The dialog asked about the name it was given, not about the name
        // with its extension.
        if (path == chosen || !QFileInfo::exists(path))
            return path;
        // Asked only when the extension was added here and the longer name names an existing file.
        switch (prompts.askYesNoCancel(owner, messages::replaceFile)) {
        case PromptAnswer::Yes:
            return path;
        case PromptAnswer::No:
            // No shows the save dialog again so another name can be picked.
            continue;
        case PromptAnswer::Cancel:
            return {};
        }
    }
}

bool writeExportFile(const QString &path, const QByteArray &bytes)
{
    // Whether the old file survives a failed write depends on writeWholeFile.
    return writeWholeFile(path, bytes);
}
