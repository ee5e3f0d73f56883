// A pupil sits a sample test in a real browser: Chromium, headless, sized as
// a phone, driven by Selenium (live_browser.py), against the live test served
// from this program; half-way the cookie is cleared and the teacher lets the
// pupil back in. The results file is the proof it reached the end; the
// screenshot of a question page is left beside the build for a person to see.
// Without Chromium the test is skipped (exit status 77).
#include "mctest/liveserver.h"
#include "mctest/livetest.h"
#include "mctestfixtures.h"
#include "questions/itemreader.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

const QString kChromium = QStringLiteral("/usr/bin/chromium");
const QString kDriver = QStringLiteral("/usr/bin/chromedriver");

} // namespace

class LiveBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPupilSitsASampleTestInChromium()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString samples = QStringLiteral(PONDERA_SAMPLES_DIR "/");
        for (const QString &name : QDir(samples).entryList({QStringLiteral("Question Types*")}, QDir::Files))
            QVERIFY(QFile::copy(samples + name, dir.filePath(name)));
        const QString testPath = dir.filePath(QStringLiteral("Question Types.pdt"));

        ClockRandom random;
        SystemClock clock;
        TestAttempt loaded;
        QVERIFY(loaded.LoadTest(testPath, random, {}).ok);
        QVERIFY(loaded.test.savePerformance);
        LiveTest live(loaded, clock, dir.filePath(QStringLiteral("Live test.journal")));
        LiveServer server(live);
        QVERIFY(server.listen(0, QHostAddress::LocalHost));
        // The teacher presses Start once the pupil has joined, lets the
        // pupil back in when the name is refused (the session was lost),
        // and stops the test once the pupil has finished.
        int letBackIn = 0;
        live.changed = [&live, &letBackIn] {
            if (live.pupils().empty())
                return;
            if (live.phase() == LivePhase::Waiting)
                live.start();
            const LivePupil &p = live.pupils().front();
            if (p.nameRefusals > 0 && !p.letBackIn) {
                ++letBackIn;
                live.letBackIn(0);
            }
            if (p.finished && live.phase() == LivePhase::Running)
                live.stop();
        };

        const QString screenshot = QStringLiteral(PONDERA_BINARY_DIR "/live_question_phone.png");
        QFile::remove(screenshot);
        QProcess browser;
        browser.setProcessChannelMode(QProcess::SeparateChannels);
        browser.start(QStringLiteral(PONDERA_PYTHON),
                      {QStringLiteral(PONDERA_SOURCE_DIR "/tests/mctest/live_browser.py"),
                       QStringLiteral("http://127.0.0.1:%1/").arg(server.port()), live.joinCode(),
                       QStringLiteral("Pupil One"), screenshot});
        QVERIFY(browser.waitForStarted());
        QSignalSpy finished(&browser, &QProcess::finished);
        // The server answers the browser from this event loop while it waits.
        QVERIFY(finished.wait(240 * 1000));
        const QString out = QString::fromUtf8(browser.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(browser.readAllStandardError());
        QVERIFY2(browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0,
                 qPrintable(out + u'\n' + err));

        // One pupil, one attempt, let back in once.
        QCOMPARE(live.pupils().size(), size_t(1));
        QCOMPARE(letBackIn, 1);
        const LivePupil &pupil = live.pupils().front();
        QCOMPARE(pupil.name, QStringLiteral("Pupil One"));
        QVERIFY(pupil.finished);
        QVERIFY(pupil.recorded);
        // Every question was answered in the browser.
        QCOMPARE(pupil.mark.questionsWith(QuestionOutcome::Unanswered), QList<int>());
        const QByteArray results = fixtures::readBytes(ResultsFilePath(
            dir.path() + u'/', QStringLiteral("Pupil One"), QStringLiteral("Question Types")));
        QVERIFY(results.startsWith("\r\nDate: "));
        QVERIFY(results.contains(QStringLiteral("Score: %1 out of %2")
                                     .arg(formatNumber(pupil.mark.score), formatNumber(pupil.mark.maximum))
                                     .toLatin1()));
        // The page showed the test's feedback.
        QVERIFY2(out.contains(
                     QStringLiteral("You scored %1 out of %2").arg(pupil.mark.score).arg(pupil.mark.maximum)),
                 qPrintable(out));

        // The phone-sized page: 390 x 844 CSS pixels at twice the density.
        const QImage shot(screenshot);
        QCOMPARE(shot.size(), QSize(780, 1688));
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (!QFileInfo::exists(kChromium) || !QFileInfo::exists(kDriver)) {
        std::puts("Chromium or its driver is not installed: the browser test is skipped.");
        return 77;
    }
    LiveBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_livebrowser.moc"
