// The character palettes of the editors: reached and used from the keyboard
// alone, and every character shown whole on its button at every scale.
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// An editor's panel as the editors build it: a box to type in, then the
// palettes, typing into the box.
struct Panel
{
    QWidget panel;
    QLineEdit *box = new QLineEdit(&panel);
    CharacterPalettes *palettes = nullptr;

    Panel()
    {
        panel.resize(tw(18000), tw(13155));
        placeTw(box, 600, 600, 6000, 495);
        PalettePlaces places;
        places.showForeign = QPoint(12000, 6960);
        places.charsBox = QPoint(12240, 6960);
        places.showSymbols = QPoint(12720, 7560);
        places.symbolsBox = QPoint(12600, 7560);
        places.panelColour = QColor(192, 192, 192);
        palettes = new CharacterPalettes(&panel, places);
        palettes->target = [this]() -> QWidget * { return box; };
        panel.show();
        panel.activateWindow();
        if (!QTest::qWaitForWindowActive(&panel))
            qWarning("the panel did not become active");
        box->setFocus();
    }

    QWidget *focus() const { return QApplication::focusWidget(); }
    void key(Qt::Key k) { QTest::keyClick(focus() ? focus() : &panel, k); }
    QPushButton *button(int i) const { return palettes->charButtons[static_cast<size_t>(i)]; }
};

} // namespace

class CharPalettesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerFontSubstitutes();
        installEnterClicksButtons(); // as the program does: Enter presses a focused button
    }

    // Tab reaches "Show foreign characters"; Space opens the panel with the
    // focus on its first character; the arrows move, past the blank buttons
    // and not past the edge; Enter and Space put the character into the box
    // and leave the focus on the palette; Tab goes on to "Hide", which gives
    // the box the focus back.
    void foreignCharactersFromTheKeyboard()
    {
        Panel p;
        p.box->setText(QStringLiteral("caf"));
        p.key(Qt::Key_Tab);
        QCOMPARE(p.focus(), p.palettes->showForeignButton);
        p.key(Qt::Key_Space);
        QVERIFY(p.palettes->charsBox->isVisible());
        QCOMPARE(p.focus(), p.button(0));
        const std::pair<Qt::Key, int> moves[] = {
            {Qt::Key_Left, 0},   // the edge: it stays
            {Qt::Key_Up, 0},     //
            {Qt::Key_Right, 1},  // Á
            {Qt::Key_Down, 10},  // É
            {Qt::Key_Down, 19},  // Ó
            {Qt::Key_Down, 28},  // á
            {Qt::Key_Down, 37},  // é
            {Qt::Key_Down, 46},  // ó
            {Qt::Key_Down, 55},  // ¡
            {Qt::Key_Down, 55},  // the last row
            {Qt::Key_Right, 56}, // ß
            {Qt::Key_Right, 56}, // blanks to the edge: it stays
            {Qt::Key_Up, 47},    // ô
            {Qt::Key_Right, 48}, // ö
            {Qt::Key_Down, 48},  // a blank below: it stays
            {Qt::Key_Up, 39},    {Qt::Key_Up, 30},   {Qt::Key_Left, 29},
            {Qt::Key_Left, 28},  {Qt::Key_Down, 37}, // é
        };
        for (const auto &[key, index] : moves) {
            p.key(key);
            QCOMPARE(p.focus(), p.button(index));
        }
        p.key(Qt::Key_Return);
        QCOMPARE(p.box->text(), QStringLiteral("caf\u00e9"));
        QCOMPARE(p.focus(), p.button(37));
        p.key(Qt::Key_Space);
        QCOMPARE(p.box->text(), QStringLiteral("caf\u00e9\u00e9"));
        QCOMPARE(p.focus(), p.button(37));

        // Tab stops once in the panel: on to Hide, and back to the character.
        p.key(Qt::Key_Tab);
        QCOMPARE(p.focus(), p.palettes->hideForeignButton);
        p.key(Qt::Key_Backtab);
        QCOMPARE(p.focus(), p.button(37));
        p.key(Qt::Key_Tab);
        p.key(Qt::Key_Return);
        QVERIFY(p.palettes->charsBox->isHidden());
        QCOMPARE(p.focus(), p.box);
        QVERIFY(!p.box->hasSelectedText());
        QCOMPARE(p.box->cursorPosition(), 5);
    }

    void symbolsFromTheKeyboard()
    {
        Panel p;
        p.key(Qt::Key_Tab);
        p.key(Qt::Key_Tab);
        QCOMPARE(p.focus(), p.palettes->showSymbolsButton);
        p.key(Qt::Key_Return);
        QVERIFY(p.palettes->symbolsBox->isVisible());
        QCOMPARE(p.focus(), p.button(CharacterPalettes::kFirstSymbol));
        p.key(Qt::Key_Down);
        QCOMPARE(p.focus(), p.button(68)); // §
        p.key(Qt::Key_Right);
        p.key(Qt::Key_Right);
        QCOMPARE(p.focus(), p.button(70)); // ®
        p.key(Qt::Key_Space);
        QCOMPARE(p.box->text(), QStringLiteral("\u00ae"));
    }

    // Each character's ink lies whole inside its button's frame, the
    // capitals with accents (À Á Â Ã) included: drawn with and without its
    // character, the button differs only inside the frame.
    void everyCharacterShowsWhole_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("0.75") << 0.75;
        QTest::newRow("1.6") << 1.6;
    }

    void everyCharacterShowsWhole()
    {
        QFETCH(double, scale);
        Panel p;
        p.palettes->showForeign();
        p.palettes->hideForeign();
        p.palettes->showSymbols();
        p.palettes->charsBox->show(); // both at once, to see them all
        setUiScale(&p.panel, scale);
        for (int i = 0; i < CharacterPalettes::kCharCount; ++i) {
            QPushButton *button = p.button(i);
            const QString text = button->text();
            if (text.isEmpty())
                continue;
            const QImage with = button->grab().toImage();
            button->setText(QString());
            const QImage without = button->grab().toImage();
            button->setText(text);
            QCOMPARE(with.size(), without.size());
            QRect ink;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        ink |= QRect(x, y, 1, 1);
            QVERIFY2(!ink.isEmpty(), qPrintable(text));
            const int frame = qCeil(2 * with.devicePixelRatio());
            const QRect inside = with.rect().adjusted(frame, frame, -frame, -frame);
            QVERIFY2(inside.contains(ink),
                     qPrintable(QStringLiteral("%1 at scale %2: ink %3,%4 %5x%6 in %7x%8")
                                    .arg(text)
                                    .arg(scale)
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())
                                    .arg(with.width())
                                    .arg(with.height())));
        }
    }
};

QTEST_MAIN(CharPalettesTest)
#include "test_charpalettes.moc"
