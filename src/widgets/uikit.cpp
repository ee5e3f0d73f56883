#include "widgets/uikit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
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

// ---------------------------------------------------------------------------
// Drawing at a scale

namespace {

// What a scaled control remembers: its place at scale 1 and the place last
// given at the scale, so that a control moved since is told apart.
constexpr char kScale[] = "ponderaScale";             // on a root: its scale
constexpr char kWindowScale[] = "ponderaWindowScale"; // on a window: its panel's scale
constexpr char kBase[] = "ponderaBase";               // QRect at scale 1
constexpr char kAt[] = "ponderaAt";                   // QRect last set at the scale
constexpr char kFontBase[] = "ponderaFontBase";       // points at scale 1
constexpr char kFontAt[] = "ponderaFontAt";           // points last set at the scale

QWidget *scaleRoot(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(kScale).isValid())
            return const_cast<QWidget *>(w);
        if (w->isWindow())
            break;
    }
    return nullptr;
}

double scaleOfRoot(const QWidget *root)
{
    return root ? root->property(kScale).toDouble() : 1.0;
}

// Edges are scaled and rounded, not sizes, so that controls that meet at
// scale 1 still meet at any scale.
QRect scaledRect(const QRect &base, double scale)
{
    if (scale == 1.0)
        return base;
    const int left = qRound(base.x() * scale);
    const int top = qRound(base.y() * scale);
    const int right = qRound((base.x() + base.width()) * scale);
    const int bottom = qRound((base.y() + base.height()) * scale);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

QRect unscaledRect(const QRect &shown, double scale)
{
    return scaledRect(shown, 1.0 / scale);
}

// The place at scale 1 of a control: the one remembered, unless the program
// has placed the control since (at the scale it was drawn at).
QRect baseGeometry(const QWidget *widget, double scale)
{
    const QVariant at = widget->property(kAt);
    if (at.isValid() && at.toRect() == widget->geometry())
        return widget->property(kBase).toRect();
    return unscaledRect(widget->geometry(), scale);
}

void setScaledGeometry(QWidget *widget, const QRect &base, double scale)
{
    const QRect shown = scaledRect(base, scale);
    widget->setProperty(kBase, base);
    widget->setProperty(kAt, shown);
    if (widget->geometry() != shown)
        widget->setGeometry(shown);
}

// Sets a control's own font to its size at scale 1 times the scale. A font
// the program has set since the last time is a size at scale 1.
void scaleFont(QWidget *widget, double scale)
{
    const double current = widget->font().pointSizeF();
    if (current <= 0)
        return; // a font in pixels is left as it is
    const QVariant at = widget->property(kFontAt);
    const double base =
        at.isValid() && at.toDouble() == current ? widget->property(kFontBase).toDouble() : current;
    const double shown = base * scale;
    widget->setProperty(kFontBase, base);
    widget->setProperty(kFontAt, shown);
    if (shown != current) {
        QFont font = widget->font();
        font.setPointSizeF(shown);
        widget->setFont(font);
    }
}

// A font set on a control under a scaled root is a size at scale 1: it takes
// the scale as soon as it is set.
class FontScaler final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->testAttribute(Qt::WA_SetFont))
                if (QWidget *root = scaleRoot(widget))
                    scaleFont(widget, scaleOfRoot(root));
        }
        return false;
    }
};

void watchFonts()
{
    static QPointer<FontScaler> scaler;
    if (!scaler && qApp) {
        scaler = new FontScaler(qApp);
        qApp->installEventFilter(scaler);
    }
}

bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout();
}

bool isFixedSize(const QWidget *widget)
{
    return widget->minimumSize() == widget->maximumSize() && !widget->minimumSize().isEmpty();
}

// A fixed size at the scale; the place is left to the window system or the
// layout.
void setScaledFixedSize(QWidget *widget, double from, double to)
{
    const QRect was(QPoint(), widget->size());
    const QVariant at = widget->property(kAt);
    const QRect base =
        at.isValid() && at.toRect() == was ? widget->property(kBase).toRect() : unscaledRect(was, from);
    const QSize shown = scaledRect(base, to).size();
    widget->setProperty(kBase, base);
    widget->setProperty(kAt, QRect(QPoint(), shown));
    if (isFixedSize(widget))
        widget->setFixedSize(shown);
    else
        widget->resize(shown);
}

