/*
 * The first window, offering two blue link labels. A left click or a screen reader's press calls
 * chooseHyperLabel, which shows the wait cursor and starts timer2. When timer2 fires, the stored
 * choice selects showGames or showTests. timer1, once started, shows the start tip unless it was
 * hidden.
 */
#include "shell/startwindow.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/tipbox.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

StartWindow::StartWindow(SharedState &state, TipBoxDialog &tip, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      m_state(state), m_tip(tip)
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Pondera"));
    setFixedSize(tw(7530), tw(5055));
    setBackground(this, colours::StartGrey);

    titleLabel = new QLabel(QStringLiteral("PONDERA"), this);
    titleLabel->setObjectName(QStringLiteral("Label1"));
    placeTw(titleLabel, 0, 360, 7515, 1215);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel->setFont(pointFont(QStringLiteral("Verdana"), 42, true));
    setTextColour(titleLabel, colours::Red);

    // QT_TR_NOOP only marks the texts for translation; tr below translates them at run time.
    const char *texts[2] = {QT_TR_NOOP("Pondera Games"), QT_TR_NOOP("Multiple-Choice Tests")};
    const QRect places[2] = {twRect(-120, 2160, 7635, 615), twRect(120, 3240, 7275, 495)};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(tr(texts[i]), this);
        label->setObjectName(QStringLiteral("HyperLabel(%1)").arg(i));
        label->setGeometry(places[i]);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(pointFont(QStringLiteral("Verdana"), 18, false, false, true));
        setTextColour(label, colours::Blue);
        label->setCursor(Qt::PointingHandCursor);
        // Clicks on the labels reach eventFilter through this filter.
        label->installEventFilter(this);
        hyperLabels[static_cast<size_t>(i)] = label;
        // A link to a screen reader, followed as a click follows it.
        AccessibleControl link;
        link.role = QAccessible::Link;
        link.name = [label] { return label->text(); };
        link.press = [this, i] { chooseHyperLabel(i); };
        describeControl(label, link);
    }

    timer1 = makeTimer(this, "Timer1", 500, [this] { onTimer1(); });
    timer2 = makeTimer(this, "Timer2", 20, [this] { onTimer2(); });
}

bool StartWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A left-button release on either label chooses it; the event is then still passed on to the
    // base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            for (int i = 0; i < 2; ++i)
                if (watched == hyperLabels[static_cast<size_t>(i)])
                    chooseHyperLabel(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartWindow::chooseHyperLabel(int index)
{
    // The hourglass shows while the next window loads.
    setCursor(Qt::WaitCursor);
    hyperLabels[static_cast<size_t>(index)]->setCursor(Qt::WaitCursor);
    m_choice = index;
    // Deferring the switch to timer2 lets the wait cursor appear before the next window starts
    // loading.
    timer2->start();
}

void StartWindow::onTimer1()
{
    timer1->stop();
    // tipHidden is -1 once the tip's box has been ticked and saved; the tip is then skipped.
    if (m_state.settings.tipHidden == -1)
        return;
    // The tip's timer is started first; when it fires it clears the tip's box and moves the focus.
    m_tip.startTimer1();
    m_state.prompts->showModal(&m_tip);
}

void StartWindow::onTimer2()
{
    timer2->stop();
    // Choice 0 leads to the games, and any other value leads to the tests.
    const auto &next = m_choice == 0 ? showGames : showTests;
    if (next) {
        next(this);
        return;
    }
    // Nothing to lead to yet: give the pointer back.
    unsetCursor();
    for (QLabel *label : hyperLabels)
        label->setCursor(Qt::PointingHandCursor);
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    // A quit guard that says no keeps the window open; otherwise the whole application quits.
    if (!m_state.mayQuit()) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}
