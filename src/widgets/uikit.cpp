#include "widgets/uikit.h"

#include "widgets/wrapcheckbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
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
constexpr char kFreePlace[] = "ponderaFreePlace";     // placed by its own code, never by the scale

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
    if (widget->property(kFreePlace).toBool())
        return;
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

// The room a label, a check box, an option or a push button leaves its text,
// with the text it shows (accelerator marks taken out) and whether it wraps.
QSize textRoomOf(const QWidget *control, const QFont &font, QString &text, bool &wrap)
{
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        text = label->text();
        wrap = label->wordWrap();
        // Inside its frame and margin, less the indent a framed label
        // gives text set against one side.
        QSize box = label->contentsRect().size() - 2 * QSize(label->margin(), label->margin());
        if (label->indent() < 0 && label->frameWidth() > 0 &&
            (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            box.rwidth() -= QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
        return box;
    }
    auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button)
        return control->size();
    text = button->text();
    text.remove(QLatin1Char('&'));
    wrap = false;
    if (auto *wrapping = dynamic_cast<const WrapCheckBox *>(button)) {
        wrap = true;
        return wrapping->captionRect().size();
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element =
        qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
        : qobject_cast<const QCheckBox *>(button)  ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_PushButtonContents;
    return (button->style()->subElementRect(element, &option, button) & button->rect()).size();
}

bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.bold() == b.bold() && a.italic() == b.italic() &&
           a.stretch() == b.stretch() && qAbs(a.pointSizeF() - b.pointSizeF()) < 0.01;
}

// Fits a control's font to its text at the scale it is drawn at, again at
// every change of its size, of its screen or of its text.
//
// A keeper given its font (keepTextWhole) sets that font or a smaller one.
// A keeper put in place for every control (installTextFitting) leaves the
// control the font its window gives it, and only where the text would not
// show whole takes it smaller, or, for a label whose box has room for
// another line, wraps it first; a font the window sets later is taken as the
// control's own again.
class TextKeeper final : public QObject
{
public:
    static constexpr char kName[] = "ponderaTextKeeper";

    explicit TextKeeper(QWidget *control, bool followsWindow = false)
        : QObject(control), m_control(control), m_followsWindow(followsWindow)
    {
        setObjectName(QString::fromLatin1(kName));
        control->installEventFilter(this);
    }

    void keep(const QFont &font, double smallestPoints)
    {
        m_followsWindow = false;
        m_font = font;
        m_smallest = smallestPoints;
        fit();
    }

    // Follows the font the window gives the control (at scale 1).
    void follow()
    {
        m_followsWindow = true;
        takeWindowFont();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
        case QEvent::Show:
            // Following its window, the control is fitted when it is next
            // drawn, once its window has given it its text as well as its
            // size: a window that measures a text in the control's font to
            // size its box never measures in a font fitted to the last text.
            if (m_followsWindow)
                m_dirty = true;
            else
                fit();
            break;
        case QEvent::FontChange:
            // A font the window sets is the control's own from now on; the
            // keeper's own, or its own at a new scale, is not.
            if (m_followsWindow && !m_setting && !sameFont(unscaledFont(m_control), m_setAtOne))
                takeWindowFont();
            break;
        case QEvent::Paint:
            // The text may have changed since: what is drawn is fitted first.
            if (m_dirty || shownText() != m_fittedText)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString shownText() const
    {
        if (auto *label = qobject_cast<QLabel *>(m_control))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(m_control))
            return button->text();
        return {};
    }

    void takeWindowFont()
    {
        m_font = unscaledFont(m_control);
        // Smaller, but still read from the back of the class.
        m_smallest = std::min(m_font.pointSizeF(), std::max(7.0, m_font.pointSizeF() * 0.6));
        m_setAtOne = QFont();
        m_dirty = true; // fitted afresh when next drawn
    }

