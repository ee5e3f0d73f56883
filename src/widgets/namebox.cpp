/*
 * Capitalises a small letter typed at a word start by inserting its capital in place of the key;
 * every other key goes on to the line edit.
 */
#include "widgets/namebox.h"

#include <QKeyEvent>

NameBox::NameBox(QWidget *parent) : QLineEdit(parent) {}

QString NameBox::typedForm(const QString &text, int caret, const QString &typed)
{
    // A caret past the end of the text is no word start; with text "ann " and caret 4 it is one.
    const bool wordStart = caret <= 0 || (caret <= text.size() && text.at(caret - 1) == u' ');
    if (typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z' && wordStart)
        return typed.toUpper();
    return typed;
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && typed.size() == 1) {
        // A selection is replaced by what is typed, so its start is where the letter goes.
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        const QString form = typedForm(text(), caret, typed);
        if (form != typed) {
            insert(form);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
