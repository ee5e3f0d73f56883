#pragma once

// What a screen reader finds in a window: Qt's accessibility tree walked from
// the window down, with each control a user can act on or read and the name
// (and value) it is announced by.

#include <QList>
#include <QString>

class QWidget;

namespace accessibility {

struct Control
{
    QString path;            // objectNames from the window down, for the report
    QString role;            // "button", "text", ...
    QString name;            // what is announced first
    QString value;           // the state or value, where the control has one
    QString description;     // what is said after the name
    bool actionable = false; // focusable or pressable: it needs a name
};

// Every visible node under `window`, in tree order.
QList<Control> walk(QWidget *window);

// The controls that a user can act on but that have no name: empty when the
// window is fully named.
QList<Control> unnamed(QWidget *window);

// One line per control, "path [role] name = value (description)", for reading aloud.
QString describe(const QList<Control> &controls);

} // namespace accessibility
