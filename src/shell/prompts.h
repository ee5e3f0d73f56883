#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// An answer to a box of Yes, No and Cancel.
enum class PromptAnswer { Yes, No, Cancel };

// Everything that stops the program to ask the user something: message boxes,
// the file and font dialogs and modal windows. Windows never open these
// themselves, so that a test can answer for the user.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A beep, then a modal box titled "Pondera" with the text and one OK button.
    virtual void message(QWidget *owner, const QString &text) = 0;

    // The system's open dialog; an empty text when the user cancels.
    virtual QString openFile(QWidget *owner, const QString &title, const QString &filter,
                             const QString &folder) = 0;
    // The system's save dialog; an empty text when the user cancels.
    virtual QString saveFile(QWidget *owner, const QString &title, const QString &filter,
                             const QString &folder, const QString &name) = 0;
    // The font dialog; false when the user cancels.
    virtual bool chooseFont(QWidget *owner, QFont &font) = 0;

    // Shows a window modally and returns when it is closed: a dialog's
    // result code (QDialog::Accepted or Rejected, or what it was done with),
    // 0 for another window.
    virtual int showModal(QWidget *window) = 0;

    // The system's beep, alone (a refused key, for instance).
    virtual void beep() = 0;

    // A modal box with a title of the caller's (possibly empty), the text and
    // one OK button, without a beep.
    virtual void notice(QWidget *owner, const QString &title, const QString &text) = 0;

    // A box titled "Pondera" with a warning sign, the text and the buttons
    // Yes, No and Cancel; closing it is Cancel.
    virtual PromptAnswer askYesNoCancel(QWidget *owner, const QString &text) = 0;
    // A beep, then a box titled "Pondera" with a warning sign, the text and
    // the given buttons, the first of them the default. Returns the index of
    // the button pressed, or -1 when the box is closed without one.
    virtual int choose(QWidget *owner, const QString &text, const QStringList &buttons) = 0;
    // The system print dialog owned by `owner`, preset with the current
    // printer, with `flags` as its option bits (0: the dialog's defaults).
    // True when the user confirmed it: the printer and the settings chosen
    // there stay on the current printer for this and later printouts. False
    // when the user cancelled it; the current printer is then as it was.
    virtual bool showPrinter(QWidget *owner, int flags) = 0;
    // The printer every printout of the run goes to.
    virtual QPrinter &currentPrinter() = 0;
    // A window showing the pages `paint` draws, laid out for the current
    // printer, from which the user may also print them to it.
    virtual void showPrintPreview(QWidget *owner, const std::function<void(QPrinter &)> &paint) = 0;
};

// The real prompts: Qt's dialogs.
class QtPrompts final : public Prompts
{
public:
    void message(QWidget *owner, const QString &text) override;
    QString openFile(QWidget *owner, const QString &title, const QString &filter,
                     const QString &folder) override;
    QString saveFile(QWidget *owner, const QString &title, const QString &filter, const QString &folder,
                     const QString &name) override;
    bool chooseFont(QWidget *owner, QFont &font) override;
    int showModal(QWidget *window) override;
    void beep() override;
    void notice(QWidget *owner, const QString &title, const QString &text) override;
    PromptAnswer askYesNoCancel(QWidget *owner, const QString &text) override;
    int choose(QWidget *owner, const QString &text, const QStringList &buttons) override;
    bool showPrinter(QWidget *owner, int flags) override;
    QPrinter &currentPrinter() override;
    void showPrintPreview(QWidget *owner, const std::function<void(QPrinter &)> &paint) override;

    QtPrompts();
    ~QtPrompts() override;

private:
    std::unique_ptr<QPrinter> m_printer; // made when first needed
};
