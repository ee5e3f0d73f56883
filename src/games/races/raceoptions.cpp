#include "games/races/raceoptions.h"

#include "games/races/racepictures.h"
#include "shell/settings.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

namespace {

const QString Verdana = QStringLiteral("Verdana");

} // namespace

RaceOptionsDialog::RaceOptionsDialog(SharedState &state, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_owner(owner)
{
    setObjectName(QStringLiteral("RaceOptions"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(tw(9015), tw(7695));
    setBackground(this, colours::StartGrey);
    setFont(pointFont(Verdana, 14.25));
    setModal(true);

    const int frameLefts[2] = {120, 4560};
    const int optionTops[7] = {1380, 2100, 2820, 3540, 4260, 4980, 5700};
    const int pictureTops[7] = {1200, 1920, 2640, 3360, 4080, 4800, 5520};
    for (int p = 0; p < 2; ++p) {
        const auto k = static_cast<size_t>(p);
        auto *frame = new QGroupBox(QStringLiteral("Player %1").arg(p + 1), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(p + 1));
        placeTw(frame, frameLefts[p], 240, 4335, 6375);
        frames[k] = frame;

        auto *label = new QLabel(QStringLiteral("Name:"), frame);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(p));
        placeTw(label, 120, 480, 975, 375);
        nameLabels[k] = label;

        auto *name = new QLineEdit(frame);
        name->setObjectName(QStringLiteral("TextBox(%1)").arg(p));
        placeTw(name, 1200, 480, 2655, 465);
        name->setMaxLength(kMaxNameLength);
        name->installEventFilter(this);
        connect(name, &QLineEdit::textChanged, this, [this] { enableOk(); });
        nameBoxes[k] = name;

        for (int i = 0; i < kPlayerColourCount; ++i) {
            const auto c = static_cast<size_t>(i);
            auto *option = new QRadioButton(frame);
            option->setObjectName(QStringLiteral("Option%1(%2)").arg(p + 1).arg(i));
            placeTw(option, 480, optionTops[i], 255, 255);
            connect(option, &QRadioButton::clicked, this, [this, p, i] { chooseColour(p, i); });
            options[k][c] = option;

            auto *picture = new QLabel(frame);
            picture->setObjectName(QStringLiteral("Picture%1(%2)").arg(p + 1).arg(i));
            placeTw(picture, 840, pictureTops[i], 1350, 540);
            showDrawnPicture(picture, [i](QSize size) {
                return QPixmap::fromImage(SmallRacehorse(playerColour(i), size, Qt::transparent));
            });
            picture->setCursor(Qt::PointingHandCursor);
            picture->installEventFilter(this);
            pictures[k][c] = picture;
        }
    }

    soundBox = new QCheckBox(QStringLiteral("Sound on"), this);
    soundBox->setObjectName(QStringLiteral("Check1"));
    placeTw(soundBox, 3720, 6900, 1815, 495);

    okButton = verdanaButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), 1320, 6840, 1575, 615, 12);
    setButtonFace(okButton, colours::Teal);
    cancelButton = verdanaButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"), 6360, 6840, 1575, 615, 12);
    setButtonFace(cancelButton, colours::Teal);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

void RaceOptionsDialog::prepare(QWidget *owner)
{
    m_owner = owner;
    timer1->start();
}

void RaceOptionsDialog::showEvent(QShowEvent *event)
{
    // Centred on the window that called it.
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

void RaceOptionsDialog::onTimer1()
{
    timer1->stop();
    soundBox->setChecked(m_state.settings.isSoundOn());
    // A settings file may hold a colour out of range, or one colour for both:
    // the window never offers either.
    std::array<int, 2> chosen = {m_state.settings.colour1, m_state.settings.colour2};
    for (size_t p = 0; p < 2; ++p)
        if (chosen[p] < 0 || chosen[p] >= kPlayerColourCount)
            chosen[p] = int(p);
    if (chosen[1] == chosen[0])
        chosen[1] = (chosen[0] + 1) % kPlayerColourCount;
    for (size_t p = 0; p < 2; ++p) {
        options[p][static_cast<size_t>(chosen[p])]->setChecked(true);
        nameBoxes[p]->setText(m_state.twoPlayer.names[p]);
    }
    keepColoursApart();
    nameBoxes[0]->setFocus();
    nameBoxes[0]->deselect();
    nameBoxes[0]->setCursorPosition(nameBoxes[0]->text().size());
    enableOk();
}

int RaceOptionsDialog::chosenColour(int player) const
{
    for (int i = 0; i < kPlayerColourCount; ++i)
        if (options[static_cast<size_t>(player)][static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void RaceOptionsDialog::keepColoursApart()
{
    for (int p = 0; p < 2; ++p) {
        const int other = chosenColour(1 - p);
        for (int i = 0; i < kPlayerColourCount; ++i)
            options[static_cast<size_t>(p)][static_cast<size_t>(i)]->setEnabled(i != other);
    }
}

void RaceOptionsDialog::chooseColour(int player, int colour)
{
    if (player < 0 || player > 1 || colour < 0 || colour >= kPlayerColourCount)
        return;
    QRadioButton *option = options[static_cast<size_t>(player)][static_cast<size_t>(colour)];
    if (!option->isEnabled())
        return;
    option->setChecked(true);
    keepColoursApart();
}

void RaceOptionsDialog::enableOk()
{
    okButton->setEnabled(!nameBoxes[0]->text().isEmpty() && !nameBoxes[1]->text().isEmpty());
}

void RaceOptionsDialog::pressEnter(int player)
{
    if (player == 0) {
        nameBoxes[1]->setFocus();
    } else if (okButton->isEnabled()) {
        onOk();
    } else {
        nameBoxes[0]->setFocus();
    }
}

bool RaceOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < kPlayerColourCount; ++i)
                if (watched == pictures[static_cast<size_t>(p)][static_cast<size_t>(i)]) {
                    chooseColour(p, i);
                    return true;
                }
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int p = watched == nameBoxes[0] ? 0 : watched == nameBoxes[1] ? 1 : -1;
    if (p < 0)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        pressEnter(p);
        return true;
    }
    // Each word of a name starts with a capital.
    const QString typed = key->text();
    QLineEdit *box = nameBoxes[static_cast<size_t>(p)];
    if (typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z' &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString text = box->text();
        if (text.isEmpty() || text.endsWith(u' ')) {
            box->insert(typed.toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RaceOptionsDialog::onOk()
{
    if (!okButton->isEnabled())
        return;
    for (size_t p = 0; p < 2; ++p)
        m_state.twoPlayer.names[p] = nameBoxes[p]->text();
    m_state.settings.colour1 = static_cast<qint16>(chosenColour(0));
    m_state.settings.colour2 = static_cast<qint16>(chosenColour(1));
    m_state.settings.soundOn = soundBox->isChecked() ? -1 : 0;
    WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    done(QDialog::Accepted);
}
