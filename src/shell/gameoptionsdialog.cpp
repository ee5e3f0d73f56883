/*
 * Sets up the game options windows: a fixed-size modal dialog whose Timer1, started by prepare,
 * fires once to fill the sound box from the settings and then call the subclass's load. "OK" runs
 * keep, stores the sound choice, writes the settings file and accepts. The two-player window adds
 * a frame per side with a name box and colour options. An event filter turns left clicks on
 * picture pickers and Enter in the name boxes into the same chooseColour and pressEnter paths the
 * buttons use. Each frame disables the colour the other side holds, so the two sides never match.
 */
#include "shell/gameoptionsdialog.h"

#include "shell/settings.h"
#include "shell/sharedstate.h"
#include "widgets/namebox.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

GameOptionsDialog::GameOptionsDialog(SharedState &state, QWidget *owner, const QString &objectName,
                                     const QString &caption, int widthTw, int heightTw)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_owner(owner)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(tw(widthTw), tw(heightTw));
    setBackground(this, colours::StartGrey);
    setFont(pointFont(QStringLiteral("Verdana"), 14.25));
    setModal(true);
    timer1 = makeTimer(this, "Timer1", 20, [this] {
        // Stopping first makes the load run once per prepare, not every 20 ms.
        timer1->stop();
        if (soundBox)
            soundBox->setChecked(m_state.settings.isSoundOn());
        // The sound box is done before load, so subclasses need not touch it.
        load();
    });
}

void GameOptionsDialog::addSoundBox(QWidget *parent, const QString &name, int left, int top, int width,
                                    int height)
{
    soundBox = new QCheckBox(tr("Sound on"), parent);
    soundBox->setObjectName(name);
    placeTw(soundBox, left, top, width, height);
}

