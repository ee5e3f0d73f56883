#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SharedState;

// "RaceOptions": the two players' names and horses (the colour their jockey
// wears) and whether sound is on. Shown modally from the race and from the
// games menu; it loads the settings 20 ms after it is asked for (Timer1), and
// "OK" keeps the names for the run and saves the colours and sound.
//
// The two players never share a colour: a colour chosen for one is disabled
// for the other. "OK" is enabled only while both names are filled in.
class RaceOptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 25;

    explicit RaceOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    // Esc and the window manager's close do nothing: "OK" or "Cancel" decides.
    void reject() override {}

    // Player p (0 or 1) chooses colour i, as a click on its option button or
    // on its picture does (ignored while that colour is disabled for p).
    void chooseColour(int player, int colour);
    // Enter in a name box.
    void pressEnter(int player);

    std::array<QGroupBox *, 2> frames{};                    // Frame1, Frame2
    std::array<QLabel *, 2> nameLabels{};                   // Label1(p)
    std::array<QLineEdit *, 2> nameBoxes{};                 // TextBox(p)
    std::array<std::array<QRadioButton *, 7>, 2> options{}; // Option1(i), Option2(i)
    std::array<std::array<QLabel *, 7>, 2> pictures{};      // Picture1(i), Picture2(i)
    QCheckBox *soundBox = nullptr;                          // Check1
    QPushButton *okButton = nullptr;                        // Command1
    QPushButton *cancelButton = nullptr;                    // Command2
    QTimer *timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTimer1();
    void onOk();
    void keepColoursApart();
    void enableOk();
    int chosenColour(int player) const;

    SharedState &m_state;
    QWidget *m_owner = nullptr;
};
