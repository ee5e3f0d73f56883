#pragma once

#include <QLineEdit>

// A text box for a person's name: each word starts with a capital, so a
// small letter typed at the start of the box or after a blank becomes a
// capital. Keys held with Ctrl or Alt are shortcuts and are left alone.
class NameBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit NameBox(QWidget *parent = nullptr);

    // What a typed text becomes when it goes in at `caret` of `text`.
    static QString typedForm(const QString &text, int caret, const QString &typed);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