void GameOptionsDialog::addOkCancel(int okLeft, int cancelLeft, int top, bool teal)
{
    okButton = verdanaButton(this, QStringLiteral("Command1"), tr("OK"), okLeft, top, 1575, 615, 12);
    cancelButton =
        verdanaButton(this, QStringLiteral("Command2"), tr("Cancel"), cancelLeft, top, 1575, 615, 12);
    if (teal) {
        setButtonFace(okButton, colours::Teal);
        setButtonFace(cancelButton, colours::Teal);
    }
    // OK goes through pressOk rather than accept so that keep and the settings file write happen
    // before the dialog closes.
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void GameOptionsDialog::pressOk()
{
    // pressOk is also reached from Enter in the last name box, so the disabled state is honoured
    // here, not only by the button.
    if (!okButton->isEnabled())
        return;
    keep();
    // The sound setting is stored as -1 for on and 0 for off.
    m_state.settings.soundOn = soundBox->isChecked() ? -1 : 0;
    WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    accept();
}

void GameOptionsDialog::prepare(QWidget *owner)
{
    // The owner is stored here so that showEvent centres the dialog on whichever window asks for
    // it this time.
    m_owner = owner;
    timer1->start();
}

void GameOptionsDialog::showEvent(QShowEvent *event)
{
    // Centred on the window that called it, and kept in front of it (and out
    // of the task bar) by belonging to it.
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// Two players

TwoPlayerOptionsDialog::TwoPlayerOptionsDialog(SharedState &state, QWidget *owner, const QString &objectName,
                                               const QString &caption, int widthTw, int heightTw)
    : GameOptionsDialog(state, owner, objectName, caption, widthTw, heightTw)
{
}

void TwoPlayerOptionsDialog::addPlayer(int player, const QRect &frameTw, int labelTop, int boxTop)
{
    // player indexes two-element arrays, so it must be 0 or 1.
    const auto k = static_cast<size_t>(player);
    auto *frame = new QGroupBox(tr("Player %1").arg(player + 1), this);
    frame->setObjectName(QStringLiteral("Frame%1").arg(player + 1));
    placeTw(frame, frameTw.x(), frameTw.y(), frameTw.width(), frameTw.height());
    frames[k] = frame;

    auto *label = new QLabel(tr("Name:"), frame);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(player));
    placeTw(label, 120, labelTop, 975, 375);
    nameLabels[k] = label;

    auto *box = new NameBox(frame);
    box->setObjectName(QStringLiteral("TextBox(%1)").arg(player));
    placeTw(box, 1200, boxTop, 2655, 465);
    box->setMaxLength(kMaxNameLength);
    // The filter lets eventFilter catch Enter in this box.
    box->installEventFilter(this);
    // Every edit rechecks whether both names are present.
    connect(box, &QLineEdit::textChanged, this, [this] { enableOk(); });
    nameBoxes[k] = box;
}

QRadioButton *TwoPlayerOptionsDialog::addColourOption(int player, int colour, int left, int top)
{
    auto *option = new QRadioButton(frames[static_cast<size_t>(player)]);
    option->setObjectName(QStringLiteral("Option%1(%2)").arg(player + 1).arg(colour));
    placeTw(option, left, top, 255, 255);
    // The options of one frame are siblings, so Qt lets only one be checked per player.
    // chooseColour then updates which colours the other frame may take.
    connect(option, &QRadioButton::clicked, this, [this, player, colour] { chooseColour(player, colour); });
    options[static_cast<size_t>(player)][static_cast<size_t>(colour)] = option;
    return option;
}

void TwoPlayerOptionsDialog::addColourPicker(int player, int colour, QWidget *picker)
{
    picker->installEventFilter(this);
    m_pickers[static_cast<size_t>(player)][static_cast<size_t>(colour)] = picker;
}

void TwoPlayerOptionsDialog::load()
{
    // A settings file may hold a colour out of range, or one colour for both
    // sides: the window never offers either. Each side falls back to its own
    // first colour, and the second side to the colour after the first's.
    std::array<int, 2> chosen = {m_state.settings.colour1, m_state.settings.colour2};
    // Worked case: colour1 -1, colour2 0 gives 0 and 0 after this loop, then the clash check moves
    // the second side to 1.
    for (size_t p = 0; p < 2; ++p)
        if (chosen[p] < 0 || chosen[p] >= kPlayerColourCount)
            chosen[p] = int(p);
    if (chosen[1] == chosen[0])
        chosen[1] = (chosen[0] + 1) % kPlayerColourCount;
    for (size_t p = 0; p < 2; ++p) {
        options[p][static_cast<size_t>(chosen[p])]->setChecked(true);
        nameBoxes[p]->setText(m_state.twoPlayer.names[p]);
    }
    // Must follow the checks above, since it reads the checked options to decide which to disable.
    keepColoursApart();
    loadOwn();
    // Focus lands in the first name box with the cursor at the end and nothing selected.
    nameBoxes[0]->setFocus();
    nameBoxes[0]->deselect();
    nameBoxes[0]->setCursorPosition(static_cast<int>(nameBoxes[0]->text().size()));
    enableOk();
}

void TwoPlayerOptionsDialog::keep()
{
    for (size_t p = 0; p < 2; ++p)
        m_state.twoPlayer.names[p] = nameBoxes[p]->text();
    m_state.settings.colour1 = static_cast<qint16>(chosenColour(0));
    m_state.settings.colour2 = static_cast<qint16>(chosenColour(1));
    keepOwn();
}

int TwoPlayerOptionsDialog::chosenColour(int player) const
{
    // The first checked option wins; -1 comes back only when no option in that frame is checked.
    for (int i = 0; i < kPlayerColourCount; ++i)
        if (options[static_cast<size_t>(player)][static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void TwoPlayerOptionsDialog::keepColoursApart()
{
    // Example: player 0 holds colour 2, so for p = 1 other is 2 and option [1][2] is disabled
    // while the rest of frame 2 stays enabled.
    for (int p = 0; p < 2; ++p) {
        const int other = chosenColour(1 - p);
        for (int i = 0; i < kPlayerColourCount; ++i)
            options[static_cast<size_t>(p)][static_cast<size_t>(i)]->setEnabled(i != other);
    }
}

void TwoPlayerOptionsDialog::chooseColour(int player, int colour)
{
    // Out-of-range pairs from outside callers are ignored rather than indexing past the arrays.
    if (player < 0 || player > 1 || colour < 0 || colour >= kPlayerColourCount)
        return;
    QRadioButton *option = options[static_cast<size_t>(player)][static_cast<size_t>(colour)];
    // A disabled option is the other player's colour. Picker clicks bypass the radio button's own
    // disabled state, so this check is what stops them.
    if (!option->isEnabled())
        return;
    option->setChecked(true);
    keepColoursApart();
}

void TwoPlayerOptionsDialog::enableOk()
{
    // An empty name in either box keeps OK disabled.
    okButton->setEnabled(!nameBoxes[0]->text().isEmpty() && !nameBoxes[1]->text().isEmpty());
}

void TwoPlayerOptionsDialog::pressEnter(int player)
{
    // Enter in the second box presses OK when both names are filled, otherwise it sends the focus
    // back to the first box.
    if (player == 0)
        nameBoxes[1]->setFocus();
    else if (okButton->isEnabled())
        pressOk();
    else
        nameBoxes[0]->setFocus();
}

bool TwoPlayerOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A left press on a picker chooses its colour and is consumed.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < kPlayerColourCount; ++i)
                if (watched == m_pickers[static_cast<size_t>(p)][static_cast<size_t>(i)]) {
                    chooseColour(p, i);
                    return true;
                }
    }
    // Return and Enter in a name box are consumed here, so they go no further than pressEnter.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        for (int p = 0; p < 2; ++p)
            if (watched == nameBoxes[static_cast<size_t>(p)] &&
                (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                pressEnter(p);
                return true;
            }
    }
    // Any other event, or any other watched object, goes to the base filter.
    return GameOptionsDialog::eventFilter(watched, event);
}
