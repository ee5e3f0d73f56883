#include "shell/commondlgs.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"

#include <QFont>
#include <algorithm>
#include <cmath>

CommonDlgs::CommonDlgs(SharedState &state) : m_state(state)
{
    ClearFont();
}

void CommonDlgs::ClearFont()
{
    const QFont standard;
    FontName = standard.family();
    FontSize = static_cast<float>(standard.pointSizeF());
    FontWeight = standard.weight();
    FontBold = false;
    FontItalic = false;
    FontUnderline = false;
    FontStrikeThru = false;
}

bool CommonDlgs::ShowFont(QWidget *owner)
{
    QFont font(FontName);
    if (FontSize > 0)
        font.setPointSize(static_cast<int>(std::lround(FontSize)));
    font.setWeight(FontBold ? QFont::Bold : QFont::Normal);
    font.setItalic(FontItalic);
    font.setUnderline(FontUnderline);
    font.setStrikeOut(FontStrikeThru);
    if (!m_state.prompts->chooseFont(owner, font))
        return false;
    FontName = font.family();
    FontSize = static_cast<float>(font.pointSizeF());
    FontWeight = font.weight();
    FontBold = FontWeight >= 600;
    FontItalic = font.italic();
    FontUnderline = font.underline();
    FontStrikeThru = font.strikeOut();
    return true;
}

std::optional<DisplayFont> ChooseDisplayFont(CommonDlgs &dialog, Prompts &prompts, const DisplayFont &current,
                                             QWidget *owner)
{
    dialog.FontName = current.name;
    dialog.FontSize = current.size;
    dialog.FontBold = current.bold;
    dialog.FontItalic = current.italic;
    if (!dialog.ShowFont(owner))
        return std::nullopt;
    DisplayFont chosen;
    chosen.name = dialog.FontName;
    // The file keeps whole points.
    chosen.size = dialog.FontSize > 0
                      ? static_cast<qint16>(std::clamp(std::lround(dialog.FontSize), 1L, 500L))
                      : current.size;
    chosen.bold = dialog.FontBold;
    chosen.italic = dialog.FontItalic;
    if (chosen == current)
        return std::nullopt;
    if (!FontNameFitsFile(chosen.name)) {
        prompts.message(owner, messages::cannotStoreFontName(chosen.name));
        return std::nullopt;
    }
    return chosen;
}
