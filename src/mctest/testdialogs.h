#pragma once

#include "mctest/results.h"
#include "shell/shareddialog.h"

#include <QFont>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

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

// "WaitResults": a note shown while another program holds the lock on the
// results file of a finished attempt, so that the runner waits without
// freezing. Its timer ("TimerLock") tries the write again each time it
// fires, a given number of times; the window closes once the results are
// written, when the write fails for another reason, or when the tries are
// spent. It has no buttons.
class WaitResultsDialog final : public SharedDialog
{
    Q_OBJECT
public:
    // How often the write is tried, and how long each try waits for the
    // lock (the only time the window does not answer).
    static constexpr int kTryIntervalMs = 200;
    static constexpr int kTryWaitMs = 50;

    explicit WaitResultsDialog(SharedState &state);

    // Ready to wait after `held`, trying `tryAgain` at most `tries` times.
    void prepare(const ResultsWrite &held, int tries, std::function<ResultsWrite()> tryAgain);
    // The last write tried (`held` until one is tried).
    const ResultsWrite &lastWrite() const { return m_last; }
    int triesLeft() const { return m_triesLeft; }

    QLabel *label1 = nullptr; // Label1: "Waiting for the results file…"
    QLabel *label2 = nullptr; // Label2: who holds it
    QTimer *timerLock = nullptr;

private:
    void onTimerLock();
    void showHolder();

    ResultsWrite m_last;
    int m_triesLeft = 0;
    std::function<ResultsWrite()> m_tryAgain;
};
