/*
 * Covers the start window and tip box, plus the sound player's file lookup and panel centring. A
 * Fixture builds the shared state with ScriptedPrompts, then the tip box and the start window, and
 * runs PrepareStartup, so each test starts with a freshly written default settings file. Timers
 * are fired by object name through fireTimer instead of being waited on, so the tests control
 * exactly when the half-second tip delay and the short delay after a choice end. Clicks on the tip
 * box are checked against the settings bytes on disk, because closing the tip is what saves the
 * tip flag.
 */
#include "shell/prompts.h"
#include "shell/qtsoundplayer.h"
#include "shell/sharedstate.h"
#include "shell/startup.h"
#include "shell/startwindow.h"
#include "shell/tipbox.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class StartWindowsTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        QTemporaryDir dir;
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        ScriptedPrompts prompts;
        // Members are built in declaration order, so state exists before tip and tip before start,
        // and each constructor below receives an already-built object.
        SharedState state{random, sound, clock};
        TipBoxDialog tip{state};
        StartWindow start{state, tip};
        Fixture()
        {
            // The prompts are attached before PrepareStartup, so any prompt raised during startup
            // goes to the scripted log.
            state.prompts = &prompts;
            PrepareStartup(state, dir.path());
        }
        QByteArray settingsBytes() const
        {
            QFile f(state.folders.settingsFile());
            // Returns an empty array when the file cannot be opened, so a settings file that was
            // never written is caught by the comparison.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };

private Q_SLOTS:
    // Runs once before any test function, ahead of every window the fixtures build.
    void initTestCase() { registerFontSubstitutes(); }

    void startWindowPlaces()
    {
        Fixture f;
        QCOMPARE(f.start.objectName(), QStringLiteral("Start"));
        QCOMPARE(f.start.size(), QSize(tw(7530), tw(5055)));
        QCOMPARE(f.start.palette().color(QPalette::Window), QColor(224, 224, 224));
        auto *title = f.start.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("PONDERA"));
        QCOMPARE(title->geometry(), twRect(0, 360, 7515, 1215));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), 42.0);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        auto *games = f.start.findChild<QLabel *>(QStringLiteral("HyperLabel(0)"));
        auto *tests = f.start.findChild<QLabel *>(QStringLiteral("HyperLabel(1)"));
        QVERIFY(games && tests);
        QCOMPARE(games->text(), QStringLiteral("Pondera Games"));
        QCOMPARE(tests->text(), QStringLiteral("Multiple-Choice Tests"));
        // The games label starts at a negative x, so it reaches past the window's left edge.
        QCOMPARE(games->geometry(), twRect(-120, 2160, 7635, 615));
        QCOMPARE(tests->geometry(), twRect(120, 3240, 7275, 495));
        QVERIFY(games->font().underline());
        QCOMPARE(games->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(games->cursor().shape(), Qt::PointingHandCursor);
        // Timer1 waits 500 ms before the tip and is not running after construction; Timer2 is the
        // 20 ms pause after a choice.
        QCOMPARE(f.start.timer1->interval(), 500);
        QVERIFY(!f.start.timer1->isActive());
        QCOMPARE(f.start.timer2->interval(), 20);
    }

    void tipFollowsHalfASecondLaterUnlessHidden()
    {
        Fixture f;
        bool timerStarted = false;
        // The modal callback runs while the tip box is being shown, so it records whether the
        // tip's own timer was already started at that moment.
        f.prompts.onModal = [&](QWidget *w) {
            timerStarted = static_cast<TipBoxDialog *>(w)->timer1->isActive();
        };
        f.start.timer1->start();
        // Firing Timer1 stops it and opens the tip once, which the single "modal: TipBox" entry
        // shows.
        QVERIFY(fireTimer(&f.start, QStringLiteral("Timer1")));
        QVERIFY(!f.start.timer1->isActive());
        QCOMPARE(f.prompts.log, QStringList{QStringLiteral("modal: TipBox")});
        QVERIFY(timerStarted);

        Fixture hidden;
        // A tipHidden of -1 means the tip is never opened, so the prompt log stays empty.
        hidden.state.settings.tipHidden = -1;
        fireTimer(&hidden.start, QStringLiteral("Timer1"));
        QVERIFY(hidden.prompts.log.isEmpty());
    }

    void tipBoxFocusAndDontShowAgain()
    {
        Fixture f;
        QCOMPARE(f.tip.objectName(), QStringLiteral("TipBox"));
        QCOMPARE(f.tip.size(), QSize(tw(4800), tw(2775)));
        QCOMPARE(f.tip.label1->text(),
                 QStringLiteral("To access Editor mode, press Ctrl-E on the games menu screen or on "
                                "the multiple-choice test screen."));
        QCOMPARE(f.tip.check1->text(), QStringLiteral(" Don't show this again"));
        QCOMPARE(f.tip.closeButton->geometry(), twRect(1680, 1800, 1575, 615));
        f.tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.tip));
        f.tip.activateWindow();
        f.tip.check1->setChecked(true);
        // The tip's 20 ms timer clears the tick box and moves focus to picture1, which is why the
        // box is ticked beforehand.
        f.tip.startTimer1();
        QCOMPARE(f.tip.timer1->interval(), 20);
        fireTimer(&f.tip, QStringLiteral("Timer1"));
        QVERIFY(!f.tip.check1->isChecked());
        QCOMPARE(QApplication::focusWidget(), f.tip.picture1);

        // Close without ticking: nothing is written.
        QTest::mouseClick(f.tip.closeButton, Qt::LeftButton);
        QVERIFY(!f.tip.isVisible());
        // Closing with the box unticked leaves the file exactly as PrepareStartup wrote it.
        QCOMPARE(f.settingsBytes(), QByteArray(" 0 \r\n 0 \r\n 1 \r\n-1 \r\n"));

        f.tip.show();
        QTest::mouseClick(f.tip.check1, Qt::LeftButton);
        QTest::mouseClick(f.tip.closeButton, Qt::LeftButton);
        QCOMPARE(int(f.state.settings.tipHidden), -1);
        // Ticking and then closing sets tipHidden to -1 and rewrites the file, with only the first
        // line changed.
        QCOMPARE(f.settingsBytes(), QByteArray("-1 \r\n 0 \r\n 1 \r\n-1 \r\n"));
    }

    // Esc is "Close": a ticked "Don't show this again" is kept and saved.
    void escClosesTheTipAsCloseDoes()
    {
        Fixture f;
        f.tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.tip));
        f.tip.activateWindow();
        f.tip.startTimer1();
        fireTimer(&f.tip, QStringLiteral("Timer1"));
        QTest::mouseClick(f.tip.check1, Qt::LeftButton);
        // After the tip's timer the focus sits on picture1, so Esc goes to that widget and must
        // still close the box and save the tick.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.tip.isVisible());
        QCOMPARE(int(f.state.settings.tipHidden), -1);
        QCOMPARE(f.settingsBytes(), QByteArray("-1 \r\n 0 \r\n 1 \r\n-1 \r\n"));
    }

    void choosingShowsTheHourglassThenTheNextWindow()
    {
        Fixture f;
        f.start.show();
        QWidget *ledTo = nullptr;
        int choice = -1;
        f.start.showGames = [&](QWidget *from) {
            ledTo = from;
            choice = 0;
        };
        f.start.showTests = [&](QWidget *from) {
            ledTo = from;
            choice = 1;
        };
        QTest::mouseClick(f.start.hyperLabels[1], Qt::LeftButton);
        // The click shows the wait cursor on both the window and the label and starts Timer2; the
        // chosen callback runs only when Timer2 fires and receives the start window as its origin.
        QCOMPARE(f.start.cursor().shape(), Qt::WaitCursor);
        QCOMPARE(f.start.hyperLabels[1]->cursor().shape(), Qt::WaitCursor);
        QVERIFY(f.start.timer2->isActive());
        QCOMPARE(choice, -1); // not before Timer2
        fireTimer(&f.start, QStringLiteral("Timer2"));
        QVERIFY(!f.start.timer2->isActive());
        QCOMPARE(choice, 1);
        QCOMPARE(ledTo, &f.start);

        QTest::mouseClick(f.start.hyperLabels[0], Qt::LeftButton);
        fireTimer(&f.start, QStringLiteral("Timer2"));
        QCOMPARE(choice, 0);
    }

    void soundPlayerFindsNamesWithoutCaseAndIgnoresMissingFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        QFile blank(folder + QStringLiteral("Blank.wav"));
        QVERIFY(blank.open(QIODevice::WriteOnly));
        blank.close();
        // The lookup ignores case and returns the name as spelled on disk, so "blank.wav" resolves
        // to "Blank.wav".
        QCOMPARE(QtSoundPlayer::resolve(folder, QStringLiteral("blank.wav")),
                 folder + QStringLiteral("Blank.wav"));
        QCOMPARE(QtSoundPlayer::resolve(folder, QStringLiteral("Blank.wav")),
                 folder + QStringLiteral("Blank.wav"));
        QVERIFY(QtSoundPlayer::resolve(folder, QStringLiteral("missing.wav")).isEmpty());
        // A name that climbs out of the folder resolves to nothing, even though the file exists
        // one level up from it.
        QVERIFY(QtSoundPlayer::resolve(folder, QStringLiteral("../Blank.wav")).isEmpty());
        QtSoundPlayer player(folder, QStringLiteral(PONDERA_APP_DIR));
        // A name that resolves to nothing is skipped without error.
        player.play(QStringLiteral("missing.wav")); // silent, no crash
        // The audio libraries wait for the first sound that has a file.
        QVERIFY(!player.moduleLoaded());
    }

    // The sound module is built beside the program and found there; without it
    // every game would be silent.
    void soundModuleLoadsAtTheFirstSound()
    {
        const QString app = QStringLiteral(PONDERA_APP_DIR);
        // PONDERA_APP_DIR comes from the build, and its Sounds folder must hold a blank.wav for
        // the first play to load the module.
        QtSoundPlayer player(app + QStringLiteral("/Sounds/"), app);
        QVERIFY(!player.moduleLoaded());
        player.play(QStringLiteral("blank.wav"));
        QVERIFY(player.moduleLoaded());
        player.play(QStringLiteral("missing.wav"));
        // Once loaded, the module stays loaded after a later sound whose file is missing.
        QVERIFY(player.moduleLoaded());
    }

    void panelIsCentredWithTiesToEven()
    {
        QWidget window;
        QWidget panel(&window);
        window.resize(1200, 877); // 18000 x 13155 twips
        centrePanel(&window, &panel);
        // 13155 / 2 = 6577.5 -> 6578 (even); 6578 - 6570 = 8 twips -> 1 pixel.
        QCOMPARE(panel.pos(), QPoint(0, 1));
        // At the same 15 twips per pixel, 1600 x 1000 is 24000 x 15000 twips; the halves 12000 and
        // 7500, less the panel's half-extent of 9000 and 6570, give offsets of 3000 and 930 twips
        // with no rounding.
        window.resize(1600, 1000);
        centrePanel(&window, &panel);
        QCOMPARE(panel.pos(), QPoint(tw(12000 - 9000), tw(7500 - 6570)));
    }
};

QTEST_MAIN(StartWindowsTest)
#include "test_startwindows.moc"
