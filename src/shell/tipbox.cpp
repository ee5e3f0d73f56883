/*
 * The start-up tip dialog: a text, a "Don't show this again" box and a Close button. Each showing
 * is centred on the screen, and startTimer1 makes it clear the box and focus the picture box 20 ms
 * later. Every way of closing goes through onClose, which saves tipHidden as -1 when the box is
 * ticked.
 */
#include "shell/tipbox.h"

#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The smallest size, in points, to which a text is written down to keep it
// whole in its box.
constexpr double kSmallestPoints = 8;
} // namespace

TipBoxDialog::TipBoxDialog(SharedState &state, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state)
{
    setObjectName(QStringLiteral("TipBox"));
    setWindowTitle(tr("Tip"));
    setFixedSize(tw(4800), tw(2775));
    setBackground(this, colours::White);
    setModal(true);
    const QFont font = pointFont(QStringLiteral("Verdana"), 12);

    label1 = new QLabel(tr("To access Editor mode, press Ctrl-E on the games menu screen or on "
                           "the multiple-choice test screen."),
                        this);
    label1->setObjectName(QStringLiteral("Label1"));
    placeTw(label1, 240, 240, 4395, 960);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1->setFont(font);
    keepTextWhole(label1, font, kSmallestPoints);

    check1 = new QCheckBox(tr(" Don't show this again"), this);
    check1->setObjectName(QStringLiteral("Check1"));
    placeTw(check1, 240, 1200, 3615, 375);
    check1->setFont(font);
    keepTextWhole(check1, font, kSmallestPoints);

    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    placeTw(closeButton, 1680, 1800, 1575, 615);
    closeButton->setFont(font);
    keepTextWhole(closeButton, font, kSmallestPoints);
    // Not auto-default, so the button does not become the default just by holding the focus.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, [this] { onClose(); });

    picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture1, 3960, 1920, 495, 375);
    setBackground(picture1, colours::White);
    // The plain box needs a focus policy to take the focus at all, so that the screen reader can
    // read the tip from it.
    picture1->setFocusPolicy(Qt::StrongFocus);
    // The box takes the focus when the tip opens: it reads the tip out.
    AccessibleControl tip;
    tip.name = [this] { return label1->text(); };
    describeControl(picture1, tip);

    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

void TipBoxDialog::showEvent(QShowEvent *event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void TipBoxDialog::startTimer1()
{
    timer1->start();
}

void TipBoxDialog::onTimer1()
{
    timer1->stop();
    check1->setChecked(false);
    picture1->setFocus();
}

void TipBoxDialog::onClose()
{
    // An unticked box changes nothing; a failed write is not reported, and the hidden setting
    // still holds for this run.
    if (check1->isChecked()) {
        m_state.settings.tipHidden = -1;
        WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    }
    done(QDialog::Accepted);
}

// Esc ends up here as well, so it saves the setting just as Close does.
void TipBoxDialog::reject()
{
    onClose();
}
