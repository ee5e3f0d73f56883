#pragma once

#include "shell/gameoptionsdialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class ShapeWidget;

// "SnakeOptions": the two players' names and colours, one die or two,
// finishing on the exact number, and sound. Shown modally from the game and
// from the games menu. A click on a colour's circle chooses it as its option
// does.
class SnakeOptionsDialog final : public TwoPlayerOptionsDialog
{
    Q_OBJECT
public:
    explicit SnakeOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // frames, nameLabels, nameBoxes and options are the two-player window's;
    // soundBox is Check2.
    std::array<std::array<ShapeWidget *, 7>, 2> circles{}; // Shape1(i), Shape2(i)
    std::array<std::array<QLabel *, 7>, 2> covers{};       // Cover1(i), Cover2(i)
    QGroupBox *diceFrame = nullptr;                        // Frame5
    QRadioButton *oneDie = nullptr;                        // Option3
    QRadioButton *twoDice = nullptr;                       // Option4
    QCheckBox *exactFinish = nullptr;                      // Check1

private:
    void loadOwn() override;
    void keepOwn() override;
};
