#pragma once

#include "questions/editormessages.h"
#include "shell/helpwindows.h"
#include "shell/shareddialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SharedState;

// The small modal windows that several parts of the program share. The
// application makes each one once (see SharedDialogs); it is hidden when it
// closes and shown again the next time, never destroyed.
//
// How a window uses one:
//   dialogs.queryStop().startFocusTimer();                // where the dialog has one
//   if (state.prompts->showModal(&dialogs.queryStop()) == QDialog::Accepted) ...
//
// MessageBox, MessageBox2 and QueryStop answer with their result code: the
// button that goes on accepts the box, the one that goes back (and closing it
// otherwise) rejects it. SaveBox gives answer() once it closes. GetName's name is read
// with name() after it closes. Every dialog appears centred on the window
// that is active when it is shown, unless centreOn() or placeAt() says
// otherwise for that showing.

// "MessageBox": a warning with "Ignore" (accepted) and "Go back" (rejected). The focus timer puts the focus
// on "Go back".
class MessageBoxDialog final : public FocusTimerDialog
{
    Q_OBJECT
public:
    explicit MessageBoxDialog(SharedState &state);
    static QString firstText();
    void setMessage(const QString &text);

    QLabel *picture1 = nullptr;
    QLabel *label1 = nullptr;
    QPushButton *ignoreButton = nullptr; // Command1
    QPushButton *goBackButton = nullptr; // Command2
};

// "MessageBox2": "Are you sure you want to delete this question?" with "Yes"
// (the dialog is accepted) and "No" (rejected). The focus timer puts the
// focus on "Yes".
class MessageBox2Dialog final : public FocusTimerDialog
{
    Q_OBJECT
public:
    explicit MessageBox2Dialog(SharedState &state);

    QLabel *picture1 = nullptr;
    QLabel *label1 = nullptr;
    QPushButton *yesButton = nullptr; // Command1
    QPushButton *noButton = nullptr;  // Command2
};

// "QueryStop": "You haven't completed the test!" with "End" (accepted) and
// "Cancel" (rejected). The focus timer
// puts the focus on "Cancel", so Enter keeps the test running.
class QueryStopDialog final : public FocusTimerDialog
{
    Q_OBJECT
public:
    explicit QueryStopDialog(SharedState &state);

    QLabel *picture1 = nullptr;
    QLabel *label1 = nullptr;
    QPushButton *endButton = nullptr;    // Command1
    QPushButton *cancelButton = nullptr; // Command2
};

// "SaveBox": "Save file?" with "Yes", "No" and "Cancel", the button pressed
// its answer (Cancel when it was closed otherwise). No focus timer.
class SaveBoxDialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit SaveBoxDialog(SharedState &state);
    EditorAnswer answer() const { return m_answer; }

    QLabel *picture1 = nullptr;
    QLabel *label1 = nullptr;
    QPushButton *yesButton = nullptr;    // ComYes
    QPushButton *noButton = nullptr;     // ComNo
    QPushButton *cancelButton = nullptr; // ComCancel

protected:
    void showEvent(QShowEvent *event) override;

private:
    EditorAnswer m_answer = EditorAnswer::Cancel;
};

// "WinGame": the end of a game, one line and "OK". The result line is hidden
// until a caller sets it.
class WinGameDialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit WinGameDialog(SharedState &state);
    // Sets the result line ("Ann wins.") and makes it visible.
    void setResult(const QString &text);

    QLabel *label1 = nullptr;
    QPushButton *okButton = nullptr; // Command1
};

// "WinGame2": the end of a Millionaire game, a rating line and a prize line.
class WinGame2Dialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit WinGame2Dialog(SharedState &state);
    void setLines(const QString &rating, const QString &prize);

    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QPushButton *okButton = nullptr; // Command1
};

// "GetName": the name of a new best score. Callers empty the name
// (clearName), start the focus timer (focus to the name box), show it and read
// name() afterwards. While typing, a lower-case letter at the start of a word
// becomes a capital; Enter acts as "OK" once something is typed and beeps on
// an empty box; the name takes at most 12 characters.
class GetNameDialog final : public FocusTimerDialog
{
    Q_OBJECT
public:
    explicit GetNameDialog(SharedState &state);
    static constexpr int kMaxNameLength = 12;

    void clearName();
    QString name() const;

    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QLineEdit *text1 = nullptr;
    QPushButton *okButton = nullptr; // Command1

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// "Note": how marks are deducted, with "OK".
class NoteDialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit NoteDialog(SharedState &state);

    QWidget *backGround = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *label3 = nullptr;
    QPushButton *okButton = nullptr; // Command1
};

// The shared dialogs and the two help windows, each made once, when it is
// first asked for (so that none of them holds up the first window), and
// handed by reference to every window that shows them.
class SharedDialogs
{
public:
    explicit SharedDialogs(SharedState &state);
    ~SharedDialogs();
    SharedDialogs(const SharedDialogs &) = delete;
    SharedDialogs &operator=(const SharedDialogs &) = delete;

    MessageBoxDialog &messageBox();
    MessageBox2Dialog &messageBox2();
    QueryStopDialog &queryStop();
    SaveBoxDialog &saveBox();
    WinGameDialog &winGame();
    WinGame2Dialog &winGame2();
    GetNameDialog &getName();
    NoteDialog &note();
    HelpDialog &help();             // the games' help: help().openAt(page)
    EditorHelpDialog &editorHelp(); // the editors' and tests' help

private:
    SharedState &m_state;
    std::unique_ptr<MessageBoxDialog> m_messageBox;
    std::unique_ptr<MessageBox2Dialog> m_messageBox2;
    std::unique_ptr<QueryStopDialog> m_queryStop;
    std::unique_ptr<SaveBoxDialog> m_saveBox;
    std::unique_ptr<WinGameDialog> m_winGame;
    std::unique_ptr<WinGame2Dialog> m_winGame2;
    std::unique_ptr<GetNameDialog> m_getName;
    std::unique_ptr<NoteDialog> m_note;
    std::unique_ptr<HelpDialog> m_help;
    std::unique_ptr<EditorHelpDialog> m_editorHelp;
};
