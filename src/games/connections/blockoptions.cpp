/*
 * Builds the Connections settings dialog. Each of the two sides gets a player frame, and each of
 * its colours gets an option and a strip painted in that colour. Clicking a strip picks its
 * colour. A sound check box and OK and Cancel buttons follow.
 */
#include "games/connections/blockoptions.h"

#include "shell/settings.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

BlockOptionsDialog::BlockOptionsDialog(SharedState &state, QWidget *owner)
    : TwoPlayerOptionsDialog(state, owner, QStringLiteral("BlockOptions"), tr("Connections Settings"), 8955,
                             7635)
{
    for (int k = 0; k < 2; ++k) {
        const auto side = static_cast<size_t>(k);
        addPlayer(k, QRect(k == 0 ? 120 : 4560, 240, 4335, 6375), 480, 420);
        for (int i = 0; i < kPlayerColourCount; ++i) {
            // The rows are 720 twips apart, and the strip sits 30 above its option. For colour 2
            // the option is at 2820 and the strip at 2790.
            addColourOption(k, i, 360, 1380 + 720 * i);
            auto *strip = new QLabel(frames[side]);
            strip->setObjectName(QStringLiteral("Label%1(%2)").arg(k + 2).arg(i));
            placeTw(strip, 840, 1350 + 720 * i, 2775, 375);
            strip->setFrameStyle(QFrame::Box | QFrame::Plain);
            setBackground(strip, playerColour(i));
            addColourPicker(k, i, strip);
            strips[side][static_cast<size_t>(i)] = strip;
        }
    }
    addSoundBox(this, QStringLiteral("Check1"), 3720, 6900, 1815, 495);
    addOkCancel(1320, 6360, 6840, true);
}
