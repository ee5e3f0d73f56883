#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

// How a control the program draws itself (an answer box, a lifeline, a board
// cell, the dice) is announced by a screen reader: its role, a name made when
// it is read (so that it always says what the control shows now, e.g.
// "Answer B: Paris"), and for a control the mouse presses, the action a
// screen reader's user takes instead of the click.
struct AccessibleControl
{
    QAccessible::Role role = QAccessible::StaticText;
    std::function<QString()> name;
    std::function<QString()> description;
    // Pressing the control; empty for a control that is only read.
    std::function<void()> press;
    // Whether the press is taken now (a used lifeline, a taken cell).
    std::function<bool()> enabled;
    // A part of a control said by another (the letter beside an answer, which
    // the answer's name already says): not read on its own.
    bool hidden = false;
};

// Gives `widget` its announcement for as long as it lives.
void describeControl(QWidget *widget, AccessibleControl control);

// Tells a screen reader that what `widget` says has changed (a new question),
// so that it is read out without the user moving to it.
void announceChange(QWidget *widget);

// The editors' arrow buttons "<<", "<", ">" and ">>", named by what they do.
void nameQuestionArrows(QWidget *first, QWidget *previous, QWidget *next, QWidget *last);