void scaleTree(QWidget *widget, double from, double to)
{
    // Qt's own parts of a control (a scroll area's viewport, a spin box's
    // editor) are placed by the control itself.
    const bool qtPart = widget->objectName().startsWith(QLatin1String("qt_"));
    if (!qtPart && !placedByLayout(widget))
        setScaledGeometry(widget, baseGeometry(widget, from), to);
    else if (!qtPart && isFixedSize(widget))
        setScaledFixedSize(widget, from, to); // the layout places it at the size it asks for
    if (widget->testAttribute(Qt::WA_SetFont))
        scaleFont(widget, to);
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow())
            scaleTree(w, from, to);
    }
}

} // namespace

double uiScale(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    if (QWidget *root = scaleRoot(widget))
        return scaleOfRoot(root);
    // A window's own frame (its menu bar, its client area) is drawn at 1; the
    // scale of its panel is what its small windows take.
    if (widget->isWindow()) {
        const QVariant s = widget->property(kWindowScale);
        if (s.isValid())
            return s.toDouble();
    }
    return 1.0;
}

void setUiScale(QWidget *root, double scale)
{
    if (!root || scale <= 0)
        return;
    const double from = root->property(kScale).isValid() ? root->property(kScale).toDouble() : 1.0;
    if (from == scale && root->property(kScale).isValid())
        return;
    watchFonts();
    // The root's own font is made its own, so that every control that takes
    // it takes the scale with it.
    if (!root->testAttribute(Qt::WA_SetFont)) {
        QFont own = root->font();
        own.setPointSizeF(own.pointSizeF()); // marks the size as the root's own
        root->setFont(own);
    }
    root->setProperty(kScale, scale);
    if (root->isWindow()) {
        // A small window: its size scales (a window laid out by a layout
        // takes the size of what it holds), its place stays the system's.
        if (!root->layout())
            setScaledFixedSize(root, from, scale);
        root->setProperty(kWindowScale, scale);
        if (root->testAttribute(Qt::WA_SetFont))
            scaleFont(root, scale);
        for (QObject *child : root->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isWindow())
                scaleTree(w, from, scale);
        }
    } else {
        scaleTree(root, from, scale);
        if (QWidget *window = root->window())
            window->setProperty(kWindowScale, scale);
    }
}

int twAt(const QWidget *widget, int twips)
{
    const double scale = uiScale(widget);
    return scale == 1.0 ? tw(twips) : qRound(twips * scale / 15.0);
}

QRect twRectAt(const QWidget *widget, int left, int top, int width, int height)
{
    return scaledRect(twRect(left, top, width, height), uiScale(widget));
}

int pxToTw(const QWidget *widget, int pixels)
{
    return qRound(pixels * 15.0 / uiScale(widget));
}

QFont unscaledFont(const QWidget *widget)
{
    QFont font = widget->font();
    const double scale = uiScale(widget);
    if (scale == 1.0 || font.pointSizeF() <= 0)
        return font;
    const QVariant at = widget->property(kFontAt);
    if (at.isValid() && at.toDouble() == font.pointSizeF())
        font.setPointSizeF(widget->property(kFontBase).toDouble());
    else
        font.setPointSizeF(font.pointSizeF() / scale);
    return font;
}

void placeTw(QWidget *widget, int left, int top, int width, int height)
{
    const QRect base = twRect(left, top, width, height);
    if (scaleRoot(widget))
        setScaledGeometry(widget, base, uiScale(widget));
    else
        widget->setGeometry(base);
}

void moveTw(QWidget *widget, int left, int top)
{
    if (!scaleRoot(widget)) {
        widget->move(tw(left), tw(top));
        return;
    }
    // A move keeps the size the control is shown at. Scaling each edge would
    // make a control that moves a step at a time (a horse, the fence) a
    // pixel wider at some places than at others, and every such resize
    // draws its picture again.
    const double scale = uiScale(widget);
    const QRect base(QPoint(tw(left), tw(top)), baseGeometry(widget, scale).size());
    const QRect shown(scaledRect(base, scale).topLeft(), widget->size());
    widget->setProperty(kBase, base);
    widget->setProperty(kAt, shown);
    if (widget->pos() != shown.topLeft())
        widget->move(shown.topLeft());
}

