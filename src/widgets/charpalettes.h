#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QPushButton;
class QWidget;

// Where an editor puts its character palettes: the top left corners, in
// twips within the editor's panel, and the grey of the two panels.
struct PalettePlaces
{
    QPoint showForeign; // ComShowForeign
    QPoint charsBox;    // CharsBox
    QPoint showSymbols; // ComShowSymbols
    QPoint symbolsBox;  // SymbolsBox
    QColor panelColour;
};

// The two panels of buttons that type characters which are awkward to reach
// on a keyboard: accented and other foreign letters (CharsBox, buttons
// Char(0) to Char(62)) and a few symbols (SymbolsBox, Char(63) to Char(74)).
// Both editors carry them; each says where they stand and which of its text
// boxes they type into.
//
// How an editor uses them:
//   palettes = new CharacterPalettes(panel, places);
//   palettes->attachMenu(viewForeignAction, viewSymbolsAction);
//   palettes->target = [this] { return the box that last had the focus, or nullptr; };
//   palettes->setUp();   // on the editor's reset
// A click on a character inserts it into the target over its selection and
// gives the focus back to it; the box's own change signal tells the editor.
// At most one panel is shown at a time; while one is shown both "Show"
// buttons are hidden and the other panel's menu entry is disabled.
//
// From the keyboard: Tab reaches the "Show" buttons, each panel (once, at the
// character last chosen) and its "Hide"; the arrow keys move from character
// to character, and Enter or Space puts the character into the box, the
// focus staying on the palette for the next one.
class CharacterPalettes final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCharCount = 75;
    static constexpr int kFirstSymbol = 63;

    // The Windows-1252 code of button i (0 for the six blank buttons, 57 to 62).
    static int code(int index);
    // The character that button i types, or an empty text for a blank button.
    static QString character(int index);

    CharacterPalettes(QWidget *panel, const PalettePlaces &places);

    // The View menu's "Foreign Characters" and "Symbols": they show or hide
    // their panel and carry a check mark while it is shown.
    void attachMenu(QAction *foreign, QAction *symbols);

    // The box the palettes type into; nullptr for none.
    std::function<QWidget *()> target;

    // Every button shows its character in Verdana 14.
    void setUp();

    void showForeign();
    void hideForeign();
    void showSymbols();
    void hideSymbols();
    void clickChar(int index);

    QPushButton *showForeignButton = nullptr;            // ComShowForeign
    QPushButton *showSymbolsButton = nullptr;            // ComShowSymbols
    QWidget *charsBox = nullptr;                         // CharsBox
    QWidget *symbolsBox = nullptr;                       // SymbolsBox
    QPushButton *hideForeignButton = nullptr;            // ComHideForeign
    QPushButton *hideSymbolsButton = nullptr;            // ComHideSymbols
    std::array<QPushButton *, kCharCount> charButtons{}; // Char(i)
    QAction *foreignAction = nullptr;
    QAction *symbolsAction = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPanels();
    void showPanel(QWidget *panel, int which);
    void hidePanel(QWidget *panel, QPushButton *showButton);
    void focusTarget();
    QWidget *liveTarget() const;
    // The character an arrow key moves to from button `index`.
    int neighbour(int index, int key) const;
    void showTabStops();

    std::array<int, 2> m_current{}; // each panel's tab stop: the character last chosen
};
