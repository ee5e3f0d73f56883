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
    : GameOptionsDialog(state, owner, QStringLiteral("SkyOptions"), tr("Vuz Ivu'v aze Zazid Options"), 5175,
                        4035)
{
    passesLabel = makeLabel(this, QStringLiteral("Label1"), tr("Number of Passes:"), 360, 2775);
    passesBox = new QComboBox(this);
    passesBox->setObjectName(QStringLiteral("GetPasses"));
    placeTw(passesBox, 3120, 360, 735, 465);
    passesBox->addItems(
        {QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 3"), QStringLiteral(" 5")});
    // Chosen from the list only: a typed key does nothing.
    passesBox->installEventFilter(this);

    timerLabel = makeLabel(this, QStringLiteral("Label2"), tr("Timer:"), 1080, 975);
    timerBox = new QComboBox(this);
    timerBox->setObjectName(QStringLiteral("GetTimer"));
    placeTw(timerBox, 1320, 1080, 2535, 465);
    timerBox->setEditable(true);
    timerBox->setInsertPolicy(QComboBox::NoInsert);
    timerBox->addItems(SkyGame::TimerItems());
    timerBox->setAccessibleName(tr("Timer"));
    timerBox->lineEdit()->setAccessibleName(tr("Timer"));

    bestScoreBox = new QCheckBox(tr("Show best score"), this);
    bestScoreBox->setObjectName(QStringLiteral("Check3"));
    placeTw(bestScoreBox, 240, 1800, 2895, 375);
    addSoundBox(this, QStringLiteral("Check1"), 240, 2400, 1815, 495);
    addOkCancel(480, 3000, 3240, false);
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

void SkyOptionsDialog::load()
{
    const RunSettings &run = m_state.run;
    bestScoreBox->setChecked(run.showBestScore);
    int passesItem = -1;
    for (int i = 0; i < 4; ++i)
        if (kPassChoices[i] == run.passes)
            passesItem = i;
    passesBox->setCurrentIndex(passesItem);
    const int timerItem = run.timeLimitMinutes - kFirstMinutes;
    timerBox->setCurrentIndex(timerItem >= 0 && timerItem < timerBox->count() ? timerItem : -1);
    if (timerBox->currentIndex() < 0)
        timerBox->setEditText(QString());
}

void SkyOptionsDialog::keep()
{
    RunSettings &run = m_state.run;
    run.showBestScore = bestScoreBox->isChecked();
    const int passesItem = passesBox->currentIndex();
    run.passes = passesItem >= 0 ? kPassChoices[passesItem] : -1;
    // A typed text counts as the item it names; any other text selects no
    // item, and the clock runs for the minutes that gives (3).
    const int timerItem = SkyGame::TimerItemFor(timerBox->currentText());
    run.timeLimitMinutes = timerItem + kFirstMinutes;
}
