// The kit every window is built with: a button's face in each state, and
// the font that lets a text show whole in its box.
#include "widgets/uikit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The face of a button as drawn: the colour most of its left quarter shows
// (clear of the caption and the frame).
QColor drawnFace(QPushButton &button)
{
    const QImage image = button.grab().toImage();
    QMap<QRgb, int> seen;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = 3; x < image.width() / 5; ++x)
            ++seen[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > seen.value(most))
            most = it.key();
    return QColor(most);
}

} // namespace

class TestUiKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }
    void disabledTealButtonLooksDisabled();
    void fittingFont_data();
    void fittingFont();
};

void TestUiKit::disabledTealButtonLooksDisabled()
{
    QWidget parent;
    QPushButton *button =
        verdanaButton(&parent, QStringLiteral("Command1"), QStringLiteral("Start"), 0, 0, 1680, 615, 14.25);
    setButtonFace(button, colours::Teal);
    parent.resize(200, 100);
    parent.show();
    const QColor enabled = drawnFace(*button);
    button->setEnabled(false);
    const QColor disabled = drawnFace(*button);
    // Enabled, the face is teal; disabled, it is a pale grey with barely a
    // tint, and the caption is grey.
    QVERIFY2(enabled.hsvSaturation() > 150 && qAbs(enabled.hsvHue() - colours::Teal.hsvHue()) < 10,
             qPrintable(enabled.name()));
    QVERIFY2(disabled.hsvSaturation() < 70, qPrintable(disabled.name()));
    QVERIFY2(disabled.value() > 180, qPrintable(disabled.name()));
    const QPalette palette = button->palette();
    QCOMPARE(palette.color(QPalette::Active, QPalette::Button), colours::Teal);
    QVERIFY(palette.color(QPalette::Disabled, QPalette::ButtonText).hsvSaturation() == 0);
    button->setEnabled(true);
    QCOMPARE(drawnFace(*button), enabled);
}

void TestUiKit::fittingFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("keepsSize");
    QTest::newRow("short, one line") << "Ann's turn." << QSize(280, 30) << false << true;
    QTest::newRow("long, one line") << "Mohammed Abdullah Rahman's turn." << QSize(280, 30) << false << false;
    QTest::newRow("long, wrapped in two lines")
        << "Mohammed Abdullah Rahman's turn." << QSize(280, 60) << true << true;
    QTest::newRow("one long word, wrapped")
        << "WWWWWWWWWWWWWWWWWWWWWWWWW's turn." << QSize(280, 60) << true << false;
    QTest::newRow("four lines into three")
        << "I think the answer is C, but I'm not sure." << QSize(148, 77) << true << false;
}

void TestUiKit::fittingFont()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(bool, wrap);
    QFETCH(bool, keepsSize);
    const QFont designed = pointFont(QStringLiteral("Verdana"), 14.25);
    const QFont font = ::fittingFont(designed, text, box, wrap, 7);
    QCOMPARE(font.pointSizeF() == designed.pointSizeF(), keepsSize);
    QCOMPARE(font.family(), designed.family());
    // A label of that size and font shows it whole.
    QLabel label(text);
    label.setFont(font);
    label.setWordWrap(wrap);
    label.resize(box);
    if (wrap)
        QVERIFY(label.heightForWidth(box.width()) <= box.height());
    QVERIFY(label.sizeHint().width() <= box.width() || wrap);
    const QFontMetrics metrics(font);
    for (const QString &word : text.split(u' '))
        QVERIFY(metrics.horizontalAdvance(word) <= box.width());
    if (!wrap)
        QVERIFY(metrics.horizontalAdvance(text) <= box.width());
    // A point larger would not have shown it whole.
    if (!keepsSize) {
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 1);
        QVERIFY(!textFits(larger, text, box, wrap));
    }
}

QTEST_MAIN(TestUiKit)
#include "test_uikit.moc"
