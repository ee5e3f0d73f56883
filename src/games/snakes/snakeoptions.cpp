#include "games/snakes/snakeoptions.h"

#include "shell/sharedstate.h"
#include "widgets/shape.h"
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
constexpr int kMaxName = 25;

// Where colour i's circle and option stand within a player's frame.
QPoint circlePlace(int i)
{
    const int lefts[3] = {720, 2040, 3360};
    if (i == 6)
        return {720, 2760};
    return {lefts[i % 3], i < 3 ? 1320 : 2040};
}

QPoint optionPlace(int i)
{
    const int lefts[3] = {360, 1680, 3000};
    if (i == 6)
        return {360, 2880};
    return {lefts[i % 3], i < 3 ? 1440 : 2160};
}

} // namespace

SnakeOptionsDialog::SnakeOptionsDialog(SharedState &state, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_owner(owner)
{
    setObjectName(QStringLiteral("SnakeOptions"));
    setWindowTitle(QStringLiteral("Snakes and Ladders Options"));
    setFixedSize(tw(8955), tw(5910));
    setBackground(this, colours::StartGrey);
    setFont(pointFont(Verdana, 14.25));
    setModal(true);

    for (int player = 0; player < 2; ++player) {
        const auto k = static_cast<size_t>(player);
        auto *frame = new QGroupBox(QStringLiteral("Player %1").arg(player + 1), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(player + 1));
        placeTw(frame, player == 0 ? 120 : 4560, 240, 4335, 3495);
        frames[k] = frame;
        const int nameTop = player == 0 ? 600 : 480;
        auto *label = new QLabel(QStringLiteral("Name:"), frame);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(player));
        placeTw(label, 120, nameTop, 975, 375);
        nameLabels[k] = label;
        auto *box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("TextBox(%1)").arg(player));
        placeTw(box, 1200, nameTop, 2655, 465);
        box->setMaxLength(kMaxName);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { updateOk(); });
        nameBoxes[k] = box;
        for (int i = 0; i < kPlayerColourCount; ++i) {
            const auto c = static_cast<size_t>(i);
            const QPoint circle = circlePlace(i);
            auto *shape = new ShapeWidget(ShapeWidget::Kind::Circle, playerColour(i), frame);
            shape->setObjectName(QStringLiteral("Shape%1(%2)").arg(player + 1).arg(i));
            placeTw(shape, circle.x(), circle.y(), 495, 495);
            circles[k][c] = shape;
            const QPoint option = optionPlace(i);
            auto *button = new QRadioButton(frame);
            button->setObjectName(QStringLiteral("Option%1(%2)").arg(player + 1).arg(i));
            placeTw(button, option.x(), option.y(), 255, 255);
            connect(button, &QRadioButton::clicked, this, [this, player, i] { chooseColour(player, i); });
            options[k][c] = button;
            auto *cover = new QLabel(frame);
            cover->setObjectName(QStringLiteral("Cover%1(%2)").arg(player + 1).arg(i));
            placeTw(cover, circle.x(), circle.y() + 30, 495, 435);
            cover->setAttribute(Qt::WA_TranslucentBackground);
            cover->setCursor(Qt::PointingHandCursor);
            cover->installEventFilter(this);
            covers[k][c] = cover;
        }
    }

    diceFrame = new QGroupBox(this);
    diceFrame->setObjectName(QStringLiteral("Frame5"));
    placeTw(diceFrame, 120, 3840, 3735, 675);
    oneDie = new QRadioButton(QStringLiteral("1 dice"), diceFrame);
    oneDie->setObjectName(QStringLiteral("Option3"));
    placeTw(oneDie, 240, 180, 1575, 375);
    twoDice = new QRadioButton(QStringLiteral("2 dice"), diceFrame);
    twoDice->setObjectName(QStringLiteral("Option4"));
    placeTw(twoDice, 1920, 180, 1575, 375);

    exactFinish = new QCheckBox(QStringLiteral("Finish on exact number"), this);
    exactFinish->setObjectName(QStringLiteral("Check1"));
    placeTw(exactFinish, 4680, 3960, 3855, 495);
    soundOn = new QCheckBox(QStringLiteral("Sound on"), this);
    soundOn->setObjectName(QStringLiteral("Check2"));
    placeTw(soundOn, 3840, 4980, 1815, 495);

    okButton = verdanaButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), 1320, 4920, 1575, 615, 12);
    setButtonFace(okButton, colours::Teal);
    cancelButton = verdanaButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"), 6360, 4920, 1575, 615, 12);
    setButtonFace(cancelButton, colours::Teal);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

