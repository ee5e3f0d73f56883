#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QLabel;
class QMainWindow;
class QPushButton;
class QTimer;
class QWidget;
class QObject;

// Places and sizes of the windows are given in twips, 15 to a pixel.
constexpr int tw(int twips)
{
    // Round half away from zero, so that a negative place keeps its distance.
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
QRect twRect(int left, int top, int width, int height);

// ---------------------------------------------------------------------------
// Drawing a window at a scale
//
// A large window's panel, or a small window, can be drawn at a scale: 1 when
// the screen has room, smaller on a small screen, larger in full screen. The
// layout stays in twips; setUiScale() takes every control under a root (the
// panel, or a small window itself) from its size at scale 1 to its size at
// the new scale, places and fonts alike, and remembers both.
//
// The rules for code that builds and moves controls:
// - Fonts are always set at their size at scale 1 (pointFont() as the tables
//   give it): a control under a scaled root takes the scale at once.
// - A place or size given after the controls are built goes through the
//   scale-aware helpers below (placeTw, moveTw, twAt): they turn twips into
//   pixels at the control's scale.
// - Text is measured in a font at scale 1 (unscaledFont()), so the layout a
//   measure gives is the same at every scale.
// - A picture drawn for a control is drawn for the size it is shown at
//   (showDrawnPicture()); custom painting paints from the control's size.

// The scale the control is drawn at: the scale of the nearest root at or
// above it in its window, 1 when there is none.
double uiScale(const QWidget *widget);
// Draws everything under root (root included) at the scale.
void setUiScale(QWidget *root, double scale);
// Twips as pixels at the control's scale.
int twAt(const QWidget *widget, int twips);
QRect twRectAt(const QWidget *widget, int left, int top, int width, int height);
// Pixels at the control's scale back to twips.
int pxToTw(const QWidget *widget, int pixels);
// The font as the program set it, at scale 1.
QFont unscaledFont(const QWidget *widget);

// Places a control in twips, at its scale; a move keeps the size it is shown at.
void placeTw(QWidget *widget, int left, int top, int width, int height);
void moveTw(QWidget *widget, int left, int top);
void resizeTw(QWidget *widget, int width, int height);

// Shows a picture drawn for the label by draw(size in device pixels), and
// draws it again whenever the label takes a new size (a new scale, a screen
// of another pixel ratio).
void showDrawnPicture(QLabel *label, std::function<QPixmap(QSize)> draw);

// The scale at which the panel of a large window (18000 x 13155 twips) fits a
// client area of the given size: never above 1 unless it is to fill it (full
// screen).
double fittingScale(QSize client, bool fill);

// The colours that several windows share.
namespace colours {
inline const QColor Cream(255, 255, 230);
inline const QColor ChosenOrange(255, 192, 128);
inline const QColor CorrectGreen(0, 255, 0);
inline const QColor Teal(0, 192, 192);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor StartGrey(224, 224, 224);
inline const QColor LightCyan(192, 255, 255);
} // namespace colours

// A font by the name the program uses ("Verdana", "MS Sans Serif", ...), in points.
QFont pointFont(const QString &family, double points, bool bold = false, bool italic = false,
                bool underline = false);

// Whether `text` shows whole at `font` in a box of `box` pixels, on one line
// or, with `wordWrap`, wrapped at its blanks as a word-wrapping label does.
bool textFits(const QFont &font, const QString &text, QSize box, bool wordWrap);
// The font at which `text` shows whole in `box`: `font` itself when it fits,
// else `font` a point smaller at a time, but never below `smallestPoints`
// (the smallest is taken when nothing larger fits).
QFont fittingFont(const QFont &font, const QString &text, QSize box, bool wordWrap, double smallestPoints);

// Keeps the text of a label, a check box or an option whole in its box at
// every scale and pixel ratio: its font is `font` (a size at scale 1, as the
// tables give it) or, where the text would not show whole at the scale the
// control is drawn, the largest size down to `smallestPoints` at which it
// does. The control is fitted again whenever its size, its screen or its
// text changes.
void keepTextWhole(QWidget *control, const QFont &font, double smallestPoints);

// Keeps the text of every label, push button, check box and option placed in
// a box of its own (not by a layout) whole, in every window of the program
// and in every language: a text that fits keeps the font its window gives
// it; one that does not is wrapped where the label's box has room for
// another line, else drawn a point smaller at a time, down to six tenths of
// its size (never below 7 points). Pictures and rich text are left alone, as
// are controls given a font by keepTextWhole. Put in place once for the
// application, before the first window.
void installTextFitting();

// Registers free look-alikes for the fonts the program names, once per run.
void registerFontSubstitutes();

// Puts the program's style in place over the platform's own, before the first
// window is made. It looks the same; it only draws the menu bar's overflow
// arrow itself instead of reading it from a picture file, which would load
// every picture format plug-in before the first window could appear.
void installProgramStyle();

// Enter (or the keypad's Enter) on a push button that has the focus clicks
// it, as Space does, in every window of the program; a window that reads
// the keys itself before its controls (a game) keeps them. Put in place once
// for the application, before the first window.
void installEnterClicksButtons();

// Draws a clear ring, 2 pixels wide, round the control that has the focus,
// in every window of the program: black on a light background, white on a
// dark one, a pixel clear of the control, so that it shows on any face (the
// teal buttons, the runner's black panel). Put in place once for the
// application, before the first window.
void installFocusRing();
// The ring as it stands: the control it is drawn round (none while no
// control that takes the focus by Tab has it) and its colour.
QWidget *focusRingTarget();
QColor focusRingColour();

// Fills a widget's background with a solid colour.
void setBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);
// The face colour of a push button; disabled, its face is a faded grey.
void setButtonFace(QPushButton *button, const QColor &colour);

