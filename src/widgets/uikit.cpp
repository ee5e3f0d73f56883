#include "widgets/uikit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

void placeTw(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twRect(left, top, width, height));
}

QFont pointFont(const QString &family, double points, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

bool textFits(const QFont &font, const QString &text, QSize box, bool wordWrap)
{
    const QFontMetrics metrics(font);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    // A word longer than the line is not broken: it comes out wider than the box.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

QFont fittingFont(const QFont &font, const QString &text, QSize box, bool wordWrap, double smallestPoints)
{
    QFont fitted = font;
    for (double points = font.pointSizeF(); points > smallestPoints; points -= 1.0) {
        fitted.setPointSizeF(points);
        if (textFits(fitted, text, box, wordWrap))
            return fitted;
    }
    fitted.setPointSizeF(std::min(smallestPoints, font.pointSizeF()));
    return fitted;
}

namespace {

class ProgramStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // A double chevron pointing along the bar: right, or down.
        QIcon icon;
        for (int side : {16, 32}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(60, 60, 60), side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (which == SP_ToolBarVerticalExtensionButton) {
                p.translate(side, 0);
                p.rotate(90);
            }
            for (double x : {0.3, 0.55}) {
                const QPolygonF chevron{QPointF(x * side, 0.3 * side), QPointF((x + 0.15) * side, 0.5 * side),
                                        QPointF(x * side, 0.7 * side)};
                p.drawPolyline(chevron);
            }
            p.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
};

} // namespace

void installProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}

namespace {

// Sees every key event before its receiver. A push button leaves Enter to
// its parents (it clicks only on Space); when the Enter a focused button
// left comes to the first of them, the button is clicked instead. A window
// that takes every key from its controls first never lets the key get so
// far, so its own use of Enter stands.
class EnterClicksButtons final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            m_button.clear();
            m_event = nullptr;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter) {
            m_button.clear();
            m_event = nullptr;
            return false;
        }
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            // Delivered to the button: it may take the key itself.
            m_button = button;
            m_event = event;
            return false;
        }
        auto *parent = qobject_cast<QWidget *>(watched);
        if (event != m_event || !m_button || !parent || m_button->parentWidget() != parent)
            return false;
        // The button left the key: it goes on to its parent now.
        QPushButton *button = m_button;
        m_button.clear();
        m_event = nullptr;
        if (!button->isEnabled() || !button->isVisible())
            return false;
        key->accept();
        button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_button; // the button the Enter press went to
    const QEvent *m_event = nullptr;
};

} // namespace

void installEnterClicksButtons()
{
    static QPointer<EnterClicksButtons> filter;
    if (filter || !qApp)
        return;
    filter = new EnterClicksButtons(qApp);
    qApp->installEventFilter(filter);
}

void registerFontSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Substitutes are tried only when the named font itself is missing, and
    // each in turn only when it is installed, so they are registered without
    // asking the system which fonts it has: that would read the whole font
    // list before the first window could appear.
    const QStringList sans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("DejaVu Serif")});
}

void setButtonFace(QPushButton *button, const QColor &colour)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    // A disabled button is plainly so: its face faded most of the way to a
    // light grey, and its caption grey.
    const QColor grey(212, 212, 212);
    auto fade = [](int c, int g) { return (c + 3 * g) / 4; };
    p.setColor(QPalette::Disabled, QPalette::Button,
               QColor(fade(colour.red(), grey.red()), fade(colour.green(), grey.green()),
                      fade(colour.blue(), grey.blue())));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(p);
}

QPushButton *verdanaButton(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                           int height, double points)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    placeTw(button, left, top, width, height);
    button->setFont(pointFont(QStringLiteral("Verdana"), points));
    button->setAutoDefault(false);
    return button;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

QTimer *makeTimer(QObject *owner, const char *name, int intervalMs, std::function<void()> handler)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(handler));
    return timer;
}

namespace {
int halfRoundedToEven(int value)
{
    return static_cast<int>(std::nearbyint(value / 2.0));
}
} // namespace

void centrePanel(QWidget *window, QWidget *panel)
{
    // Work in twips as the layout does, then turn the result into pixels.
    const int heightTw = window->height() * 15;
    const int widthTw = window->width() * 15;
    const int top = halfRoundedToEven(heightTw) - 6570;
    const int left = halfRoundedToEven(widthTw) - 9000;
    panel->move(tw(left), tw(top));
}

void handOver(QWidget *from, QWidget *to)
{
    // A minimised window that was maximised is both: minimised comes first.
    if (from && from->isMinimized())
        to->show();
    else if (from && from->isMaximized())
        to->showMaximized();
    else
        to->showNormal();
    if (from && from != to) {
        // What the window that leaves had still to do is dropped: none of its
        // timers may act over the window that comes.
        for (QTimer *timer : from->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            timer->stop();
        from->hide();
    }
}

void centreOnOwner(QWidget *window, QWidget *owner)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow || !ownerWindow->isVisible()) {
        centreOnScreen(window);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(ownerWindow->frameGeometry().center());
    window->move(frame.topLeft());
    if (window->windowHandle() && ownerWindow->windowHandle())
        window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

QPainterPath appIconMark(qreal side)
{
    // A question mark drawn as a pen would draw it, then turned into an
    // outline: a hook round from the upper left to the stem, and a dot. It is
    // drawn without a font, so that no font is loaded for the window icon
    // before the first window is painted.
    const double r = 0.16;
    const QRectF bowl(0.5 - r, 0.36 - r, 2 * r, 2 * r);
    QPainterPath hook;
    hook.arcMoveTo(bowl, 160);
    hook.arcTo(bowl, 160, -250);
    hook.lineTo(0.5, 0.62);
    QPainterPathStroker pen;
    pen.setWidth(0.12);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    QPainterPath mark = pen.createStroke(hook);
    mark.addEllipse(QPointF(0.5, 0.79), 0.07, 0.07);
    mark = mark.simplified();
    return QTransform::fromScale(side, side).map(mark);
}

QImage appIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colours::Red);
    p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    p.setBrush(colours::White);
    p.drawPath(appIconMark(side));
    p.end();
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(appIconImage(side)));
    return icon;
}

void sizeLargeWindow(QMainWindow *window)
{
    const int menuHeight = window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
    window->resize(tw(18000), tw(13155) + menuHeight);
    // The client area takes its size now, not at the first showing, so that
    // the panel can be centred in it from the start.
    if (QWidget *client = window->centralWidget())
        client->resize(tw(18000), tw(13155));
}
