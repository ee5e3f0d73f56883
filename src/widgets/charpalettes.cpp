#include "widgets/charpalettes.h"

#include "questions/textcodec.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextEdit>
#include <algorithm>

namespace {

// Windows-1252 codes of the buttons, by index; 0 marks a blank button.
constexpr std::array<int, CharacterPalettes::kCharCount> kCodes = {
    192, 193, 194, 195, 196, 197, 198, 199, 208, // À Á Â Ã Ä Å Æ Ç Ð
    200, 201, 202, 203, 205, 206, 207, 204, 209, // È É Ê Ë Í Î Ï Ì Ñ
    210, 211, 212, 214, 216, 217, 218, 219, 220, // Ò Ó Ô Ö Ø Ù Ú Û Ü
    224, 225, 226, 227, 228, 229, 230, 231, 240, // à á â ã ä å æ ç ð
    232, 233, 234, 235, 237, 238, 239, 236, 241, // è é ê ë í î ï ì ñ
    242, 243, 244, 246, 248, 249, 250, 251, 252, // ò ó ô ö ø ù ú û ü
    191, 161, 223, 0,   0,   0,   0,   0,   0,   // ¿ ¡ ß and six blanks
    188, 189, 190, 178, 179,                     // ¼ ½ ¾ ² ³
    167, 169, 174, 182,                          // § © ® ¶
    177, 128, 247,                               // ± € ÷
};

// Where each symbol stands in its panel: column and row.
struct SymbolPlace
{
    int column;
    int row;
};
constexpr std::array<SymbolPlace, 12> kSymbolPlaces = {{
    {0, 0},
    {1, 0},
    {2, 0},
    {3, 0},
    {4, 0}, // 63 to 67
    {0, 1},
    {1, 1},
    {2, 1},
    {3, 1}, // 68 to 71
    {5, 0}, // 72
    {4, 1},
    {5, 1}, // 73, 74
}};

const QString Verdana = QStringLiteral("Verdana");

// A character's button: the bevel as the style draws it, and the character
// drawn by its ink, centred inside the bevel's frame (a little smaller where
// it would not fit), so that a capital with an accent (\u00c0, \u00c2) shows
// whole on a button as small as the palette's.
class CharButton final : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        if (text().isEmpty())
            return;
        // Inside the bevel's edge (2 pixels at every scale), with a pixel
        // more for the smoothing of the letter's edges.
        constexpr double inset = 3;
        const QRectF room = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        QFont shown = font();
        QRectF ink = QFontMetricsF(shown).tightBoundingRect(text());
        while ((ink.width() > room.width() || ink.height() > room.height()) && shown.pointSizeF() > 4) {
            shown.setPointSizeF(shown.pointSizeF() - 0.5);
            ink = QFontMetricsF(shown).tightBoundingRect(text());
        }
        p.setFont(shown);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(room.center() - ink.center(), text());
    }
};

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, bool character = false)
{
    QPushButton *button = character ? new CharButton(text, parent) : new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(pointFont(Verdana, 14.25));
    button->setAutoDefault(false);
    // Tab reaches the palette's buttons, a click never gives them the focus:
    // the caret and the selection stay in the box the teacher is typing in.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

int CharacterPalettes::code(int index)
{
    return index >= 0 && index < kCharCount ? kCodes[static_cast<size_t>(index)] : 0;
}

QString CharacterPalettes::character(int index)
{
    const int c = code(index);
    if (c == 0)
        return {};
    return textcodec::fromCp1252(QByteArray(1, static_cast<char>(c)));
}

CharacterPalettes::CharacterPalettes(QWidget *panel, const PalettePlaces &places) : QObject(panel)
{
    showForeignButton = makeButton(panel, QStringLiteral("ComShowForeign"), tr("Show foreign characters"));
    placeTw(showForeignButton, places.showForeign.x(), places.showForeign.y(), 3855, 495);
    showSymbolsButton = makeButton(panel, QStringLiteral("ComShowSymbols"), tr("Show Symbols"));
    placeTw(showSymbolsButton, places.showSymbols.x(), places.showSymbols.y(), 2415, 495);
    // A caption longer in another language is written smaller, never cut.
    keepTextWhole(showForeignButton, showForeignButton->font(), 8);
    keepTextWhole(showSymbolsButton, showSymbolsButton->font(), 8);

    charsBox = new QWidget(panel);
    charsBox->setObjectName(QStringLiteral("CharsBox"));
    placeTw(charsBox, places.charsBox.x(), places.charsBox.y(), 3645, 3255);
    setBackground(charsBox, places.panelColour);
    symbolsBox = new QWidget(panel);
    symbolsBox->setObjectName(QStringLiteral("SymbolsBox"));
    placeTw(symbolsBox, places.symbolsBox.x(), places.symbolsBox.y(), 2775, 1680);
    setBackground(symbolsBox, places.panelColour);

    for (int i = 0; i < kCharCount; ++i) {
        const bool symbol = i >= kFirstSymbol;
        auto *button =
            makeButton(symbol ? symbolsBox : charsBox, QStringLiteral("Char(%1)").arg(i), QString(), true);
        // The button's tag: the character's code in four digits.
        button->setProperty("tag", QStringLiteral("%1").arg(code(i), 4, 10, QLatin1Char('0')));
        if (symbol) {
            const SymbolPlace place = kSymbolPlaces[static_cast<size_t>(i - kFirstSymbol)];
            placeTw(button, 450 * place.column, 450 * place.row, 450, 450);
        } else {
            const int column = i % 9;
            const int row = i / 9;
            placeTw(button, 375 * column, i == 9 ? 360 : 375 * row, 375, 375);
        }
        connect(button, &QPushButton::clicked, this, [this, i] { clickChar(i); });
        button->installEventFilter(this);
        charButtons[static_cast<size_t>(i)] = button;
    }
    // Tab stops once in each panel, on its first character; the arrow keys
    // move from character to character.
    m_current = {0, kFirstSymbol};
    showTabStops();

    hideForeignButton = makeButton(charsBox, QStringLiteral("ComHideForeign"), tr("Hide"));
    placeTw(hideForeignButton, 945, 2760, 1515, 495);
    hideSymbolsButton = makeButton(symbolsBox, QStringLiteral("ComHideSymbols"), tr("Hide"));
    placeTw(hideSymbolsButton, 600, 1080, 1515, 495);
    keepTextWhole(hideForeignButton, hideForeignButton->font(), 8);
    keepTextWhole(hideSymbolsButton, hideSymbolsButton->font(), 8);

    charsBox->hide();
    symbolsBox->hide();

    connect(showForeignButton, &QPushButton::clicked, this, [this] { showForeign(); });
    connect(showSymbolsButton, &QPushButton::clicked, this, [this] { showSymbols(); });
    connect(hideForeignButton, &QPushButton::clicked, this, [this] { hideForeign(); });
    connect(hideSymbolsButton, &QPushButton::clicked, this, [this] { hideSymbols(); });
    setUp();
}

void CharacterPalettes::attachMenu(QAction *foreign, QAction *symbols)
{
    foreignAction = foreign;
    symbolsAction = symbols;
    for (QAction *action : {foreign, symbols})
        action->setCheckable(true);
    // A menu entry shows its panel, or hides it when it is shown.
    connect(foreign, &QAction::triggered, this, [this] {
        if (charsBox->isHidden())
            showForeign();
        else
            hideForeign();
    });
    connect(symbols, &QAction::triggered, this, [this] {
        if (symbolsBox->isHidden())
            showSymbols();
        else
            hideSymbols();
    });
    showPanels();
}

void CharacterPalettes::setUp()
{
    const QFont font = pointFont(Verdana, 14);
    for (int i = 0; i < kCharCount; ++i) {
        QPushButton *button = charButtons[static_cast<size_t>(i)];
        button->setText(character(i));
        // The blank buttons at the end of a row type nothing; a screen reader says so.
        if (code(i) == 0)
            button->setAccessibleName(tr("Blank"));
        button->setFont(font);
    }
}

void CharacterPalettes::showPanels()
{
    const bool foreignShown = !charsBox->isHidden();
    const bool symbolsShown = !symbolsBox->isHidden();
    showForeignButton->setHidden(foreignShown || symbolsShown);
    showSymbolsButton->setHidden(foreignShown || symbolsShown);
    if (foreignAction) {
        foreignAction->setChecked(foreignShown);
        foreignAction->setEnabled(!symbolsShown);
    }
    if (symbolsAction) {
        symbolsAction->setChecked(symbolsShown);
        symbolsAction->setEnabled(!foreignShown);
    }
}

void CharacterPalettes::showForeign()
{
    if (!symbolsBox->isHidden())
        return;
    showPanel(charsBox, 0);
}

void CharacterPalettes::hideForeign()
{
    hidePanel(charsBox, showForeignButton);
}

void CharacterPalettes::showSymbols()
{
    if (!charsBox->isHidden())
        return;
    showPanel(symbolsBox, 1);
}

void CharacterPalettes::hideSymbols()
{
    hidePanel(symbolsBox, showSymbolsButton);
}

void CharacterPalettes::showPanel(QWidget *panel, int which)
{
    // Shown from the keyboard, the panel takes the focus, on the character
    // it had last; shown by a click or the menu, the box keeps it.
    const bool fromKeyboard = showForeignButton->hasFocus() || showSymbolsButton->hasFocus();
    panel->show();
    panel->raise();
    if (fromKeyboard)
        charButtons[static_cast<size_t>(m_current[static_cast<size_t>(which)])]->setFocus(
            Qt::OtherFocusReason);
    showPanels();
    if (!fromKeyboard)
        focusTarget();
}

void CharacterPalettes::hidePanel(QWidget *panel, QPushButton *showButton)
{
    // The focus leaves the panel before it goes, so that it falls nowhere
    // else on the way (in a box whose text would then be selected).
    const QWidget *focus = QApplication::focusWidget();
    const bool hadFocus = focus && panel->isAncestorOf(focus);
    if (hadFocus)
        focusTarget();
    panel->hide();
    showPanels();
    if (hadFocus && !liveTarget())
        showButton->setFocus(Qt::OtherFocusReason);
    else
        focusTarget();
}

int CharacterPalettes::neighbour(int index, int key) const
{
    // Column and row of each button in its panel.
    const auto place = [](int i) {
        if (i >= kFirstSymbol) {
            const SymbolPlace p = kSymbolPlaces[static_cast<size_t>(i - kFirstSymbol)];
            return QPoint(p.column, p.row);
        }
        return QPoint(i % 9, i / 9);
    };
    const QPoint step = key == Qt::Key_Left    ? QPoint(-1, 0)
                        : key == Qt::Key_Right ? QPoint(1, 0)
                        : key == Qt::Key_Up    ? QPoint(0, -1)
                                               : QPoint(0, 1);
    const bool symbol = index >= kFirstSymbol;
    const int first = symbol ? kFirstSymbol : 0;
    const int last = symbol ? kCharCount - 1 : kFirstSymbol - 1;
    QRect grid;
    for (int i = first; i <= last; ++i)
        grid |= QRect(place(i), QSize(1, 1));
    // The nearest character along the way, past the blank buttons; at the
    // panel's edge the focus stays where it is.
    for (QPoint at = place(index) + step; grid.contains(at); at += step)
        for (int i = first; i <= last; ++i)
            if (place(i) == at && code(i) != 0)
                return i;
    return index;
}

void CharacterPalettes::showTabStops()
{
    for (int i = 0; i < kCharCount; ++i) {
        const bool stop = i == m_current[0] || i == m_current[1];
        charButtons[static_cast<size_t>(i)]->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool CharacterPalettes::eventFilter(QObject *watched, QEvent *event)
{
    const auto at = std::find(charButtons.begin(), charButtons.end(), watched);
    if (at == charButtons.end())
        return false;
    const int index = static_cast<int>(at - charButtons.begin());
    if (event->type() == QEvent::FocusIn) {
        m_current[index >= kFirstSymbol ? 1 : 0] = index;
        showTabStops();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        charButtons[static_cast<size_t>(neighbour(index, key->key()))]->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        charButtons[static_cast<size_t>(index)]->click();
        return true;
    default:
        return false;
    }
}

QWidget *CharacterPalettes::liveTarget() const
{
    QWidget *box = target ? target() : nullptr;
    // Never into a box the user cannot see or use.
    if (!box || !box->isVisible() || !box->isEnabled())
        return nullptr;
    return box;
}

void CharacterPalettes::focusTarget()
{
    if (QWidget *box = liveTarget())
        box->setFocus(Qt::OtherFocusReason);
}

void CharacterPalettes::clickChar(int index)
{
    QWidget *box = liveTarget();
    if (!box)
        return;
    // From the keyboard the focus stays on the palette, for the next
    // character; the box has it while the character goes in, as it would
    // for a character typed.
    QPushButton *button = charButtons[static_cast<size_t>(index)];
    const bool fromKeyboard = button && button->hasFocus();
    box->setFocus(Qt::OtherFocusReason);
    const QString text = character(index);
    if (!text.isEmpty()) {
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            if (!line->isReadOnly())
                line->insert(text);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
            if (!plain->isReadOnly())
                plain->insertPlainText(text);
        } else if (auto *rich = qobject_cast<QTextEdit *>(box)) {
            if (!rich->isReadOnly())
                rich->insertPlainText(text);
        }
    }
    if (fromKeyboard)
        button->setFocus(Qt::OtherFocusReason);
}
