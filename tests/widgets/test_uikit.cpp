// The kit every window is built with: a button's face in each state, and
// the font that lets a text show whole in its box.
#include "widgets/uikit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>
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

// The width a control leaves its text, and the text as it is drawn.
int roomAcross(QWidget *control, QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
        return label->contentsRect().width();
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    text = button->text();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const auto part =
        qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
    return (button->style()->subElementRect(part, &option, button) & button->rect()).width();
}

// Whether the control's text shows whole, in the font it is drawn in.
bool showsWhole(QWidget *control)
{
    QString text;
    const int across = roomAcross(control, text);
    const QFontMetrics metrics(control->font());
    auto *label = qobject_cast<QLabel *>(control);
    if (label && label->wordWrap()) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, across, 1 << 20), Qt::TextWordWrap, label->text());
        return needed.width() <= across && needed.height() <= label->contentsRect().height();
    }
    return metrics.horizontalAdvance(text) <= across;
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
    void everyTextIsKeptWhole_data();
    void everyTextIsKeptWhole();
    void aKeptTextFollowsItsWindow();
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

// Every label and button in a box of its own keeps its text whole, in any
// language: the text that fits keeps its window's font; a longer one wraps
// where its label has room for two lines, or is drawn smaller, never below
// its floor; a control laid out by a layout takes the room it asks for.
void TestUiKit::everyTextIsKeptWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("boxTw");
    QTest::addColumn<QString>("outcome"); // "same", "smaller", "wrapped"
    QTest::newRow("label, fits") << "label"
                                 << "Name:" << QSize(975, 375) << "same";
    QTest::newRow("label, one line too short") << "label"
                                               << "Nom du joueur :" << QSize(2100, 375) << "smaller";
    QTest::newRow("label, room for two lines") << "label"
                                               << "Macht jetzt die Umfrage" << QSize(2700, 780) << "wrapped";
    QTest::newRow("label, one long word in two lines")
        << "label"
        << "Mannschaftseinstellungen" << QSize(3300, 720) << "smaller";
    QTest::newRow("button, fits") << "button"
                                  << "Menu" << QSize(1695, 495) << "same";
    QTest::newRow("button, too long") << "button"
                                      << "Einstellungen" << QSize(1575, 495) << "smaller";
    QTest::newRow("check box, too long") << "check"
                                         << "Genau ins Ziel w\u00fcrfeln" << QSize(2895, 375) << "smaller";
    QTest::newRow("label in a layout") << "laid out"
                                       << "Einstellungen für Connections" << QSize(900, 375) << "same";
}

void TestUiKit::everyTextIsKeptWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, boxTw);
    QFETCH(QString, outcome);
    installTextFitting();
    QWidget window;
    window.resize(600, 300);
    QWidget *control = nullptr;
    if (kind == QLatin1String("button"))
        control = new QPushButton(text, &window);
    else if (kind == QLatin1String("check"))
        control = new QCheckBox(text, &window);
    else
        control = new QLabel(text, &window);
    if (kind == QLatin1String("laid out"))
        (new QVBoxLayout(&window))->addWidget(control);
    else
        placeTw(control, 120, 120, boxTw.width(), boxTw.height());
    const QFont designed = pointFont(QStringLiteral("Verdana"), 14.25, kind == QLatin1String("button"));
    control->setFont(designed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    const double points = control->font().pointSizeF();
    auto *label = qobject_cast<QLabel *>(control);
    if (outcome == QLatin1String("same")) {
        QCOMPARE(points, designed.pointSizeF());
        QVERIFY(!label || !label->wordWrap());
    } else if (outcome == QLatin1String("wrapped")) {
        QCOMPARE(points, designed.pointSizeF());
        QVERIFY(label->wordWrap());
    } else {
        QVERIFY2(points < designed.pointSizeF(), qPrintable(QString::number(points)));
        QVERIFY(points >= std::max(7.0, designed.pointSizeF() * 0.6) - 0.01);
        // A point larger would not have shown it whole.
        const QFont kept = control->font();
        QFont larger = kept;
        larger.setPointSizeF(points + 1);
        control->setFont(larger);
        QVERIFY(!showsWhole(control));
        control->setFont(kept);
    }
    QCOMPARE(control->font().family(), designed.family());
    QCOMPARE(control->font().bold(), designed.bold());
    if (kind != QLatin1String("laid out"))
        QVERIFY(showsWhole(control));
}

// A kept text is fitted again when its text changes, takes its window's font
// back when the text fits again, takes as its own a font the window sets
// later, and fits at the scale it is drawn.
void TestUiKit::aKeptTextFollowsItsWindow()
{
    installTextFitting();
    QWidget window;
    window.resize(tw(6000), tw(3000));
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    placeTw(button, 120, 120, 2400, 495);
    button->setFont(pointFont(QStringLiteral("Verdana"), 12));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->font().pointSizeF(), 12.0);

    button->setText(QStringLiteral("Mannschaftseinstellungen"));
    window.grab();
    QVERIFY(button->font().pointSizeF() < 12.0);
    QVERIFY(showsWhole(button));

    button->setText(QStringLiteral("Stopp"));
    window.grab();
    QCOMPARE(button->font().pointSizeF(), 12.0);

    // The window's own font, larger: the same text is fitted from it.
    button->setFont(pointFont(QStringLiteral("Verdana"), 20));
    button->setText(QStringLiteral("Weiter"));
    window.grab();
    QCOMPARE(button->font().pointSizeF(), 20.0);
    button->setText(QStringLiteral("Einstellungen"));
    window.grab();
    QVERIFY(button->font().pointSizeF() < 20.0);
    QVERIFY(button->font().pointSizeF() >= 12.0);
    QVERIFY(showsWhole(button));

    // Drawn at a scale, the text is fitted at that scale, and back at 1 as
    // at first.
    const double atOne = button->font().pointSizeF();
    for (double scale : {0.6, 1.5, 1.0}) {
        setUiScale(&window, scale);
        window.grab();
        QVERIFY2(showsWhole(button), qPrintable(QString::number(scale)));
    }
    QCOMPARE(button->font().pointSizeF(), atOne);
}

QTEST_MAIN(TestUiKit)
#include "test_uikit.moc"
