#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;
class SharedState;

// "MillOptions": which lifelines Millionaire offers, who does the survey and
// who is the expert, whether the best score is shown and whether sound is on.
// Shown modally from the game and from the games menu; it loads the settings
// 20 ms after it appears, and "OK" keeps and saves what it shows.
class MillOptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit MillOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    // Esc and the window manager's close do nothing: "OK" or "Cancel" decides.
    void reject() override {}

    QCheckBox *lifelinesBox = nullptr;          // Check1
    std::array<QCheckBox *, 3> lifelineBoxes{}; // Check2(i)
    QGroupBox *surveyFrame = nullptr;           // Frame1
    QRadioButton *surveyComputer = nullptr;     // Option1
    QRadioButton *surveyOurselves = nullptr;    // Option2
    QGroupBox *expertFrame = nullptr;           // Frame2
    QRadioButton *expertComputer = nullptr;     // Option3
    QRadioButton *expertOneOfUs = nullptr;      // Option4
    QCheckBox *bestScoreBox = nullptr;          // Check3
    QCheckBox *soundBox = nullptr;              // Check4
    QPushButton *okButton = nullptr;            // Command1
    QPushButton *cancelButton = nullptr;        // Command2
    QTimer *timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onTimer1();
    void onLifelinesClicked();
    void onLifelineBoxClicked();
    void onOk();
    void enableFrames();

    SharedState &m_state;
    QWidget *m_owner = nullptr;
};
