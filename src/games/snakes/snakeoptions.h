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
class ShapeWidget;

// "SnakeOptions": the two players' names and colours, one die or two,
// finishing on the exact number, and sound. Shown modally from the game and
// from the games menu; it fills itself from the settings 20 ms after it
// appears (Timer1), and "OK" keeps what it shows and saves the settings file.
class SnakeOptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SnakeOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    // Esc and the window manager's close do nothing: "OK" or "Cancel" decides.
    void reject() override {}

    // A player (0 or 1) chooses a colour, by its option or the cover over its
    // circle; nothing happens when the other player has that colour.
    void chooseColour(int player, int colour);

    std::array<QGroupBox *, 2> frames{};                    // Frame1, Frame2
    std::array<QLabel *, 2> nameLabels{};                   // Label1(i)
    std::array<QLineEdit *, 2> nameBoxes{};                 // TextBox(i)
    std::array<std::array<ShapeWidget *, 7>, 2> circles{};  // Shape1(i), Shape2(i)
    std::array<std::array<QRadioButton *, 7>, 2> options{}; // Option1(i), Option2(i)
    std::array<std::array<QLabel *, 7>, 2> covers{};        // Cover1(i), Cover2(i)
    QGroupBox *diceFrame = nullptr;                         // Frame5
    QRadioButton *oneDie = nullptr;                         // Option3
    QRadioButton *twoDice = nullptr;                        // Option4
    QCheckBox *exactFinish = nullptr;                       // Check1
    QCheckBox *soundOn = nullptr;                           // Check2
    QPushButton *okButton = nullptr;                        // Command1
    QPushButton *cancelButton = nullptr;                    // Command2
    QTimer *timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onTimer1();
    void onOk();
    void updateOk();

    SharedState &m_state;
    QWidget *m_owner = nullptr;
    std::array<int, 2> m_colours{0, 1};
};
