#include "shell/prompts.h"

#include "questions/questionbank.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// A message box shows its text as it stands (a message may quote a name from
// a file), in the user's language when it is one of the program's fixed
// messages (shownMessage), at the scale of the window it speaks for: in full screen on a
// projector its words are as large as the window's.
void prepareBox(QMessageBox &box, QWidget *owner)
{
    box.setTextFormat(Qt::PlainText);
    const double scale = owner ? uiScale(owner->window()) : 1.0;
    if (scale > 1.0)
        setUiScale(&box, scale);
}

} // namespace

void QtPrompts::message(QWidget *owner, const QString &text)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pondera"), shownMessage(text), QMessageBox::Ok,
                    owner);
    prepareBox(box, owner);
    box.exec();
}

QString QtPrompts::openFile(QWidget *owner, const QString &title, const QString &filter,
                            const QString &folder)
{
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

QString QtPrompts::saveFile(QWidget *owner, const QString &title, const QString &filter,
                            const QString &folder, const QString &name)
{
    const QString start = name.isEmpty() ? folder : folder + name;
    return QFileDialog::getSaveFileName(owner, title, start, filter);
}

bool QtPrompts::chooseFont(QWidget *owner, QFont &font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, owner);
    if (ok)
        font = chosen;
    return ok;
}

int QtPrompts::showModal(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        return dialog->exec();
    // A plain window shown modally: wait until it is hidden.
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::notice(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, shownMessage(text), QMessageBox::Ok, owner);
    prepareBox(box, owner);
    box.exec();
}

PromptAnswer QtPrompts::askYesNoCancel(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pondera"), shownMessage(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    prepareBox(box, owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

int QtPrompts::choose(QWidget *owner, const QString &text, const QStringList &buttons)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pondera"), shownMessage(text),
                    QMessageBox::NoButton, owner);
    prepareBox(box, owner);
    QList<QAbstractButton *> made;
    for (const QString &caption : buttons)
        made << box.addButton(shownMessage(caption), QMessageBox::AcceptRole);
    if (!made.isEmpty())
        box.setDefaultButton(static_cast<QPushButton *>(made.first()));
    box.exec();
    // Escape or the title bar's close button press no button of ours.
    return static_cast<int>(made.indexOf(box.clickedButton()));
}

QtPrompts::QtPrompts() = default;
QtPrompts::~QtPrompts() = default;

QPrinter &QtPrompts::currentPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool QtPrompts::showPrinter(QWidget *owner, int flags)
{
    QPrinter &printer = currentPrinter();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The system's own dialog has nothing to offer without a printer: the
    // printout then goes to a PDF file of the user's choice. (Qt's dialog on
    // other systems always offers a PDF file among its printers.)
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString path =
            saveFile(owner, QCoreApplication::translate("Prompts", "Print to PDF"),
                     QCoreApplication::translate("Prompts", "PDF files (%1)").arg(QStringLiteral("*.pdf")),
                     QString(), QStringLiteral("Printout.pdf"));
        if (path.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
#endif
    QPrintDialog dialog(&printer, owner);
    if (flags != 0)
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions(flags));
    return dialog.exec() == QDialog::Accepted;
}

void QtPrompts::showPrintPreview(QWidget *owner, const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&currentPrinter(), owner);
    dialog.setWindowTitle(QCoreApplication::translate("Prompts", "Print Preview"));
    // Asked for the preview's pages, and again for the printer's when the
    // user prints from the preview.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *printer) { paint(*printer); });
    dialog.exec();
}
