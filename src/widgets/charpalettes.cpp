#include "widgets/charpalettes.h"

#include "questions/textcodec.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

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

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(pointFont(Verdana, 14.25));
    button->setAutoDefault(false);
    // No palette button takes the focus: the caret and the selection stay in
    // the box the teacher is typing in, and hiding a panel never leaves the
    // focus on a button that disappears (Qt would pass it on to the next box
    // and select all its text).
    button->setFocusPolicy(Qt::NoFocus);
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
    showForeignButton =
        makeButton(panel, QStringLiteral("ComShowForeign"), QStringLiteral("Show foreign characters"));
    placeTw(showForeignButton, places.showForeign.x(), places.showForeign.y(), 3855, 495);
    showSymbolsButton = makeButton(panel, QStringLiteral("ComShowSymbols"), QStringLiteral("Show Symbols"));
    placeTw(showSymbolsButton, places.showSymbols.x(), places.showSymbols.y(), 2415, 495);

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
            makeButton(symbol ? symbolsBox : charsBox, QStringLiteral("Char(%1)").arg(i), QString());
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
        charButtons[static_cast<size_t>(i)] = button;
    }

    hideForeignButton = makeButton(charsBox, QStringLiteral("ComHideForeign"), QStringLiteral("Hide"));
    placeTw(hideForeignButton, 945, 2760, 1515, 495);
    hideSymbolsButton = makeButton(symbolsBox, QStringLiteral("ComHideSymbols"), QStringLiteral("Hide"));
    placeTw(hideSymbolsButton, 600, 1080, 1515, 495);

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
    charsBox->show();
    charsBox->raise();
    showPanels();
    focusTarget();
}

void CharacterPalettes::hideForeign()
{
    charsBox->hide();
    showPanels();
    focusTarget();
}

void CharacterPalettes::showSymbols()
{
    if (!charsBox->isHidden())
        return;
    symbolsBox->show();
    symbolsBox->raise();
    showPanels();
    focusTarget();
}

void CharacterPalettes::hideSymbols()
{
    symbolsBox->hide();
    showPanels();
    focusTarget();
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
    box->setFocus(Qt::OtherFocusReason);
}
