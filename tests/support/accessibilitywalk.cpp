/*
 * Walks Qt's accessibility tree depth first from a window and turns each visible node into a
 * Control with its path, role, name, value and description. walk starts visit at the window's
 * interface with an empty path, and visit recurses into the children with the path extended. A
 * seen set shared by the whole walk keeps any object from being read twice, and a depth limit of
 * 40 ends the recursion. unnamed keeps only the actionable controls of a walk that have no name,
 * scroll bars aside, and describe turns any list into one line per control.
 */
#include "accessibilitywalk.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QSet>
#include <QWidget>

namespace accessibility {
namespace {

// Turns a role into the word a report shows. A role not listed reads as its number, so a role
// whose value is 42 reads "role 42".
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::EditableText:
        return QStringLiteral("edit");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::Graphic:
        return QStringLiteral("picture");
    case QAccessible::Clock:
        return QStringLiteral("clock");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::MenuBar:
        return QStringLiteral("menu bar");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    case QAccessible::SpinBox:
        return QStringLiteral("spin box");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::Client:
        return QStringLiteral("panel");
    case QAccessible::ScrollBar:
        // unnamed compares a control's role against this exact text, so the two must change
        // together.
        return QStringLiteral("scroll bar");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// A control a user reaches with Tab or presses. The items inside a list or
// table are its data, read with their column, and may be blank.
bool acts(QAccessibleInterface *node)
{
    // Only nodes backed by a QWidget can count as actionable.
    auto *widget = qobject_cast<QWidget *>(node->object());
    if (!widget)
        return false;
    // Tab focus alone is enough. A widget that takes only click focus does not have this bit, so
    // it falls through to the action check.
    if (widget->focusPolicy() & Qt::TabFocus)
        return true;
    // Without tab focus, a node acts only if it offers the press action.
    if (QAccessibleActionInterface *actions = node->actionInterface())
        return actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    return false;
}

void visit(QAccessibleInterface *node, const QString &path, QList<Control> &out, QSet<QObject *> &seen,
           int depth)
{
    // A null or invalid interface ends the branch, and so does a depth past 40.
    if (!node || !node->isValid() || depth > 40)
        return;
    QObject *object = node->object();
    // An object already read is skipped with its whole subtree. Nodes with no object are never
    // recorded here, so they may be reached more than once.
    if (object && seen.contains(object))
        return;
    if (object)
        seen.insert(object);
    // The object is marked as seen before its visibility is checked, so a hidden object is not
    // read later by another route either.
    const QAccessible::State state = node->state();
    // Hidden controls are not read; neither are their children.
    if (state.invisible)
        return;
    Control c;
    // The step is the objectName, or the role word when there is none. In a dialog with no
    // objectName, a button named ok gets the path "dialog/ok".
    const QString here =
        object && !object->objectName().isEmpty() ? object->objectName() : roleName(node->role());
    c.path = path.isEmpty() ? here : path + QLatin1Char('/') + here;
    c.role = roleName(node->role());
    // The name is trimmed, so a name of spaces alone counts as no name in unnamed.
    c.name = node->text(QAccessible::Name).trimmed();
    c.value = node->text(QAccessible::Value);
    c.description = node->text(QAccessible::Description);
    // When there is no text value, the value interface's current value is used instead.
    if (c.value.isEmpty())
        if (QAccessibleValueInterface *v = node->valueInterface())
            c.value = v->currentValue().toString();
    // A disabled control is never actionable, so unnamed does not ask it for a name.
    c.actionable = acts(node) && !state.disabled;
    // Panels and windows are containers: the controls in them are what is read.
    if (node->role() != QAccessible::Client || !c.name.isEmpty() || c.actionable)
        out.append(c);
    // Children are visited even when this node was left out of the list, and they still carry its
    // step in their path.
    for (int i = 0; i < node->childCount(); ++i)
        visit(node->child(i), c.path, out, seen, depth + 1);
}

} // namespace

QList<Control> walk(QWidget *window)
{
    QList<Control> out;
    // The seen set lasts for one walk only, so each call reads the whole tree again.
    QSet<QObject *> seen;
    visit(QAccessible::queryAccessibleInterface(window), QString(), out, seen, 0);
    return out;
}

QList<Control> unnamed(QWidget *window)
{
    QList<Control> out;
    for (const Control &c : walk(window))
        if (c.actionable && c.name.isEmpty() && c.role != QStringLiteral("scroll bar"))
            out.append(c);
    return out;
}

QString describe(const QList<Control> &controls)
{
    QString text;
    for (const Control &c : controls) {
        // A control with no value and no description ends at its name, as "dialog/ok [button] OK".
        text += c.path + QStringLiteral(" [") + c.role + QStringLiteral("] ") + c.name;
        if (!c.value.isEmpty())
            text += QStringLiteral(" = ") + c.value;
        if (!c.description.isEmpty())
            text += QStringLiteral(" (") + c.description + u')';
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace accessibility
