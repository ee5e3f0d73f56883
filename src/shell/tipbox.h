#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class SharedState;

// The tip shown at start-up, with "Don't show this again".
class TipBoxDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TipBoxDialog(SharedState &state, QWidget *parent = nullptr);

    void startTimer1();

    // Esc (and any other way of closing the window) does what "Close" does.
    void reject() override;

    QLabel *label1 = nullptr;
    QCheckBox *check1 = nullptr;
    QPushButton *closeButton = nullptr;
    QWidget *picture1 = nullptr;
    QTimer *timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onTimer1();
    void onClose();

    SharedState &m_state;
};
