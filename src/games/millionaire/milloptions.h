#pragma once

#include "shell/gameoptionsdialog.h"
#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// "MillOptions": which lifelines Millionaire offers, who does the survey and
// who is the expert, whether the best score is shown and whether sound is on.
// Shown modally from the game and from the games menu; it loads the settings
// 20 ms after it appears, and "OK" keeps and saves what it shows.
class MillOptionsDialog final : public GameOptionsDialog
{
    Q_OBJECT
public:
    explicit MillOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    QCheckBox *lifelinesBox = nullptr;          // Check1
    std::array<QCheckBox *, 3> lifelineBoxes{}; // Check2(i)
    QGroupBox *surveyFrame = nullptr;           // Frame1
    QRadioButton *surveyComputer = nullptr;     // Option1
    QRadioButton *surveyOurselves = nullptr;    // Option2
    QGroupBox *expertFrame = nullptr;           // Frame2
    QRadioButton *expertComputer = nullptr;     // Option3
    QRadioButton *expertOneOfUs = nullptr;      // Option4
    QCheckBox *bestScoreBox = nullptr;          // Check3
    // soundBox is Check4.

private:
    void load() override;
    void onLifelinesClicked();
    void onLifelineBoxClicked();
    void keep() override;
    void enableFrames();
};
