#pragma once

#include "questions/questionbank.h"

#include <QString>
#include <optional>

class Prompts;
class QWidget;
class SharedState;

// The font dialog as the editors use it: the caller sets the properties, runs
// ShowFont and, when it returns true, reads the user's choice from them. Each
// editor window makes one when it is built and keeps it.
class CommonDlgs
{
public:
    // The dialog is shown through the state's prompts.
    explicit CommonDlgs(SharedState &state);

    QString FontName;
    float FontSize = 0; // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikeThru = false;
    int FontWeight = 400; // 400 normal, 700 bold

    // The toolkit's standard font; no bold, italic, underline or
    // strike-through.
    void ClearFont();
    // Shows the font dialog owned by the window, starting from the
    // properties; true when the user pressed OK, and the properties then hold
    // the choice.
    bool ShowFont(QWidget *owner);

private:
    SharedState &m_state;
};

// The editors' "Font" button: the dialog opens at the display font; the
// choice (its size in whole points) is returned when it differs from the
// display font. A cancelled dialog, the same font again, or a font whose name
// a question file cannot keep (said to the user) gives nothing.
std::optional<DisplayFont> ChooseDisplayFont(CommonDlgs &dialog, Prompts &prompts, const DisplayFont &current,
                                             QWidget *owner);
