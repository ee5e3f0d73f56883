#pragma once

#include "shell/gameoptionsdialog.h"

#include <array>

class QLabel;

// "RaceOptions": the two players' names and horses (the colour their jockey
// wears) and whether sound is on. Shown modally from the race and from the
// games menu. A click on a horse chooses its colour as its option does.
class RaceOptionsDialog final : public TwoPlayerOptionsDialog
{
    Q_OBJECT
public:
    explicit RaceOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // frames, nameLabels, nameBoxes and options are the two-player window's;
    // soundBox is Check1.
    std::array<std::array<QLabel *, 7>, 2> pictures{}; // Picture1(i), Picture2(i)
};
