// View, "Full screen": F11 and Esc, the user's own choice kept apart from the
// shared settings file, and carried from window to window.
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/startup.h"
#include "shell/viewmenu.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A large window as the program builds one, counting the Esc keys it gets.
class Window final : public QMainWindow
{
public:
    QWidget *client = new QWidget(this);
    QWidget *panel = new QWidget(client);
    int escapes = 0;

    Window()
    {
        menuBar()->addMenu(QStringLiteral("&File"));
        menuBar()->addMenu(QStringLiteral("&Help"));
        setCentralWidget(client);
        panel->resize(tw(18000), tw(13155));
        client->installEventFilter(this);
        sizeLargeWindow(this);
    }
    QAction *fullScreenItem() { return findChild<QAction *>(QStringLiteral("FullScreen")); }
    QStringList menuTitles()
    {
        QStringList titles;
        for (QAction *a : menuBar()->actions())
            titles << a->text();
        return titles;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == client && event->type() == QEvent::Resize)
            centrePanel(client, panel);
        return QMainWindow::eventFilter(watched, event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        QMainWindow::keyPressEvent(event);
    }
};

struct Env
{
    QTemporaryDir dir;
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    SharedState state{random, sound, clock};
    Env()
    {
        const UserLocations user{dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("data")),
                                 dir.filePath(QStringLiteral("documents"))};
        PrepareStartup(state, dir.filePath(QStringLiteral("app")), user);
    }
};

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class ViewMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullScreenIsChosenKeptAndLeft()
    {
        Env env;
        QVERIFY(!env.state.view.fullScreen);
        QVERIFY(env.state.view.file.startsWith(env.dir.filePath(QStringLiteral("config"))));
        const QByteArray sharedSettings = readAll(env.state.folders.settingsFile());
        QVERIFY(!sharedSettings.isEmpty());

        Window window;
        addViewMenu(&window, env.state);
        QCOMPARE(window.menuTitles(),
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")}));
        QAction *item = window.fullScreenItem();
        QCOMPARE(item->text(), QStringLiteral("Full screen"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F11));
        showActive(&window);
        QVERIFY(!item->isChecked());

        QTest::keyClick(window.windowHandle(), Qt::Key_F11);
        QVERIFY(window.isFullScreen());
        QVERIFY(item->isChecked());
        QVERIFY(env.state.view.fullScreen);
        QCOMPARE(readAll(env.state.view.file), QByteArray("fullScreen=1\n"));
        // The panel fills the screen's height or width.
        QApplication::processEvents();
        QCOMPARE(uiScale(window.panel), fittingScale(window.client->size(), true));

        // Esc leaves full screen, and is the window's own again afterwards.
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QVERIFY(!window.isFullScreen());
        QVERIFY(!item->isChecked());
        QCOMPARE(window.escapes, 0);
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QCOMPARE(window.escapes, 1);
        QCOMPARE(readAll(env.state.view.file), QByteArray("fullScreen=0\n"));

        // The shared settings file is not touched.
        QCOMPARE(readAll(env.state.folders.settingsFile()), sharedSettings);
    }

    // The program's message boxes are drawn at the scale of the window they
    // speak for: larger over a window in full screen, as they are at 1 over
    // a window at 1 or a smaller one.
    void messageBoxesTakeTheWindowsScale()
    {
        QtPrompts prompts;
        Window window;
        window.show();
        const auto shownAt = [&](const std::function<void()> &ask) {
            // The text's and a button's point sizes, as the box was shown.
            QPointF sizes;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                const QList<QAbstractButton *> buttons = box->buttons();
                if (text && !buttons.isEmpty())
                    sizes = QPointF(text->font().pointSizeF(), buttons.first()->font().pointSizeF());
                box->done(0);
            });
            ask();
            return sizes;
        };
        const auto message = [&] { prompts.message(&window, QStringLiteral("Insufficient questions !")); };
        const auto choose = [&] {
            prompts.choose(&window, QStringLiteral("Save?"), {QStringLiteral("Yes")});
        };

        const QPointF atOne = shownAt(message);
        QVERIFY(atOne.x() > 0 && atOne.y() > 0);
        QCOMPARE(shownAt(choose), atOne);
        setUiScale(window.panel, 1.6);
        QCOMPARE(shownAt(message), atOne * 1.6);
        QCOMPARE(shownAt(choose), atOne * 1.6);
        setUiScale(window.panel, 0.75);
        QCOMPARE(shownAt(message), atOne);
    }

    void aWindowThatNeedsEscKeepsIt()
    {
        Env env;
        Window window;
        addViewMenu(&window, env.state, false);
        showActive(&window);
        window.fullScreenItem()->trigger();
        QVERIFY(window.isFullScreen());
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QVERIFY(window.isFullScreen());
        QCOMPARE(window.escapes, 1);
        QTest::keyClick(window.windowHandle(), Qt::Key_F11);
        QVERIFY(!window.isFullScreen());
    }

    void theChoiceFollowsFromWindowToWindowAndToTheNextStart()
    {
        Env env;
        Window first, second;
        addViewMenu(&first, env.state);
        addViewMenu(&second, env.state);
        showActive(&first);
        first.fullScreenItem()->trigger();
        handOver(&first, &second);
        QApplication::processEvents();
        QVERIFY(second.isFullScreen());
        QVERIFY(second.fullScreenItem()->isChecked());
        QVERIFY(first.isHidden());

        // A window shown by any road takes the choice.
        Window third;
        addViewMenu(&third, env.state);
        third.show();
        QTRY_VERIFY(third.isFullScreen());

        // The next start reads it back, from the user's own folder.
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
        SharedState next(random, sound, clock);
        PrepareStartup(next, env.dir.filePath(QStringLiteral("app")),
                       {env.dir.filePath(QStringLiteral("config")), env.dir.filePath(QStringLiteral("data")),
                        env.dir.filePath(QStringLiteral("documents"))});
        QVERIFY(next.view.fullScreen);
    }

    // The window handed the full screen by another covers the screen whole,
    // whatever the window manager does: without one, nothing else would
    // place it, and it stood in the middle at its own size with "Full
    // screen" ticked. Run on the offscreen screen, and under Xvfb with no
    // window manager at all.
    void aWindowHandedFullScreenCoversTheScreen()
    {
        Env env;
        Window first, second;
        addViewMenu(&first, env.state);
        addViewMenu(&second, env.state);
        showActive(&first);
        const QRect screen = first.screen()->geometry();
        const QRect normal = second.geometry();
        first.fullScreenItem()->trigger();
        QTRY_COMPARE(first.geometry(), screen);
        handOver(&first, &second);
        QTRY_COMPARE(second.geometry(), screen);
        QVERIFY(second.isFullScreen());
        QVERIFY(second.fullScreenItem()->isChecked());
        QApplication::processEvents();
        QCOMPARE(uiScale(second.panel), fittingScale(second.client->size(), true));

        // Back to a window: as large as it was before.
        second.fullScreenItem()->trigger();
        QTRY_COMPARE(second.size(), normal.size());
        QVERIFY(!second.isFullScreen());
    }

    void readingTheViewSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("on") << QByteArray("fullScreen=1\n") << false << true;
        QTest::newRow("off") << QByteArray("fullScreen=0\r\n") << true << false;
        QTest::newRow("blanks") << QByteArray("  fullScreen= 1 \n") << false << true;
        QTest::newRow("unknown value keeps") << QByteArray("fullScreen=maybe\n") << true << true;
        QTest::newRow("other lines skipped") << QByteArray("zoom=3\nfullScreen=1\n") << false << true;
        QTest::newRow("binary") << QByteArray("\0\xff\xfe", 3) << false << false;
        QTest::newRow("empty") << QByteArray() << true << true;
    }

    void readingTheViewSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QTemporaryDir dir;
        ViewSettings view;
        view.file = viewSettingsFile(dir.path());
        QFile file(view.file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        view.fullScreen = before;
        ReadViewSettings(view);
        QCOMPARE(view.fullScreen, after);
    }
};

QTEST_MAIN(ViewMenuTest)
#include "test_viewmenu.moc"
