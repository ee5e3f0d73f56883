#include "shell/commondlgs.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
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
    // The dialog opens at the style the font names. A font without a style
    // name is named by its weight ("Normal"), which many families do not
    // offer (DejaVu Sans has "Book"), and the dialog then opens at the
    // family's first style, which may be "Oblique": OK would turn the font
    // italic. The style Qt draws the font in is one the family offers.
    const QFontInfo drawn(font);
    if (drawn.family().compare(FontName, Qt::CaseInsensitive) == 0 && !drawn.styleName().isEmpty())
        font.setStyleName(drawn.styleName());
    const QFont offered = font;
    if (!m_state.prompts->chooseFont(owner, font))
        return false;
    // OK with the family, style and size the dialog opened at: nothing the
    // user can see was changed, and the properties stay exactly as they were.
    if (!offered.styleName().isEmpty() && font.family().compare(offered.family(), Qt::CaseInsensitive) == 0 &&
        font.styleName() == offered.styleName() && font.pointSize() == offered.pointSize() &&
        font.underline() == FontUnderline && font.strikeOut() == FontStrikeThru)
        return true;
    FontName = font.family();
    FontSize = static_cast<float>(font.pointSizeF());
    FontWeight = font.weight();
    FontBold = FontWeight >= 600;
    FontItalic = font.italic();
    FontUnderline = font.underline();
    FontStrikeThru = font.strikeOut();
    return true;
}

namespace {

// The family the font dialog can show for a font name: the name itself when
// that font is installed, else the family Qt draws it with (its registered
// substitute, or the system's fallback).
QString shownFamily(const QString &name)
{
    if (QFontDatabase::hasFamily(name))
        return name;
    return QFontInfo(QFont(name)).family();
}

} // namespace

std::optional<DisplayFont> ChooseDisplayFont(CommonDlgs &dialog, Prompts &prompts, const DisplayFont &current,
                                             QWidget *owner)
{
    // A quiz keeps the font it was written in, even on a computer that does
    // not have it: the dialog starts at the font it is shown in, and a choice
    // of that same family keeps the quiz's own font name.
    const QString shown = shownFamily(current.name);
    dialog.FontName = shown;
    dialog.FontSize = current.size;
    dialog.FontBold = current.bold;
    dialog.FontItalic = current.italic;
    if (!dialog.ShowFont(owner))
        return std::nullopt;
    DisplayFont chosen;
    chosen.name = dialog.FontName.compare(shown, Qt::CaseInsensitive) == 0 ? current.name : dialog.FontName;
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
