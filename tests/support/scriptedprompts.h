#pragma once

#include "shell/prompts.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// Prompts for tests: answers come from scripts, and every request is logged.
class ScriptedPrompts final : public Prompts
{
public:
    void message(QWidget *owner, const QString &text) override;
    QString openFile(QWidget *owner, const QString &title, const QString &filter,
                     const QString &folder) override;
    QString saveFile(QWidget *owner, const QString &title, const QString &filter, const QString &folder,
                     const QString &name) override;
    bool chooseFont(QWidget *owner, QFont &font) override;
    // A dialog the script leaves open ends as rejected.
    int showModal(QWidget *window) override;
    void beep() override;
    void notice(QWidget *owner, const QString &title, const QString &text) override;
    PromptAnswer askYesNoCancel(QWidget *owner, const QString &text) override;
    // Logged as "choose: text|button|button..."; the text goes to messages.
    int choose(QWidget *owner, const QString &text, const QStringList &buttons) override;
    bool showPrinter(QWidget *owner, int flags) override;
    QPrinter &currentPrinter() override;
    // Logged as "preview"; the pages are drawn into a PDF file at
    // previewFile when it is set.
    void showPrintPreview(QWidget *owner, const std::function<void(QPrinter &)> &paint) override;

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    QStringList messages; // the texts of the message boxes and notices, in order
    QStringList log; // one line a request: "message: ...", "open: title|filter|folder", "modal: Name", "beep"
    QStringList fileAnswers;  // taken in order by openFile and saveFile; empty text = cancel
    QList<QFont> fontAnswers; // taken in order by chooseFont; none left = cancel
    // Stands for the font dialog when set: given the font the dialog opens
    // at, gives the font its OK returns (fontAnswers are not used then).
    std::function<QFont(const QFont &)> onFont;
    QList<PromptAnswer> yesNoCancelAnswers; // taken in order by askYesNoCancel; none left = Cancel
    QList<int> choiceAnswers;               // taken in order by choose; none left = -1 (closed)
    // Acts for the user while a choose box is up (its text given), before
    // the answer is taken.
    std::function<void(const QString &)> onChoose;
    // Acts for the user on a modal window (clicks, typing) before it closes.
    std::function<void(QWidget *)> onModal;
    int beeps = 0; // beeps alone and beeps before a message
    // Taken in order by showPrinter (logged as "printer"); none left = cancel.
    QList<bool> printerAnswers;
    // Acts for the user in the print dialog (chooses a printer, a PDF file, a
    // page size) before it is confirmed.
    std::function<void(QPrinter &)> onPrinter;
    QString previewFile;

private:
    std::unique_ptr<QPrinter> m_printer; // made when first needed
};
