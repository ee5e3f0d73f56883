/*
 * Answers the program's prompts for a test without showing any real dialog. Each call adds a line
 * to log, and each answer is taken from the front of a scripted list, so answers are used in the
 * order of the calls. When a list runs out, the call acts as if it was cancelled or closed. The
 * callbacks let a test act as the user before the answer is settled. choose, message and beep
 * count in beeps, but notice and askYesNoCancel do not.
 */
#include "support/scriptedprompts.h"

#include <QDialog>
#include <QPrinter>
#include <QWidget>

int ScriptedPrompts::choose(QWidget *, const QString &text, const QStringList &buttons)
{
    ++beeps;
    messages << text;
    log << QStringLiteral("choose: ") + text + u'|' + buttons.join(u'|');
    if (onChoose)
        onChoose(text);
    if (choiceAnswers.isEmpty())
        return -1;
    const int answer = choiceAnswers.takeFirst();
    // An answer outside the buttons counts as closed and is still used up: with two buttons, a
    // scripted 2 gives -1.
    return answer >= 0 && answer < buttons.size() ? answer : -1;
}

PromptAnswer ScriptedPrompts::askYesNoCancel(QWidget *, const QString &text)
{
    messages << text;
    log << QStringLiteral("ask: ") + text;
    return yesNoCancelAnswers.isEmpty() ? PromptAnswer::Cancel : yesNoCancelAnswers.takeFirst();
}

void ScriptedPrompts::notice(QWidget *, const QString &title, const QString &text)
{
    messages << text;
    log << QStringLiteral("notice: %1|%2").arg(title, text);
}

void ScriptedPrompts::beep()
{
    ++beeps;
    log << QStringLiteral("beep");
}

void ScriptedPrompts::message(QWidget *, const QString &text)
{
    ++beeps;
    messages << text;
    log << QStringLiteral("message: ") + text;
}

QString ScriptedPrompts::openFile(QWidget *, const QString &title, const QString &filter,
                                  const QString &folder)
{
    log << QStringLiteral("open: %1|%2|%3").arg(title, filter, folder);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::saveFile(QWidget *, const QString &title, const QString &filter,
                                  const QString &folder, const QString &name)
{
    log << QStringLiteral("save: %1|%2|%3|%4").arg(title, filter, folder, name);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool ScriptedPrompts::chooseFont(QWidget *, QFont &font)
{
    // The family is logged before onFont or an answer changes the font, so the log shows the font
    // the dialog opened with.
    log << QStringLiteral("font: ") + font.family();
    if (onFont) {
        font = onFont(font);
        return true;
    }
    if (fontAnswers.isEmpty())
        return false;
    font = fontAnswers.takeFirst();
    return true;
}

int ScriptedPrompts::showModal(QWidget *window)
{
    log << QStringLiteral("modal: ") + window->objectName();
    auto *dialog = qobject_cast<QDialog *>(window);
    // A window that is not a QDialog always gives 0.
    if (dialog)
        dialog->setResult(QDialog::Rejected);
    // No event loop runs here. The window is shown, handed to onModal and hidden again, so all
    // that onModal does happens before this returns.
    window->show();
    if (onModal)
        onModal(window);
    window->hide();
    return dialog ? dialog->result() : 0;
}

ScriptedPrompts::ScriptedPrompts() = default;
ScriptedPrompts::~ScriptedPrompts() = default;

QPrinter &ScriptedPrompts::currentPrinter()
{
    // A test's printer writes PDF files, never to a real printer.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    }
    return *m_printer;
}

void ScriptedPrompts::showPrintPreview(QWidget *, const std::function<void(QPrinter &)> &paint)
{
    log << QStringLiteral("preview");
    // With no previewFile, paint is never called.
    if (previewFile.isEmpty())
        return;
    // The preview uses a printer of its own, so nothing it sets reaches currentPrinter.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewFile);
    paint(printer);
}

bool ScriptedPrompts::showPrinter(QWidget *, int)
{
    log << QStringLiteral("printer");
    // The answer is used up even when it is false. A false answer, or no answer at all, leaves
    // onPrinter uncalled.
    if (printerAnswers.isEmpty() || !printerAnswers.takeFirst())
        return false;
    // The shared printer is made on its first use, so what onPrinter sets on it stays for later
    // calls.
    if (onPrinter)
        onPrinter(currentPrinter());
    return true;
}