void SnakeOptionsDialog::prepare(QWidget *owner)
{
    m_owner = owner;
    timer1->start();
}

void SnakeOptionsDialog::showEvent(QShowEvent *event)
{
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

void SnakeOptionsDialog::onTimer1()
{
    timer1->stop();
    m_colours = {std::clamp<int>(m_state.settings.colour1, 0, kPlayerColourCount - 1),
                 std::clamp<int>(m_state.settings.colour2, 0, kPlayerColourCount - 1)};
    if (m_colours[0] == m_colours[1])
        m_colours[1] = (m_colours[0] + 1) % kPlayerColourCount;
    for (int player = 0; player < 2; ++player) {
        const auto k = static_cast<size_t>(player);
        const int other = m_colours[1 - k];
        for (int i = 0; i < kPlayerColourCount; ++i)
            options[k][static_cast<size_t>(i)]->setEnabled(i != other);
        options[k][static_cast<size_t>(m_colours[k])]->setChecked(true);
        nameBoxes[k]->setText(m_state.twoPlayer.names[k].left(kMaxName));
    }
    (m_state.run.snakesTwoDice ? twoDice : oneDie)->setChecked(true);
    exactFinish->setChecked(m_state.run.snakesExactFinish);
    soundOn->setChecked(m_state.settings.isSoundOn());
    nameBoxes[0]->setFocus();
    nameBoxes[0]->end(false);
    updateOk();
}

void SnakeOptionsDialog::chooseColour(int player, int colour)
{
    if (player < 0 || player > 1 || colour < 0 || colour >= kPlayerColourCount)
        return;
    const auto k = static_cast<size_t>(player);
    QRadioButton *option = options[k][static_cast<size_t>(colour)];
    if (!option->isEnabled())
        return;
    option->setChecked(true);
    m_colours[k] = colour;
    for (int i = 0; i < kPlayerColourCount; ++i)
        options[1 - k][static_cast<size_t>(i)]->setEnabled(i != colour);
}

void SnakeOptionsDialog::updateOk()
{
    okButton->setEnabled(!nameBoxes[0]->text().isEmpty() && !nameBoxes[1]->text().isEmpty());
}

void SnakeOptionsDialog::onOk()
{
    if (!okButton->isEnabled())
        return;
    for (size_t k = 0; k < 2; ++k)
        m_state.twoPlayer.names[k] = nameBoxes[k]->text();
    m_state.settings.colour1 = static_cast<qint16>(m_colours[0]);
    m_state.settings.colour2 = static_cast<qint16>(m_colours[1]);
    m_state.run.snakesTwoDice = twoDice->isChecked();
    m_state.run.snakesExactFinish = exactFinish->isChecked();
    m_state.settings.soundOn = soundOn->isChecked() ? -1 : 0;
    WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    done(QDialog::Accepted);
}

bool SnakeOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int player = 0; player < 2; ++player)
            for (int i = 0; i < kPlayerColourCount; ++i)
                if (watched == covers[static_cast<size_t>(player)][static_cast<size_t>(i)]) {
                    chooseColour(player, i);
                    return true;
                }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        for (int player = 0; player < 2; ++player) {
            QLineEdit *box = nameBoxes[static_cast<size_t>(player)];
            if (watched != box)
                continue;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (player == 0)
                    nameBoxes[1]->setFocus();
                else if (okButton->isEnabled())
                    okButton->click();
                else
                    nameBoxes[0]->setFocus();
                return true;
            }
            // Each word starts with a capital.
            const QString typed = key->text();
            if (typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z' &&
                (box->text().isEmpty() || box->text().endsWith(u' '))) {
                box->insert(typed.toUpper());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
