#include "games/connections/blockoptions.h"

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

BlockOptionsDialog::BlockOptionsDialog(SharedState &state, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_owner(owner)
{
    setObjectName(QStringLiteral("BlockOptions"));
    setWindowTitle(QStringLiteral("Connections Settings"));
    setFixedSize(tw(8955), tw(7635));
    setBackground(this, colours::StartGrey);
    setFont(pointFont(Verdana, 14.25));
    setModal(true);

    for (int k = 0; k < 2; ++k) {
        const auto side = static_cast<size_t>(k);
        auto *frame = new QGroupBox(QStringLiteral("Player %1").arg(k + 1), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(k + 1));
        placeTw(frame, k == 0 ? 120 : 4560, 240, 4335, 6375);
        frames[side] = frame;

        auto *label = new QLabel(QStringLiteral("Name:"), frame);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        placeTw(label, 120, 480, 975, 375);
        nameLabels[side] = label;

        auto *box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(k));
        placeTw(box, 1200, 420, 2655, 465);
        box->setMaxLength(kMaxNameLength);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { testOk(); });
        nameBoxes[side] = box;

        for (int i = 0; i < 7; ++i) {
            const auto c = static_cast<size_t>(i);
            auto *option = new QRadioButton(frame);
            option->setObjectName(QStringLiteral("Option%1(%2)").arg(k + 1).arg(i));
            placeTw(option, 360, 1380 + 720 * i, 255, 255);
            connect(option, &QRadioButton::clicked, this, [this, k, i] { chooseColour(k + 1, i); });
            options[side][c] = option;

            auto *strip = new QLabel(frame);
            strip->setObjectName(QStringLiteral("Label%1(%2)").arg(k + 2).arg(i));
            placeTw(strip, 840, 1350 + 720 * i, 2775, 375);
            strip->setFrameStyle(QFrame::Box | QFrame::Plain);
            setBackground(strip, playerColour(i));
            strip->installEventFilter(this);
            strips[side][c] = strip;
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

void BlockOptionsDialog::prepare(QWidget *owner)
{
    m_owner = owner;
    timer1->start();
}

void BlockOptionsDialog::showEvent(QShowEvent *event)
{
    // Centred on the window that called it, and kept in front of it (and out
    // of the task bar) by belonging to it.
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

void BlockOptionsDialog::onTimer1()
{
    timer1->stop();
    chooseColour(1, m_state.settings.colour1);
    // A settings file that gives both sides one colour would leave them
    // looking alike: side 2 is offered the first other colour.
    int colour2 = m_state.settings.colour2;
    if (colour2 == m_state.settings.colour1)
        colour2 = colour2 == 0 ? 1 : 0;
    chooseColour(2, colour2);
    soundBox->setChecked(m_state.settings.isSoundOn());
    for (size_t k = 0; k < 2; ++k)
        nameBoxes[k]->setText(m_state.twoPlayer.names[k]);
    nameBoxes[0]->setFocus();
    nameBoxes[0]->setCursorPosition(static_cast<int>(nameBoxes[0]->text().size()));
    testOk();
}

void BlockOptionsDialog::chooseColour(int side, int colour)
{
    if ((side != 1 && side != 2) || colour < 0 || colour >= kPlayerColourCount)
        return;
    const auto own = static_cast<size_t>(side - 1);
    const auto other = static_cast<size_t>(2 - side);
    options[own][static_cast<size_t>(colour)]->setChecked(true);
    // The other side may take any colour but this one.
    for (int i = 0; i < kPlayerColourCount; ++i)
        options[other][static_cast<size_t>(i)]->setEnabled(i != colour);
}

int BlockOptionsDialog::chosenColour(int side) const
{
    const auto own = static_cast<size_t>(side - 1);
    for (int i = 0; i < kPlayerColourCount; ++i)
        if (options[own][static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void BlockOptionsDialog::testOk()
{
    okButton->setEnabled(!nameBoxes[0]->text().isEmpty() && !nameBoxes[1]->text().isEmpty());
}

void BlockOptionsDialog::onOk()
{
    if (!okButton->isEnabled())
        return;
    for (size_t k = 0; k < 2; ++k)
        m_state.twoPlayer.names[k] = nameBoxes[k]->text();
    if (const int c = chosenColour(1); c >= 0)
        m_state.settings.colour1 = static_cast<qint16>(c);
    if (const int c = chosenColour(2); c >= 0)
        m_state.settings.colour2 = static_cast<qint16>(c);
    m_state.settings.soundOn = soundBox->isChecked() ? -1 : 0;
    WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    done(QDialog::Accepted);
}

bool BlockOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a colour strip chooses its colour, when its option may be chosen.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < kPlayerColourCount; ++i)
                if (watched == strips[static_cast<size_t>(k)][static_cast<size_t>(i)]) {
                    if (options[static_cast<size_t>(k)][static_cast<size_t>(i)]->isEnabled())
                        chooseColour(k + 1, i);
                    return true;
                }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        for (int k = 0; k < 2; ++k) {
            QLineEdit *box = nameBoxes[static_cast<size_t>(k)];
            if (watched != box)
                continue;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (k == 0)
                    nameBoxes[1]->setFocus();
                else if (okButton->isEnabled())
                    onOk();
                else
                    nameBoxes[0]->setFocus();
                return true;
            }
            // A word's first letter becomes a capital: a letter typed into an
            // empty box or after a space.
            const QString text = key->text();
            if (text.size() == 1 && text[0] >= u'a' && text[0] <= u'z' &&
                (box->text().isEmpty() || box->text().endsWith(u' ')) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                box->insert(text.toUpper());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
