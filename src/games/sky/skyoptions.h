#pragma once

#include "shell/gameoptionsdialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

// "SkyOptions": the passes and the time limit of Vuz Ivu'v aze Zazid, whether
// the best score is shown (the same setting as Millionaire's) and whether
// sound is on. Shown modally from the game and from the games menu; it loads
// the settings 20 ms after it is asked for, and "OK" keeps and saves what it
// shows.
class SkyOptionsDialog final : public GameOptionsDialog
{
    Q_OBJECT
public:
    explicit SkyOptionsDialog(SharedState &state, QWidget *owner = nullptr);

    QLabel *passesLabel = nullptr;     // Label1
    QComboBox *passesBox = nullptr;    // GetPasses
    QLabel *timerLabel = nullptr;      // Label2
    QComboBox *timerBox = nullptr;     // GetTimer
    QCheckBox *bestScoreBox = nullptr; // Check3
    // soundBox is Check1.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load() override;
    void keep() override;
};
