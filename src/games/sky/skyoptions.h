#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class SharedState;

// "SkyOptions": the passes and the time limit of Vuz Ivu'v aze Zazid, whether
// the best score is shown (the same setting as Millionaire's) and whether
// sound is on. Shown modally from the game and from the games menu; it loads
// the settings 20 ms after it is asked for, and "OK" keeps and saves what it
// shows.
class SkyOptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SkyOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    // Esc and the window manager's close do nothing: "OK" or "Cancel" decides.
    void reject() override {}

    QLabel *passesLabel = nullptr;       // Label1
    QComboBox *passesBox = nullptr;      // GetPasses
    QLabel *timerLabel = nullptr;        // Label2
    QComboBox *timerBox = nullptr;       // GetTimer
    QCheckBox *bestScoreBox = nullptr;   // Check3
    QCheckBox *soundBox = nullptr;       // Check1
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2
    QTimer *timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTimer1();
    void onOk();

    SharedState &m_state;
    QWidget *m_owner = nullptr;
};