    void fit()
    {
        if (m_font.pointSizeF() <= 0)
            return;
        const double scale = uiScale(m_control);
        QFont shown = m_font;
        shown.setPointSizeF(m_font.pointSizeF() * scale);
        QString text;
        bool wrap = false;
        auto *label = qobject_cast<QLabel *>(m_control);
        if (label && m_wrappedByMe) {
            label->setWordWrap(false); // the text it was wrapped for may have gone
            m_wrappedByMe = false;
        }
        const QSize room = textRoomOf(m_control, shown, text, wrap);
        m_fittedText = shownText();
        m_dirty = false;
        // One line is measured across only: its height is the table's, and
        // the line's spacing above and below its letters may overhang it.
        const QSize across(room.width(), 1 << 20);
        QFont fitted = shown;
        bool wrapNow = false;
        if (!m_followsWindow) {
            fitted = fittingFont(shown, text, wrap ? room : across, wrap, m_smallest * scale);
        } else {
            const double smallest = m_smallest * scale;
            fitted.setPointSizeF(smallest);
            for (double points = shown.pointSizeF(); points >= smallest - 0.001; points -= 1.0) {
                QFont f = shown;
                f.setPointSizeF(std::max(points, smallest));
                if (textFits(f, text, wrap ? room : across, wrap)) {
                    fitted = f;
                    break;
                }
                // A label whose box has room for more than one line wraps
                // before it is made smaller.
                if (label && !wrap && text.contains(QLatin1Char(' ')) &&
                    QFontMetrics(f).lineSpacing() * 2 <= room.height() && textFits(f, text, room, true)) {
                    fitted = f;
                    wrapNow = true;
                    break;
                }
            }
        }
        if (wrapNow) {
            label->setWordWrap(true);
            m_wrappedByMe = true;
        }
        if (sameFont(m_control->font(), fitted))
            return;
        // Set as a size at scale 1: the scale takes it to the size fitted.
        QFont atOne = fitted;
        atOne.setPointSizeF(fitted.pointSizeF() / scale);
        m_setting = true;
        m_control->setFont(atOne);
        m_setting = false;
        m_setAtOne = atOne;
    }

    QWidget *m_control;
    bool m_followsWindow = false;
    QFont m_font;
    double m_smallest = 1;
    QFont m_setAtOne;
    QString m_fittedText;
    bool m_setting = false;
    bool m_wrappedByMe = false;
    bool m_dirty = false;
};

TextKeeper *keeperOf(QWidget *control)
{
    return control->findChild<TextKeeper *>(QString::fromLatin1(TextKeeper::kName),
                                            Qt::FindDirectChildrenOnly);
}

// Puts a keeper on each label and button in a fixed box as it is first shown.
class TextFitting final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *control = static_cast<QWidget *>(watched);
        if (fitted(control) && !keeperOf(control))
            (new TextKeeper(control))->follow();
        return false;
    }

private:
    static bool fitted(const QWidget *control)
    {
        if (control->isWindow() || placedByLayout(control) || control->font().pointSizeF() <= 0 ||
            control->objectName().startsWith(QLatin1String("qt_")))
            return false;
        if (auto *label = qobject_cast<const QLabel *>(control)) {
            // Pictures and rich text lay themselves out.
            if (!label->pixmap().isNull() || label->movie() || label->textFormat() == Qt::RichText ||
                label->textFormat() == Qt::MarkdownText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                return false;
            return true;
        }
        return qobject_cast<const QPushButton *>(control) || qobject_cast<const QCheckBox *>(control) ||
               qobject_cast<const QRadioButton *>(control);
    }
};

} // namespace

void keepTextWhole(QWidget *control, const QFont &font, double smallestPoints)
{
    TextKeeper *keeper = keeperOf(control);
    if (!keeper)
        keeper = new TextKeeper(control);
    keeper->keep(font, smallestPoints);
}

void installTextFitting()
{
    static QPointer<TextFitting> filter;
    if (filter || !qApp)
        return;
    filter = new TextFitting(qApp);
    qApp->installEventFilter(filter);
}

