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

// "BlockOptions": the settings of the two sides (names and colours) and
// whether sound is on. Shown modally from Connections and from the games
// menu; it loads the settings 20 ms after it is asked for, and "OK" keeps
// the names for the run and saves the colours and the sound setting. The two
// sides can never share a colour, and "OK" needs both names.
class BlockOptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit BlockOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    static constexpr int kMaxNameLength = 25;

    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    // Esc and the window manager's close do nothing: "OK" or "Cancel" decides.
    void reject() override {}

    // Side k's colour i is chosen (its option, or a click on its strip).
    void chooseColour(int side, int colour);

    std::array<QGroupBox *, 2> frames{};                    // Frame1, Frame2
    std::array<QLabel *, 2> nameLabels{};                   // Label1(k)
    std::array<QLineEdit *, 2> nameBoxes{};                 // TextBox(k)
    std::array<std::array<QRadioButton *, 7>, 2> options{}; // Option1(i), Option2(i)
    std::array<std::array<QLabel *, 7>, 2> strips{};        // Label2(i), Label3(i)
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
    void testOk();
    int chosenColour(int side) const;

    SharedState &m_state;
    QWidget *m_owner = nullptr;
};
