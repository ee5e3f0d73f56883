#pragma once

#include "shell/smallpictures.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QLabel;
class QPushButton;
class QTimer;
class SharedState;

// What the shared modal windows have in common: no close button (only their
// own buttons close them), Esc does nothing, hidden rather than destroyed,
// centred on the calling window unless placed.
class SharedDialog : public QDialog
{
    Q_OBJECT
public:
    // The smallest size, in points, to which a label's or a button's text is
    // written down to keep it whole in its box.
    static constexpr double kSmallestPoints = 8;
    // Centres the next showing on the given window.
    void centreOn(QWidget *caller);
    // Puts the next showing's top left corner (window frame included) at a
    // place on the screen, in pixels.
    void placeAt(const QPoint &frameTopLeft);

    // Esc and the window manager's close do nothing: the buttons decide.
    void reject() override {}

protected:
    SharedDialog(SharedState &state, const QString &name, Qt::WindowFlags flags, int widthTw, int heightTw,
                 bool fixedSize = true);

    // A button that sets an answer and hides the window.
    QPushButton *addButton(const QString &name, const QString &text, int left, int top, int width, int height,
                           double points);
    QLabel *addLabel(const QString &name, const QString &text, int left, int top, int width, int height,
                     double points, Qt::Alignment alignment);
    QLabel *addPicture(SmallPicture picture, int left, int top);
    // The teal of the OK and help buttons.
    static void makeTeal(QPushButton *button);
    void finish();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    SharedState &m_state;
    bool m_inTaskBar = false; // GetName has a task-bar entry of its own

private:
    QPointer<QWidget> m_caller;
    bool m_hasPlace = false;
    QPoint m_place;
};

// A shared dialog with a 20 ms focus timer ("Timer1") that the caller starts
// before showing it; when it fires it stops itself and moves the focus to the
// control that should have it.
class FocusTimerDialog : public SharedDialog
{
    Q_OBJECT
public:
    void startFocusTimer();
    QTimer *timer1 = nullptr;

protected:
    using SharedDialog::SharedDialog;
    void addFocusTimer(QWidget *target);
};
