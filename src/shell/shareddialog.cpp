#include "shell/shareddialog.h"

#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

const QColor DialogGrey(224, 224, 224);

// The windows without a close button: a title bar and nothing else.
constexpr Qt::WindowFlags kNoControlBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

SharedDialog::SharedDialog(SharedState &state, const QString &name, Qt::WindowFlags flags, int widthTw,
                           int heightTw, bool fixedSize)
    : QDialog(nullptr, flags | kNoControlBox), m_state(state)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pondera"));
    setModal(true);
    if (fixedSize)
        setFixedSize(tw(widthTw), tw(heightTw));
    else
        resize(tw(widthTw), tw(heightTw));
    setBackground(this, DialogGrey);
}

void SharedDialog::centreOn(QWidget *caller)
{
    m_caller = caller;
    m_hasPlace = false;
}

void SharedDialog::placeAt(const QPoint &frameTopLeft)
{
    m_place = frameTopLeft;
    m_hasPlace = true;
}

QPushButton *SharedDialog::addButton(const QString &name, const QString &text, int left, int top, int width,
                                     int height, double points)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    placeTw(button, left, top, width, height);
    button->setFont(pointFont(QStringLiteral("Verdana"), points));
    // A caption longer in another language is written smaller, never cut.
    keepTextWhole(button, button->font(), kSmallestPoints);
    return button;
}

QLabel *SharedDialog::addLabel(const QString &name, const QString &text, int left, int top, int width,
                               int height, double points, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    placeTw(label, left, top, width, height);
    label->setFont(pointFont(QStringLiteral("Verdana"), points));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    keepTextWhole(label, label->font(), kSmallestPoints);
    return label;
}

QLabel *SharedDialog::addPicture(SmallPicture picture, int left, int top)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Picture1"));
    placeTw(label, left, top, 495, 495);
    showDrawnPicture(label, [picture](QSize size) { return drawSmallPicture(picture, size); });
    return label;
}

void SharedDialog::makeTeal(QPushButton *button)
{
    setButtonFace(button, colours::Teal);
}

void SharedDialog::finish()
{
    // Hides the window and ends its modal showing; it stays for the next time.
    done(QDialog::Accepted);
}

void SharedDialog::showEvent(QShowEvent *event)
{
    QWidget *caller = m_caller;
    if (!caller) {
        QWidget *active = QApplication::activeWindow();
        if (active && active != this)
            caller = active;
    }
    // Drawn at the scale of the window that calls it.
    setUiScale(this, caller ? uiScale(caller->window()) : 1.0);
    if (m_hasPlace) {
        move(m_place);
    } else if (caller) {
        QRect frame = frameGeometry();
        frame.moveCenter(caller->window()->frameGeometry().center());
        move(frame.topLeft());
    } else {
        centreOnScreen(this);
    }
    // Belonging to the calling window keeps a dialog out of the task bar.
    if (!m_inTaskBar && caller && windowHandle() && caller->window()->windowHandle())
        windowHandle()->setTransientParent(caller->window()->windowHandle());
    // Each showing is placed afresh unless the caller says otherwise again.
    m_hasPlace = false;
    m_caller = nullptr;
    QDialog::showEvent(event);
}

void SharedDialog::closeEvent(QCloseEvent *event)
{
    // Only the window's own buttons close it.
    event->ignore();
}

void FocusTimerDialog::startFocusTimer()
{
    timer1->start();
}

void FocusTimerDialog::addFocusTimer(QWidget *target)
{
    timer1 = makeTimer(this, "Timer1", 20, [this, target] {
        timer1->stop();
        target->setFocus();
    });
}
