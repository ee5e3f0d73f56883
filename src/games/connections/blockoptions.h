#pragma once

#include "shell/gameoptionsdialog.h"

#include <array>

class QLabel;

// "BlockOptions": the settings of the two sides (names and colours) and
// whether sound is on. Shown modally from Connections and from the games
// menu. A click on a colour strip chooses its colour as its option does.
class BlockOptionsDialog final : public TwoPlayerOptionsDialog
{
    Q_OBJECT
public:
    explicit BlockOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    // frames, nameLabels, nameBoxes and options are the two-player window's;
    // soundBox is Check1.
    std::array<std::array<QLabel *, 7>, 2> strips{}; // Label2(i), Label3(i)
};
