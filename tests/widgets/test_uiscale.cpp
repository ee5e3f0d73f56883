// Drawing a panel at a scale: places and fonts follow the scale and come back,
// controls placed or given a font later take it, small windows take their
// owner's, and a large window fits its screen or fills it.
#include "widgets/uikit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

namespace {

// Scale 1 places, edge by edge, at the scale.
QRect expected(const QRect &atOne, double s)
{
    const int left = qRound(atOne.x() * s);
    const int top = qRound(atOne.y() * s);
    return QRect(left, top, qRound((atOne.x() + atOne.width()) * s) - left,
                 qRound((atOne.y() + atOne.height()) * s) - top);
}

// A large window as the program builds one: a client area and the panel on it,
// kept centred on every resize.
struct LargeWindow : QObject
{
    QMainWindow window;
    QWidget *client = new QWidget(&window);
    QWidget *panel = new QWidget(client);
    QLabel *label = new QLabel(QStringLiteral("Question"), panel);

    LargeWindow()
    {
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.setCentralWidget(client);
        panel->resize(tw(18000), tw(13155));
        placeTw(label, 600, 600, 6000, 615);
        label->setFont(pointFont(QStringLiteral("Verdana"), 18));
        client->installEventFilter(this);
        sizeLargeWindow(&window);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == client && event->type() == QEvent::Resize)
            centrePanel(client, panel);
        return false;
    }
};

} // namespace

class UiScaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }

    void placesAndFontsFollowTheScaleAndComeBack()
    {
        QWidget panel;
        panel.resize(tw(18000), tw(13155));
        auto *a = new QLabel(QStringLiteral("A"), &panel);
        placeTw(a, 120, 600, 4335, 615);
        a->setFont(pointFont(QStringLiteral("Verdana"), 18, true));
        auto *b = new QLabel(QStringLiteral("B"), &panel);
        placeTw(b, 4455, 600, 1000, 615); // meets A's right edge
        auto *inner = new QWidget(&panel);
        placeTw(inner, 6000, 6000, 3000, 3000);
        auto *c = new QLabel(QStringLiteral("C"), inner); // takes the panel's font
        placeTw(c, 150, 150, 1500, 300);
        const QRect aAtOne = a->geometry(), bAtOne = b->geometry(), cAtOne = c->geometry();
        const QSize panelAtOne = panel.size();
        const double appPoints = panel.font().pointSizeF();

        for (double s : {0.75, 1.6, 1.0 / 3}) {
            setUiScale(&panel, s);
            QCOMPARE(uiScale(c), s);
            QCOMPARE(a->geometry(), expected(aAtOne, s));
            QCOMPARE(c->geometry(), expected(cAtOne, s));
            QCOMPARE(panel.size(), expected(QRect(QPoint(), panelAtOne), s).size());
            QCOMPARE(a->x() + a->width(), b->x()); // controls that meet still meet
            QCOMPARE(a->font().pointSizeF(), 18 * s);
            QVERIFY(a->font().bold());
            QCOMPARE(unscaledFont(a).pointSizeF(), 18.0);
            QCOMPARE(c->font().pointSizeF(), appPoints * s);
        }
        setUiScale(&panel, 1.0);
        QCOMPARE(a->geometry(), aAtOne);
        QCOMPARE(b->geometry(), bAtOne);
        QCOMPARE(c->geometry(), cAtOne);
        QCOMPARE(panel.size(), panelAtOne);
        QCOMPARE(a->font().pointSizeF(), 18.0);
        QCOMPARE(c->font().pointSizeF(), appPoints);
    }

    void placesAndFontsGivenLaterTakeTheScale()
    {
        QWidget panel;
        panel.resize(tw(18000), tw(13155));
        auto *a = new QLabel(QStringLiteral("A"), &panel);
        placeTw(a, 120, 600, 4335, 615);
        setUiScale(&panel, 1.6);

        moveTw(a, 3000, 1500);
        QCOMPARE(a->pos(), QPoint(qRound(tw(3000) * 1.6), qRound(tw(1500) * 1.6)));
        QCOMPARE(a->size(), expected(twRect(120, 600, 4335, 615), 1.6).size());
        a->setFont(pointFont(QStringLiteral("Verdana"), 12));
        QCOMPARE(a->font().pointSizeF(), 12 * 1.6);
        QCOMPARE(unscaledFont(a).pointSizeF(), 12.0);
        auto *d = new QLabel(QStringLiteral("D"), &panel);
        placeTw(d, 150, 150, 1500, 300);
        QCOMPARE(d->geometry(), expected(twRect(150, 150, 1500, 300), 1.6));
        QCOMPARE(twAt(a, 1500), 160);
        QCOMPARE(pxToTw(a, 160), 1500);
        // A control the program moved in pixels at the scale keeps its place.
        d->move(400, 80);
        setUiScale(&panel, 0.8);
        QCOMPARE(d->pos(), QPoint(200, 40));

        setUiScale(&panel, 1.0);
        QCOMPARE(a->geometry(), twRect(3000, 1500, 4335, 615));
        QCOMPARE(a->font().pointSizeF(), 12.0);
        QCOMPARE(d->size(), twRect(150, 150, 1500, 300).size());
        QCOMPARE(twAt(a, 1500), tw(1500));
    }

    void aSmallWindowTakesItsOwnersScale()
    {
        LargeWindow large;
        setUiScale(large.panel, 1.6);
        QDialog dialog(&large.window);
        dialog.setFixedSize(tw(4800), tw(2775));
        auto *label = new QLabel(QStringLiteral("Close"), &dialog);
        placeTw(label, 1680, 1800, 1575, 615);
        label->setFont(pointFont(QStringLiteral("Verdana"), 12));

        centreOnOwner(&dialog, large.label);
        QCOMPARE(dialog.size(), QSize(qRound(tw(4800) * 1.6), qRound(tw(2775) * 1.6)));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // still a fixed size
        QCOMPARE(label->geometry(), expected(twRect(1680, 1800, 1575, 615), 1.6));
        QCOMPARE(label->font().pointSizeF(), 12 * 1.6);

        setUiScale(large.panel, 1.0);
        centreOnOwner(&dialog, &large.window);
        QCOMPARE(dialog.size(), QSize(tw(4800), tw(2775)));
        QCOMPARE(label->geometry(), twRect(1680, 1800, 1575, 615));
    }

    void fittingScale_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<double>("scale");
        QTest::newRow("room, scale 1") << QSize(1200, 877) << false << 1.0;
        QTest::newRow("more room, still 1") << QSize(1920, 1040) << false << 1.0;
        QTest::newRow("small laptop: height rules") << QSize(1366, 690) << false << 690 / 877.0;
        QTest::newRow("narrow: width rules") << QSize(900, 877) << false << 0.75;
        QTest::newRow("projector, full screen") << QSize(1920, 1058) << true << 1058 / 877.0;
        QTest::newRow("4K, full screen") << QSize(3840, 2138) << true << 2138 / 877.0;
        QTest::newRow("portrait, full screen") << QSize(1080, 1900) << true << 0.9;
        QTest::newRow("never vanishes") << QSize(10, 10) << false << 0.25;
    }

    void fittingScale()
    {
        QFETCH(QSize, client);
        QFETCH(bool, fill);
        QFETCH(double, scale);
        QCOMPARE(::fittingScale(client, fill), scale);
    }

    void aWindowTooLargeForTheScreenStartsWholeOnIt()
    {
        LargeWindow large;
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // Larger than any screen the tests run on.
        large.window.resize(area.width() + 400, area.height() + 300);
        centreOnScreen(&large.window);
        large.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&large.window));
        QVERIFY(area.contains(large.window.geometry()));
        QVERIFY(large.window.menuBar()->geometry().bottom() < large.client->geometry().top() + 1);
        // The panel is drawn at the scale its client area leaves it, whole.
        QCOMPARE(uiScale(large.label), ::fittingScale(large.client->size(), false));
        QVERIFY(large.client->rect().contains(large.panel->geometry().adjusted(1, 1, -1, -1)));
    }

    void inFullScreenThePanelFillsTheScreenCentred()
    {
        LargeWindow large;
        large.window.showFullScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&large.window));
        QApplication::processEvents();
        const QRect client = large.client->rect();
        const QRect panel = large.panel->geometry();
        QCOMPARE(uiScale(large.label), ::fittingScale(client.size(), true));
        // It fills the height or the width, and is centred on the other.
        QVERIFY2(qAbs(panel.height() - client.height()) <= 1 || qAbs(panel.width() - client.width()) <= 1,
                 qPrintable(QStringLiteral("panel %1x%2 in %3x%4")
                                .arg(panel.width())
                                .arg(panel.height())
                                .arg(client.width())
                                .arg(client.height())));
        QVERIFY(qAbs(panel.center().x() - client.center().x()) <= 1);
        QVERIFY(qAbs(panel.center().y() - client.center().y()) <= 1);

        // Back to a window with room: scale 1, the old rule.
        large.window.showNormal();
        large.window.resize(1500, 1000);
        QApplication::processEvents();
        QCOMPARE(uiScale(large.label), 1.0);
        QCOMPARE(large.label->geometry(), twRect(600, 600, 6000, 615));
        QCOMPARE(large.label->font().pointSizeF(), 18.0);
    }

    void aDrawnPictureIsDrawnForItsShownSize()
    {
        QWidget panel;
        auto *label = new QLabel(&panel);
        placeTw(label, 0, 0, 1500, 750);
        panel.show(); // a hidden control is drawn for its size once it is shown
        QList<QSize> asked;
        showDrawnPicture(label, [&asked](QSize size) {
            asked << size;
            QPixmap p(size);
            p.fill(Qt::red);
            return p;
        });
        QCOMPARE(asked, QList<QSize>{QSize(100, 50)});
        setUiScale(&panel, 1.6);
        QCOMPARE(asked.last(), QSize(160, 80));
        QCOMPARE(label->pixmap().size(), QSize(160, 80));
        // Showing another picture replaces the first: only it is drawn again.
        QList<QSize> second;
        showDrawnPicture(label, [&second](QSize size) {
            second << size;
            return QPixmap(size);
        });
        setUiScale(&panel, 1.0);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(second, (QList<QSize>{QSize(160, 80), QSize(100, 50)}));
    }

    // The frame the system draws round a window is known once it is shown;
    // the window is fitted again so that the whole frame, title bar
    // included, lies on the screen's free area.
    void frameFittedGeometry_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QRect>("fitted");
        // 1366 x 768 with a bar of 18 at the top: a title bar taller than the
        // one allowed for left 7 pixels of the window below the screen.
        QTest::newRow("too tall by its title bar")
            << QRect(83, 48, 1200, 720) << QMargins(1, 30, 1, 1) << QRect(0, 18, 1366, 750) << QSize()
            << QRect(83, 48, 1200, 719);
        QTest::newRow("fits: left alone") << QRect(100, 100, 800, 600) << QMargins(4, 32, 4, 4)
                                          << QRect(0, 0, 1920, 1080) << QSize() << QRect(100, 100, 800, 600);
        QTest::newRow("off the right: moved back")
            << QRect(1300, 100, 600, 400) << QMargins(2, 2, 2, 2) << QRect(0, 0, 1366, 768) << QSize()
            << QRect(764, 100, 600, 400);
        QTest::newRow("wider and taller than the screen")
            << QRect(-50, -20, 1400, 900) << QMargins(4, 32, 4, 4) << QRect(0, 0, 1024, 600) << QSize()
            << QRect(4, 32, 1016, 564);
        QTest::newRow("never below its least size")
            << QRect(0, 0, 700, 500) << QMargins(4, 32, 4, 4) << QRect(0, 0, 600, 400) << QSize(650, 450)
            << QRect(4, 32, 650, 450);
    }

    void frameFittedGeometry()
    {
        QFETCH(QRect, geometry);
        QFETCH(QMargins, frame);
        QFETCH(QRect, area);
        QFETCH(QSize, least);
        QFETCH(QRect, fitted);
        QCOMPARE(::frameFittedGeometry(geometry, frame, area, least.expandedTo(QSize(0, 0))), fitted);
    }

    // On the screen the tests run on, the frame is the offscreen platform's:
    // a window made as large as the screen's free area fits its frame in it
    // once it is shown.
    void aShownWindowFitsItsFrameOnTheScreen()
    {
        LargeWindow large;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        centreOnScreen(&large.window);
        large.window.resize(area.size());
        large.window.move(area.topLeft());
        large.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&large.window));
        QTRY_VERIFY2(area.contains(large.window.frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(large.window.frameGeometry().x())
                                    .arg(large.window.frameGeometry().y())
                                    .arg(large.window.frameGeometry().width())
                                    .arg(large.window.frameGeometry().height())));
        QVERIFY(large.window.frameGeometry() != large.window.geometry()); // the frame was there to fit
        // Once fitted, the window is the user's to move.
        large.window.move(area.right() - 100, area.top());
        QApplication::processEvents();
        QCOMPARE(large.window.frameGeometry().left(), area.right() - 100);
    }

    // A label whose text must show whole takes a smaller font where its own
    // does not fit at the scale it is drawn, and its own again where it does.
    void aLabelKeepsItsTextWhole()
    {
        QWidget panel;
        panel.resize(tw(18000), tw(13155));
        auto *label = new QLabel(QStringLiteral("\u00a3125,000"), &panel);
        placeTw(label, 120, 120, 1815, 255);
        const QFont font = pointFont(QStringLiteral("Verdana"), 12, true);
        label->setFont(font);
        const double fits = QFontMetrics(font).horizontalAdvance(label->text()) + 2;
        placeTw(label, 120, 120, qRound(fits * 15 * 0.8), 255); // 80% of what the text needs
        panel.show(); // a hidden control hears of its new size once it shows
        keepTextWhole(label, font, 6);
        for (double scale : {1.0, 0.75, 1.6, 1.0}) {
            setUiScale(&panel, scale);
            QVERIFY(label->font().pointSizeF() < 12 * scale);
            QVERIFY(label->font().pointSizeF() > 6 * scale);
            QVERIFY(label->font().bold());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        }
        setUiScale(&panel, 1.0);
        placeTw(label, 120, 120, qRound(fits * 15 * 1.5), 255);
        QCOMPARE(label->font().pointSizeF(), 12.0);
    }

    // A control that moves a step at a time (the fence, a horse) keeps the
    // size it is shown at wherever it stands, at any scale, so its picture
    // is drawn once; back at scale 1 it stands where it was last moved.
    void aMovingControlKeepsItsSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.21") << 1.21;
        QTest::newRow("0.75") << 0.75;
        QTest::newRow("1.6") << 1.6;
    }

    void aMovingControlKeepsItsSize()
    {
        QFETCH(double, scale);
        QWidget panel;
        panel.resize(tw(18000), tw(13155));
        auto *strip = new QLabel(&panel);
        placeTw(strip, 0, 0, 43770, 1350);
        panel.show();
        setUiScale(&panel, scale);
        int drawn = 0;
        showDrawnPicture(strip, [&drawn](QSize size) {
            ++drawn;
            return QPixmap(size);
        });
        const QSize size = strip->size();
        QCOMPARE(size, expected(twRect(0, 0, 43770, 1350), scale).size());
        for (int step = 1; step <= 400; ++step) {
            moveTw(strip, -45 * step, 7 * step);
            QCOMPARE(strip->pos(), QPoint(qRound(tw(-45 * step) * scale), qRound(tw(7 * step) * scale)));
            QCOMPARE(strip->size(), size);
        }
        QCOMPARE(drawn, 1);
        setUiScale(&panel, 1.0);
        QCOMPARE(strip->geometry(), twRect(-45 * 400, 7 * 400, 43770, 1350));
    }
};

QTEST_MAIN(UiScaleTest)
#include "test_uiscale.moc"
