// What the program does before its first window: a quiz opened from the
// command line shows the games menu, and a test the test runner, without
// making the windows that are not shown yet, loading the audio libraries, the
// network libraries of the live test or the picture format plug-ins. Each of
// these once held the first window back. The live test's libraries come with
// its module when a live test is first opened.
#include "app/application.h"
#include "mctest/livetestpanel.h"
#include "mctest/mctestwindow.h"
#include "shell/dialogs.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The libraries mapped into this process whose path contains the text.
QStringList mapped(const QString &text)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(text) && !found.contains(path))
            found << path;
    }
    return found;
}

// The windows made so far, by name; the drop-down menus of the menu bars
// are windows of their own, made with their window, and not counted.
QStringList topLevelNames()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->inherits("QMenu"))
            names << w->objectName() + u':' + QString::fromLatin1(w->metaObject()->className());
    return names;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("the loaded libraries are read from /proc");
    }

    static QWidget *shownWindow(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name)
                return w;
        return nullptr;
    }

    void firstWindowsMakeAndLoadOnlyWhatTheyShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("window");
        QTest::newRow("a quiz: the games menu")
            << QStringLiteral("General Knowledge.pdg") << QStringLiteral("Menu");
        QTest::newRow("a test: the test runner")
            << QStringLiteral("Question Types.pdt") << QStringLiteral("McTest");
    }

    void firstWindowsMakeAndLoadOnlyWhatTheyShow()
    {
        QFETCH(QString, file);
        QFETCH(QString, window);
        QTemporaryDir folder;
        const QString samples = QStringLiteral(PONDERA_SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList(QDir::Files))
            QVERIFY(QFile::copy(samples + name, folder.filePath(name)));

        {
            Application app(folder.path());
            const QString path = folder.filePath(file);
            if (file.endsWith(QStringLiteral(".pdg")))
                app.StartWithGameFile(path);
            else
                app.StartWithTestFile(path);
            // The first window loads from its Timer1 once it is shown: the
            // check comes once that has run and the events it posted are done.
            QWidget *first = nullptr;
            QTRY_VERIFY((first = shownWindow(window)) != nullptr);
            auto *load = first->findChild<QTimer *>(QStringLiteral("Timer1"));
            QVERIFY(load);
            QTRY_VERIFY(!load->isActive());
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();

            QStringList shown;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << w->objectName();
            QCOMPARE(shown, QStringList{window});
            // The shared dialogs, help windows, the runner's name and
            // feedback windows, games and editors: none made yet.
            for (const QString &name : topLevelNames())
                QVERIFY2(name.startsWith(window + u':'),
                         qPrintable(name + QStringLiteral(" was made before it was needed")));
            for (const char *library : {"Multimedia", "pondera_sound", "imageformats", "Network",
                                        "HttpServer", "qrencode", "pondera_live"})
                QVERIFY2(mapped(QString::fromLatin1(library)).isEmpty(),
                         qPrintable(mapped(QString::fromLatin1(library)).join(u' ')));
        }
    }

    // Run last: from here on the network libraries are in this process.
    void theLiveTestLoadsItsModuleWhenFirstOpened()
    {
        QTemporaryDir folder;
        const QString test = folder.filePath(QStringLiteral("Question Types.pdt"));
        QVERIFY(QFile::copy(QStringLiteral(PONDERA_SAMPLES_DIR "/Question Types.pdt"), test));
        QVERIFY(QFile::copy(QStringLiteral(PONDERA_APP_DIR "/libpondera_live.so"),
                            folder.filePath(QStringLiteral("libpondera_live.so"))));
        Application app(folder.path());
        ScriptedPrompts prompts;
        app.state().prompts = &prompts;
        app.StartWithTestFile(test);
        QVERIFY(fireTimer(&app.mcTestWindow(), QStringLiteral("Timer1")));
        QVERIFY(app.mcTestWindow().liveAction->isEnabled());
        QCOMPARE(mapped(QStringLiteral("pondera_live")), QStringList());

        app.mcTestWindow().liveAction->trigger();
        QCOMPARE(prompts.messages, QStringList());
        QCOMPARE(mapped(QStringLiteral("pondera_live")).size(), 1);
        QVERIFY(!mapped(QStringLiteral("HttpServer")).isEmpty());
        QVERIFY(!mapped(QStringLiteral("qrencode")).isEmpty());
        LiveTestPanel *live = app.liveTestWindow();
        QVERIFY(live && live->isLive());
        QVERIFY(live->widget()->isVisible());
        QCOMPARE(live->widget()->objectName(), QStringLiteral("LiveTest"));
        QVERIFY(live->closeTest());
        QVERIFY(!live->isLive());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
