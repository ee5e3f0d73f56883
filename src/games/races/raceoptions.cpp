/*
 * Builds the race's options window on top of the shared two-player options dialog. For each of the
 * two players it adds a frame and a column of colour options, and beside each option a small drawn
 * horse in that colour that can be clicked to pick the colour. It then adds the sound box and the
 * OK and Cancel buttons.
 */
#include "games/races/raceoptions.h"

#include "games/races/racepictures.h"
#include "shell/settings.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

RaceOptionsDialog::RaceOptionsDialog(SharedState &state, QWidget *owner)
    : TwoPlayerOptionsDialog(state, owner, QStringLiteral("RaceOptions"), tr("At the races Settings"), 9015,
                             7695)
{
    const int frameLefts[2] = {120, 4560};
    // Rows are 720 twips apart, and each picture sits 180 above its option. For example, row 0 has
    // its option at 1380 and its picture at 1200.
    const int optionTops[7] = {1380, 2100, 2820, 3540, 4260, 4980, 5700};
    const int pictureTops[7] = {1200, 1920, 2640, 3360, 4080, 4800, 5520};
    for (int p = 0; p < 2; ++p) {
        const auto k = static_cast<size_t>(p);
        addPlayer(p, QRect(frameLefts[p], 240, 4335, 6375), 480, 480);
        for (int i = 0; i < kPlayerColourCount; ++i) {
            addColourOption(p, i, 480, optionTops[i]);
            // The picture is a child of the player's frame, so it is placed within that frame.
            auto *picture = new QLabel(frames[k]);
            picture->setObjectName(QStringLiteral("Picture%1(%2)").arg(p + 1).arg(i));
            placeTw(picture, 840, pictureTops[i], 1350, 540);
            // The lambda captures i by value, so each picture is drawn in its own row's colour at
            // whatever size it is shown.
            showDrawnPicture(picture, [i](QSize size) {
                return QPixmap::fromImage(SmallRacehorse(playerColour(i), size, Qt::transparent));
            });
            picture->setCursor(Qt::PointingHandCursor);
            addColourPicker(p, i, picture);
            // The label is kept so the dialog can reach each player's horse picture by row.
            pictures[k][static_cast<size_t>(i)] = picture;
        }
    }
    addSoundBox(this, QStringLiteral("Check1"), 3720, 6900, 1815, 495);
    addOkCancel(1320, 6360, 6840, true);
}
