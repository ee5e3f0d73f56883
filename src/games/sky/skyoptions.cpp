#include "games/sky/skyoptions.h"

#include "games/sky/skygame.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

const QString Verdana = QStringLiteral("Verdana");

// The passes offered by the list, item by item.
constexpr int kPassChoices[4] = {0, 1, 3, 5};
// The first time limit of the list, in minutes; the last item is "Unlimited".
constexpr int kFirstMinutes = 4;

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int top, int width)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    placeTw(label, 240, top, width, 375);
    return label;
}

} // namespace

SkyOptionsDialog::SkyOptionsDialog(SharedState &state, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_owner(owner)
{
    setObjectName(QStringLiteral("SkyOptions"));
    setWindowTitle(QStringLiteral("Vuz Ivu'v aze Zazid Options"));
    setFixedSize(tw(5175), tw(4035));
    setBackground(this, colours::StartGrey);
    setFont(pointFont(Verdana, 14.25));
    setModal(true);

    passesLabel = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Number of Passes:"), 360, 2775);
    passesBox = new QComboBox(this);
    passesBox->setObjectName(QStringLiteral("GetPasses"));
    placeTw(passesBox, 3120, 360, 735, 465);
    passesBox->addItems(
        {QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 3"), QStringLiteral(" 5")});
    // Chosen from the list only: a typed key does nothing.
    passesBox->installEventFilter(this);

    timerLabel = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Timer:"), 1080, 975);
    timerBox = new QComboBox(this);
    timerBox->setObjectName(QStringLiteral("GetTimer"));
    placeTw(timerBox, 1320, 1080, 2535, 465);
    timerBox->setEditable(true);
    timerBox->setInsertPolicy(QComboBox::NoInsert);
    timerBox->addItems(SkyGame::TimerItems());

    bestScoreBox = new QCheckBox(QStringLiteral("Show best score"), this);
    bestScoreBox->setObjectName(QStringLiteral("Check3"));
    placeTw(bestScoreBox, 240, 1800, 2895, 375);
    soundBox = new QCheckBox(QStringLiteral("Sound on"), this);
    soundBox->setObjectName(QStringLiteral("Check1"));
    placeTw(soundBox, 240, 2400, 1815, 495);

    okButton = verdanaButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), 480, 3240, 1575, 615, 12);
    cancelButton = verdanaButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"), 3000, 3240, 1575, 615, 12);
    connect(okButton, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    timer1 = makeTimer(this, "Timer1", 20, [this] { onTimer1(); });
}

void SkyOptionsDialog::prepare(QWidget *owner)
{
    m_owner = owner;
    timer1->start();
}

void SkyOptionsDialog::showEvent(QShowEvent *event)
{
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

bool SkyOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Keys that type a character are swallowed by the passes list; the arrow
    // keys still move through it.
    if (watched == passesBox && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent *>(event)->text().isEmpty())
        return true;
    return QDialog::eventFilter(watched, event);
}

void SkyOptionsDialog::onTimer1()
{
    timer1->stop();
    const RunSettings &run = m_state.run;
    bestScoreBox->setChecked(run.showBestScore);
    int passesItem = -1;
    for (int i = 0; i < 4; ++i)
        if (kPassChoices[i] == run.passes)
            passesItem = i;
    passesBox->setCurrentIndex(passesItem);
    soundBox->setChecked(m_state.settings.isSoundOn());
    const int timerItem = run.timeLimitMinutes - kFirstMinutes;
    timerBox->setCurrentIndex(timerItem >= 0 && timerItem < timerBox->count() ? timerItem : -1);
    if (timerBox->currentIndex() < 0)
        timerBox->setEditText(QString());
}

void SkyOptionsDialog::onOk()
{
    RunSettings &run = m_state.run;
    run.showBestScore = bestScoreBox->isChecked();
    const int passesItem = passesBox->currentIndex();
    run.passes = passesItem >= 0 ? kPassChoices[passesItem] : -1;
    // A typed text counts as the item it names; any other text selects no
    // item, and the clock runs for the minutes that gives (3).
    const int timerItem = SkyGame::TimerItemFor(timerBox->currentText());
    run.timeLimitMinutes = timerItem + kFirstMinutes;
    m_state.settings.soundOn = soundBox->isChecked() ? -1 : 0;
    WriteSettings(m_state.folders.settingsFile(), m_state.settings);
    done(QDialog::Accepted);
}
