#pragma once

#include "mctest/testdocument.h"
#include "mctest/testfile.h"
#include "shell/shareddialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class NoteDialog;

// The small modal windows of the test editor. Each is made once by the editor,
// hidden when it closes and shown again the next time; the answer of the last
// showing is read from it afterwards.

// "Options": the three options of a test. The caller presets the choices from
// the test (preset) or leaves them as last made, starts the preparing timer
// where it wants one, shows it, and reads the choices when OK accepted it.
class TestOptionsDialog final : public SharedDialog
{
    Q_OBJECT
public:
    TestOptionsDialog(SharedState &state, NoteDialog &note);

    void preset(bool savePerformance, bool immediateFeedback, MarkingScheme marking);
    void startTimer1();
    // Whether any of the four choices was clicked since the window was prepared.
    bool clicked() const { return m_clicked; }
    bool savePerformance() const;
    bool immediateFeedback() const;
    MarkingScheme marking() const;

    void pressOk();
    void pressCancel();
    void pressNote();

    QCheckBox *check1 = nullptr;         // Check1
    QCheckBox *check2 = nullptr;         // Check2
    QRadioButton *option1 = nullptr;     // Option1
    QRadioButton *option2 = nullptr;     // Option2
    QLabel *note = nullptr;              // Label3
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2
    QWidget *picture1 = nullptr;         // Picture1
    QTimer *timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoteDialog &m_note;
    bool m_clicked = false;
};

// A window of option buttons and "OK"/"Cancel" whose "OK" is enabled once an
// option is chosen: "NewOrOld", "NewQuestionBox" and "MoveQuestionBox". OK
// accepts it; Cancel rejects it.
class ChoiceDialog : public SharedDialog
{
    Q_OBJECT
public:
    // No option chosen, "OK" disabled.
    void prepare();
    void choose(int index);
    virtual void pressOk();
    void pressCancel();

    QList<QRadioButton *> options;
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2
    QTimer *timer1 = nullptr;

protected:
    ChoiceDialog(SharedState &state, const QString &name, int widthTw, int heightTw);
    void addOption(const QString &name, const QString &text, int left, int top, int width);
    void addButtons(int okLeft, int cancelLeft, int top);
    virtual void chosen(int) {}

    int m_choice = -1; // the option chosen (0 first), -1 when none or cancelled
    QButtonGroup *m_group = nullptr;
};

// "NewOrOld": "Create a new file" or "Open an existing file".
class NewOrOldDialog final : public ChoiceDialog
{
    Q_OBJECT
public:
    enum class Answer { CreateNew, OpenExisting, Cancel };
    explicit NewOrOldDialog(SharedState &state);
    Answer answer() const;
};

// "NewQuestionBox": before, after the current question or at the end.
class NewQuestionBoxDialog final : public ChoiceDialog
{
    Q_OBJECT
public:
    explicit NewQuestionBoxDialog(SharedState &state);
    // Empty when cancelled.
    std::optional<NewQuestionPlace> place() const;
};

// "MoveQuestionBox": to the beginning, the end or a question number, the
// place read with number() once OK accepted it. "OK" with a number of 0, none or above the count
// plays "Mistake.wav", empties the box and stays open.
class MoveQuestionBoxDialog final : public ChoiceDialog
{
    Q_OBJECT
public:
    explicit MoveQuestionBoxDialog(SharedState &state);
    // Opens with "beginning" or "end" unavailable where the question stands.
    void prepareFor(int current, int count);
    int number() const;
    void pressOk() override;

    QLineEdit *numberBox = nullptr; // Text1

protected:
    void chosen(int index) override;

private:
    int m_count = 0;
};