void resizeTw(QWidget *widget, int width, int height)
{
    if (!scaleRoot(widget)) {
        widget->resize(tw(width), tw(height));
        return;
    }
    const double scale = uiScale(widget);
    const QRect base = baseGeometry(widget, scale);
    setScaledGeometry(widget, QRect(base.topLeft(), QSize(tw(width), tw(height))), scale);
}

namespace {

class DrawnPicture final : public QObject
{
public:
    static constexpr char kName[] = "ponderaDrawnPicture";
    DrawnPicture(QLabel *label, std::function<QPixmap(QSize)> draw)
        : QObject(label), m_label(label), m_draw(std::move(draw))
    {
        setObjectName(QString::fromLatin1(kName));
        label->installEventFilter(this);
    }
    void redraw()
    {
        const qreal ratio = m_label->devicePixelRatioF();
        const QSize size = m_label->size();
        if (size == m_drawn && ratio == m_ratio)
            return;
        m_drawn = size;
        m_ratio = ratio;
        QPixmap picture = m_draw(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
        picture.setDevicePixelRatio(ratio);
        m_label->setPixmap(picture);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            redraw();
        return false;
    }

private:
    QLabel *m_label;
    std::function<QPixmap(QSize)> m_draw;
    QSize m_drawn;
    qreal m_ratio = 0;
};

} // namespace

void showDrawnPicture(QLabel *label, std::function<QPixmap(QSize)> draw)
{
    delete label->findChild<QObject *>(QString::fromLatin1(DrawnPicture::kName), Qt::FindDirectChildrenOnly);
    (new DrawnPicture(label, std::move(draw)))->redraw();
}

double fittingScale(QSize client, bool fill)
{
    const double fit = std::min(client.width() / double(tw(18000)), client.height() / double(tw(13155)));
    const double scale = fill ? fit : std::min(1.0, fit);
    // Never so small that the panel vanishes.
    return std::max(0.25, scale);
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

QPushButton *verdanaButton(QWidget *parent, const QString &name, const QString &text, int left, int top,
                           int width, int height, double points)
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
    const QWidget *topLevel = window->window();
    const double scale = fittingScale(window->size(), topLevel && topLevel->isFullScreen());
    setUiScale(panel, scale);
    if (scale == 1.0) {
        // Work in twips as the layout does, then turn the result into pixels.
        const int heightTw = window->height() * 15;
        const int widthTw = window->width() * 15;
        const int top = halfRoundedToEven(heightTw) - 6570;
        const int left = halfRoundedToEven(widthTw) - 9000;
        panel->move(tw(left), tw(top));
        return;
    }
    // The same rule with the twips counted at the scale.
    const int top = qRound(window->height() / 2.0 - 6570 * scale / 15.0);
    const int left = qRound(window->width() / 2.0 - 9000 * scale / 15.0);
    panel->move(left, top);
}

void handOver(QWidget *from, QWidget *to)
{
    // A minimised window that was maximised is both: minimised comes first.
    if (from && from->isMinimized())
        to->show();
    else if (from && from->isFullScreen())
        to->showFullScreen();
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
    // A small window is drawn at the scale of the window it belongs to.
    if (ownerWindow && ownerWindow != window)
        setUiScale(window, uiScale(owner->isWindow() ? ownerWindow : owner));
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
    if (!window->isFullScreen() && !window->isMaximized()) {
        // The frame the system will draw round a window not shown yet is not
        // known: allow for a title bar and borders.
        QMargins frameMargins(window->geometry().left() - window->frameGeometry().left(),
                              window->geometry().top() - window->frameGeometry().top(),
                              window->frameGeometry().right() - window->geometry().right(),
                              window->frameGeometry().bottom() - window->geometry().bottom());
        if (frameMargins.isNull() && !window->isVisible())
            frameMargins = QMargins(4, 32, 4, 4);
        const QSize room = area.size().shrunkBy(frameMargins);
        const QSize fits = window->size().boundedTo(room);
        if (fits != window->size() && window->minimumSize() != window->maximumSize())
            window->resize(fits);
    }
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