// A push button placed in twips with its caption in Verdana of the given
// size, pressed by Enter only when it has the focus (never as a dialog's
// default button).
QPushButton *verdanaButton(QWidget *parent, const QString &name, const QString &text, int left, int top,
                           int width, int height, double points);

// A window timer with the given name and interval, off at first, whose
// timeout calls the handler. Handlers stop their own timer before they act.
QTimer *makeTimer(QObject *owner, const char *name, int intervalMs, std::function<void()> handler);

// Keeps a large window's panel centred: top = half the window height - 6570
// twips, left = half the window width - 9000 twips (halves rounded to the
// nearest whole, ties to even). The panel is drawn at the scale that fits the
// client area (fittingScale), filling it when the window is in full screen,
// and the twips are counted at that scale.
void centrePanel(QWidget *window, QWidget *panel);

// Shows the window over the whole screen, or as it was before. The window
// covers the screen itself as it goes into full screen, so that it does even
// where no window manager does it for it.
void setFullScreen(QWidget *window, bool on);

// The window that comes takes the state of the window that leaves (full
// screen stays full screen, maximised stays maximised, normal stays normal; a
// minimised one leaves the new window's own state), is shown, and the old one
// hidden with every timer of its own stopped.
void handOver(QWidget *from, QWidget *to);

// The program's icon: a red disc with a white question mark, drawn here.
QIcon appIcon();
// The icon at one size, and its question mark as an outline in a square of
// that side (the installed icons, PNG and SVG, are made from these).
QImage appIconImage(int side);
QPainterPath appIconMark(qreal side);

// Centres a window on the screen it will appear on. A window larger than the
// screen's free area is first made smaller to fit it whole, title and menu
// bar included (a large window's panel then shrinks with it). The frame the
// system draws round it is known only once it is shown: if the whole frame
// does not fit then, the window is fitted again (frameFittedGeometry).
void centreOnScreen(QWidget *window);

// The place and size of a window's client area whose frame, of the given
// margins, lies whole in `area`: made smaller where it must be (never below
// `minimum`), then moved no further than it must be.
QRect frameFittedGeometry(const QRect &geometry, const QMargins &frame, const QRect &area,
                          const QSize &minimum);

// Centres a window about to be shown on the window of its owner and makes it
// belong to it, which keeps it in front of the owner and out of the task bar;
// on the screen when there is no visible owner. The window is drawn at its
// owner's scale.
void centreOnOwner(QWidget *window, QWidget *owner);

// Gives a large window (games menu, a game, an editor, the test runner) its
// size when it loads: the client area below the menu bar is 18000 x 13155
// twips. Call it once the menus are built.
void sizeLargeWindow(QMainWindow *window);
