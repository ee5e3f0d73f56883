/*
 * Builds the Snakes and Ladders options window on the two-player options base. For each player it
 * makes a frame with a name row and one slot per colour; each slot is a circle, its option, and a
 * transparent label laid over the circle that addColourPicker ties to that colour. Below the
 * frames come the one-or-two dice pair, the exact-finish box, sound, and OK and Cancel. loadOwn
 * copies the shared run settings into the controls and keepOwn copies them back, so both must map
 * the same controls to snakesTwoDice and snakesExactFinish.
 */
#include "games/snakes/snakeoptions.h"

#include "shell/settings.h"
#include "shell/sharedstate.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Where colour i's circle and option stand within a player's frame.
QPoint circlePlace(int i)
{
    // Colours 0 to 2 fill the first row and 3 to 5 the second, cycling through the three lefts;
    // colour 6 stands alone on a third row. For example, i = 4 gives (2040, 2040).
    const int lefts[3] = {720, 2040, 3360};
    if (i == 6)
        return {720, 2760};
    return {lefts[i % 3], i < 3 ? 1320 : 2040};
}

// Each option sits 360 left of and 120 below its circle. For example, circle 0 at (720, 1320) has
// its option at (360, 1440), and colour 6 follows the same offset.
QPoint optionPlace(int i)
{
    const int lefts[3] = {360, 1680, 3000};
    if (i == 6)
        return {360, 2880};
    return {lefts[i % 3], i < 3 ? 1440 : 2160};
}

} // namespace

SnakeOptionsDialog::SnakeOptionsDialog(SharedState &state, QWidget *owner)
    : TwoPlayerOptionsDialog(state, owner, QStringLiteral("SnakeOptions"), tr("Snakes and Ladders Options"),
                             8955, 5910)
{
    for (int player = 0; player < 2; ++player) {
        // k indexes the std::array members frames, circles and covers, which take size_t.
        const auto k = static_cast<size_t>(player);
        // Both name rows stand at one height, side by side.
        addPlayer(player, QRect(player == 0 ? 120 : 4560, 240, 4335, 3495), 600, 600);
        // frames[k] is read only after addPlayer has run for this player, and every widget of the
        // player's colour slots is parented to it.
        QGroupBox *frame = frames[k];
        for (int i = 0; i < kPlayerColourCount; ++i) {
            const auto c = static_cast<size_t>(i);
            const QPoint circle = circlePlace(i);
            auto *shape = new ShapeWidget(ShapeWidget::Kind::Circle, playerColour(i), frame);
            // The names carry the player counted from 1 and the colour index, so player index 1
            // with colour 3 gives Shape2(3).
            shape->setObjectName(QStringLiteral("Shape%1(%2)").arg(player + 1).arg(i));
            placeTw(shape, circle.x(), circle.y(), 495, 495);
            circles[k][c] = shape;
            const QPoint option = optionPlace(i);
            addColourOption(player, i, option.x(), option.y());
            // The cover is 30 lower and 60 shorter than the circle, transparent and with a
            // pointing-hand cursor. A click on the circle lands on the cover, which picks colour i
            // like its option.
            auto *cover = new QLabel(frame);
            cover->setObjectName(QStringLiteral("Cover%1(%2)").arg(player + 1).arg(i));
            placeTw(cover, circle.x(), circle.y() + 30, 495, 435);
            cover->setAttribute(Qt::WA_TranslucentBackground);
            cover->setCursor(Qt::PointingHandCursor);
            addColourPicker(player, i, cover);
            covers[k][c] = cover;
        }
    }

    diceFrame = new QGroupBox(this);
    diceFrame->setObjectName(QStringLiteral("Frame5"));
    placeTw(diceFrame, 120, 3840, 3735, 675);
    oneDie = new QRadioButton(tr("1 dice"), diceFrame);
    oneDie->setObjectName(QStringLiteral("Option3"));
    placeTw(oneDie, 240, 180, 1575, 375);
    twoDice = new QRadioButton(tr("2 dice"), diceFrame);
    twoDice->setObjectName(QStringLiteral("Option4"));
    placeTw(twoDice, 1920, 180, 1575, 375);

    exactFinish = new QCheckBox(tr("Finish on exact number"), this);
    exactFinish->setObjectName(QStringLiteral("Check1"));
    placeTw(exactFinish, 4680, 3960, 3855, 495);
    addSoundBox(this, QStringLiteral("Check2"), 3840, 4980, 1815, 495);
    addOkCancel(1320, 6360, 4920, true);
}

// One of the two dice buttons is checked from snakesTwoDice; both share one group box, so checking
// one clears the other.
void SnakeOptionsDialog::loadOwn()
{
    (m_state.run.snakesTwoDice ? twoDice : oneDie)->setChecked(true);
    exactFinish->setChecked(m_state.run.snakesExactFinish);
}

void SnakeOptionsDialog::keepOwn()
{
    // Only twoDice is read, so a checked oneDie is stored as false.
    m_state.run.snakesTwoDice = twoDice->isChecked();
    m_state.run.snakesExactFinish = exactFinish->isChecked();
}