namespace {

class ProgramStyle final : public QProxyStyle
{
public:
    // The parts of the standard controls the platform's style draws at a
    // fixed size (the box of a check box, the circle of an option, the
    // arrow of a drop-down list) follow the scale the control is drawn at,
    // as its caption does: on a small screen they leave the caption its
    // room, on a projector they grow with it.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ComboBoxFrameWidth:
            return scaled(base, widget);
        default:
            return base;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const double scale = widget ? uiScale(widget) : 1.0;
        const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || scale == 1.0 || !box ||
            (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, part, widget);
        // The arrow's width and the frame as the platform's style gives them
        // at scale 1, at the control's scale.
        const QRect whole = option->rect;
        const QRect arrowAtOne = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const QRect fieldAtOne = QProxyStyle::subControlRect(control, option, SC_ComboBoxEditField, widget);
        const QRect arrowPlace = visualRect(option->direction, whole, arrowAtOne);
        const QRect fieldPlace = visualRect(option->direction, whole, fieldAtOne);
        const int arrow = std::max(1, qRound((whole.right() - arrowPlace.left() + 1) * scale));
        const int frame = std::max(1, qRound((fieldPlace.top() - whole.top()) * scale));
        const int inset = std::max(0, qRound((fieldPlace.left() - whole.left()) * scale));
        QRect rect;
        if (part == SC_ComboBoxArrow)
            rect = QRect(whole.right() + 1 - arrow, whole.top(), arrow, whole.height());
        else
            rect = QRect(whole.left() + inset, whole.top() + frame, whole.width() - arrow - inset - frame,
                         whole.height() - 2 * frame);
        return visualRect(option->direction, whole, rect);
    }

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

private:
    static int scaled(int base, const QWidget *widget)
    {
        const double scale = widget ? uiScale(widget) : 1.0;
        return scale == 1.0 || base <= 0 ? base : std::max(1, qRound(base * scale));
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

namespace {

// The ring is a control of its own, laid over the one that has the focus and
// passing every click through. It stands in the nearest control round it that
// has room for the whole ring (a box that fills its frame would hide it).
class FocusRing final : public QWidget
{
public:
    static constexpr int kWidth = 2; // the ring
    static constexpr int kGap = 1;   // between the ring and the control

    explicit FocusRing(QWidget *holder) : QWidget(holder)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // The scale never places it: it is placed round its control.
        setProperty(kFreePlace, true);
    }

    QColor colour = colours::Black;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(colour, kWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen is centred on the line: half of it falls on each side.
        const double half = kWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

// Follows the focus through the application, and the control that has it as
// it moves, changes size, hides or is covered. The ring goes with the control
// it stands in and is made again when it is next needed.
class FocusRingKeeper final : public QObject
{
public:
    using QObject::QObject;

    void follow(QWidget *control)
    {
        for (const QPointer<QWidget> &w : std::as_const(m_watched))
            if (w)
                w->removeEventFilter(this);
        m_watched.clear();
        m_target = wantsRing(control) ? control : nullptr;
        for (QWidget *w = m_target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            w->installEventFilter(this);
            m_watched << w;
        }
        place();
    }

    QWidget *target() const { return m_ring && m_ring->isVisible() ? m_target.data() : nullptr; }
    QColor colour() const { return m_ring ? m_ring->colour : QColor(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            // Once the control has taken its new state.
            if (!m_pending) {
                m_pending = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_pending = false;
                        place();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        if (!m_target || !m_target->isVisible() || !m_target->hasFocus()) {
            if (m_ring)
                m_ring->hide();
            return;
        }
        const int out = FocusRing::kWidth + FocusRing::kGap;
        QWidget *holder = m_target->parentWidget();
        QRect ring = m_target->geometry().adjusted(-out, -out, out, out);
        while (!holder->isWindow() && !holder->rect().contains(ring) && holder->parentWidget()) {
            ring.translate(holder->pos());
            holder = holder->parentWidget();
        }
        if (!m_ring)
            m_ring = new FocusRing(holder);
        else if (m_ring->parentWidget() != holder)
            m_ring->setParent(holder);
        m_ring->hide();
        m_ring->colour = contrastingColour(holder, ring);
        m_ring->setGeometry(ring);
        m_ring->show();
        m_ring->raise();
        m_ring->update();
    }

    static bool wantsRing(const QWidget *control)
    {
        if (!control || control->isWindow() || (control->focusPolicy() & Qt::TabFocus) == 0)
            return false;
        return control->window()->windowType() != Qt::Popup && !qobject_cast<const QMenuBar *>(control);
    }

    // Black where what lies under the ring is light, white where it is dark:
    // the holder is drawn, with whatever lies on it there, and the band the
    // ring covers is looked at.
    static QColor contrastingColour(QWidget *holder, const QRect &ring)
    {
        const QImage under = holder->grab(ring).toImage();
        const int w = under.width(), h = under.height();
        const int band = std::max(1, qRound(FocusRing::kWidth * under.devicePixelRatio()));
        double light = 0;
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (x >= band && x < w - band && y >= band && y < h - band)
                    continue;
                const QColor c = under.pixelColor(x, y);
                light += 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
                ++count;
            }
        if (count == 0) {
            const QColor back = holder->palette().color(holder->backgroundRole());
            return back.lightnessF() < 0.5 ? colours::White : colours::Black;
        }
        return light / count < 0.5 ? colours::White : colours::Black;
    }

    QPointer<QWidget> m_target;
    QPointer<FocusRing> m_ring;
    QList<QPointer<QWidget>> m_watched;
    bool m_pending = false;
};

QPointer<FocusRingKeeper> g_focusRing;

} // namespace

void installFocusRing()
{
    if (g_focusRing || !qApp)
        return;
    g_focusRing = new FocusRingKeeper(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, g_focusRing,
                     [](QWidget *, QWidget *now) { g_focusRing->follow(now); });
    g_focusRing->follow(QApplication::focusWidget());
}

QWidget *focusRingTarget()
{
    return g_focusRing ? g_focusRing->target() : nullptr;
}

QColor focusRingColour()
{
    return g_focusRing ? g_focusRing->colour() : QColor();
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

namespace {
constexpr char kNormalGeometry[] = "ponderaNormalGeometry";
} // namespace

void setFullScreen(QWidget *window, bool on)
{
    if (on == window->isFullScreen() && (!on || window->isVisible()))
        return;
    if (on) {
        if (!window->isFullScreen())
            window->setProperty(kNormalGeometry, window->geometry());
        // Without a window manager to do it, the window covers the screen
        // itself; first, since a window given a place is no longer in full
        // screen.
        if (QScreen *screen = window->screen())
            window->setGeometry(screen->geometry());
        window->showFullScreen();
        return;
    }
    window->showNormal();
    const QRect normal = window->property(kNormalGeometry).toRect();
    if (normal.isValid() && window->geometry() != normal)
        window->setGeometry(normal);
}

void handOver(QWidget *from, QWidget *to)
{
    // A minimised window that was maximised is both: minimised comes first.
    if (from && from->isMinimized())
        to->show();
    else if (from && from->isFullScreen())
        setFullScreen(to, true);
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

QRect frameFittedGeometry(const QRect &geometry, const QMargins &frame, const QRect &area,
                          const QSize &minimum)
{
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = geometry.size().boundedTo(room).expandedTo(minimum);
    QRect outer = QRect(geometry.topLeft(), size).marginsAdded(frame);
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    return outer.marginsRemoved(frame);
}

namespace {

// Watches a window's first showing until the system has put its frame round
// it, and fits the window again if the whole frame does not lie on the
// screen's free area (a title bar taller than allowed for). Then it goes: a
// window the user moves later is left where the user puts it.
class FrameFitter final : public QObject
{
public:
    static constexpr char kName[] = "ponderaFrameFitter";

    explicit FrameFitter(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this, [this] { fit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void fit()
    {
        m_pending = false;
        if (!m_window->isVisible())
            return;
        if (m_window->isFullScreen() || m_window->isMaximized() || m_window->isMinimized()) {
            finish();
            return;
        }
        const QRect inner = m_window->geometry();
        const QRect outer = m_window->frameGeometry();
        if (outer == inner)
            return; // no frame yet
        QScreen *screen = m_window->screen();
        if (screen) {
            const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
            const QRect area = screen->availableGeometry();
            const QRect fitted = frameFittedGeometry(inner, frame, area, m_window->minimumSize());
            if (fitted.size() != inner.size())
                m_window->resize(fitted.size());
            if (fitted.topLeft() != inner.topLeft())
                m_window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
        }
        finish();
    }

    void finish()
    {
        m_window->removeEventFilter(this);
        setObjectName(QString()); // a new showing may have a fitter of its own
        deleteLater();
    }

    QWidget *m_window;
    bool m_pending = false;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    if (!window->findChild<QObject *>(QString::fromLatin1(FrameFitter::kName), Qt::FindDirectChildrenOnly))
        new FrameFitter(window);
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
