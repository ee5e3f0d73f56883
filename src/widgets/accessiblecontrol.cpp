#include "widgets/accessiblecontrol.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace {

QHash<const QObject *, AccessibleControl> &controls()
{
    static QHash<const QObject *, AccessibleControl> all;
    return all;
}

// A drawn control as a screen reader sees it: the role and texts it was
// given, and a press action where the control is pressed.
class DrawnControl final : public QAccessibleWidget
{
public:
    explicit DrawnControl(QWidget *widget) : QAccessibleWidget(widget, controlOf(widget).role) {}

    QString text(QAccessible::Text t) const override
    {
        const AccessibleControl &c = controlOf(widget());
        if (t == QAccessible::Name && c.name)
            return c.name();
        if (t == QAccessible::Description && c.description)
            return c.description();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const AccessibleControl &c = controlOf(widget());
        if (c.press && c.enabled && !c.enabled())
            s.disabled = true;
        if (c.hidden)
            s.invisible = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (controlOf(widget()).press && !state().disabled)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        const AccessibleControl &c = controlOf(widget());
        if (action == pressAction() && c.press && !state().disabled)
            c.press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static const AccessibleControl &controlOf(const QObject *o)
    {
        static const AccessibleControl none;
        const auto it = controls().constFind(o);
        return it == controls().cend() ? none : *it;
    }
};

QAccessibleInterface *drawnControlFactory(const QString &, QObject *object)
{
    if (auto *w = qobject_cast<QWidget *>(object); w && controls().contains(w))
        return new DrawnControl(w);
    return nullptr;
}

} // namespace

void describeControl(QWidget *widget, AccessibleControl control)
{
    static const bool installed = [] {
        QAccessible::installFactory(drawnControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (!controls().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { controls().remove(widget); });
    controls().insert(widget, std::move(control));
    // A label that was given its text before this has its plain interface
    // made and kept already (the text change asked for it): drop it, so that
    // the next one asked for is made here.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<DrawnControl *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announceChange(QWidget *widget)
{
    if (!widget->isVisible())
        return;
    // The label has already told of its new text; an alert is read out
    // wherever the focus is.
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void nameQuestionArrows(QWidget *first, QWidget *previous, QWidget *next, QWidget *last)
{
    first->setAccessibleName(QCoreApplication::translate("AccessibleControl", "First question"));
    previous->setAccessibleName(QCoreApplication::translate("AccessibleControl", "Previous question"));
    next->setAccessibleName(QCoreApplication::translate("AccessibleControl", "Next question"));
    last->setAccessibleName(QCoreApplication::translate("AccessibleControl", "Last question"));
}
