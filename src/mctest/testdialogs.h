#pragma once

#include "shell/shareddialog.h"

#include <QFont>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "GetName2": the candidate's name at the start of a test. The caller starts
// the focus timer (focus to the name box) and shows it modally; accepted()
// and name() tell what happened. Each word starts with a capital as it is
// typed; characters that a file name cannot hold are refused with a beep,
// so that the name can always name the results file; "OK" and Enter need a
// name.
class GetName2Dialog final : public FocusTimerDialog
{
    Q_OBJECT
public:
    explicit GetName2Dialog(SharedState &state);
    static constexpr int kMaxNameLength = 60;

    // Ready for a new candidate: the box empty, no answer yet.
    void prepare();
    bool accepted() const { return m_accepted; }
    // The name given, without trailing blanks.
    QString name() const { return m_name; }

    void pressOk();
    void pressCancel();

    QLabel *label1 = nullptr;
    QWidget *whiteBox = nullptr;
    QLineEdit *text1 = nullptr;
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateOk();
    void empty();

    bool m_accepted = false;
    QString m_name;
};

// "FeedBackForm": the candidate's feedback, in the test's display font, read
// but not edited, closed by "OK".
class FeedBackFormDialog final : public SharedDialog
{
    Q_OBJECT
public:
    explicit FeedBackFormDialog(SharedState &state);

    void setFeedback(const QString &text, const QFont &font);
    QString feedback() const;
    void pressOk();

    QWidget *whiteBox = nullptr;
    QPlainTextEdit *text1 = nullptr;
    QPushButton *okButton = nullptr; // Command1

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
