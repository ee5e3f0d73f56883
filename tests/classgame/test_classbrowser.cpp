// Three pupils play a class Millionaire in real browsers: Chromium, headless,
// sized as phones, driven by Selenium (class_browser.py). Two of them vote
// for the right box on each of three questions and one for another: the game
// takes the majority each time, as a click, and goes on by its own timers;
// at the end the class's table beside the quiz holds their points. The
// screenshot of a question page is left beside the build for a person to see.
// Without Chromium the test is skipped (exit status 77).
#include "classgame/classgame.h"
#include "classgame/classgamewindow.h"
#include "games/millionaire/millionairewindow.h"
#include "games/millionaire/milloptions.h"
#include "games/millionairefixture.h"
#include "mctest/liveserver.h"
#include "shell/dialogs.h"
#include "support/scriptedprompts.h"
#include "widgets/answerarea.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {

const QString kChromium = QStringLiteral("/usr/bin/chromium");
const QString kDriver = QStringLiteral("/usr/bin/chromedriver");

} // namespace

class ClassBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threePupilsPlayThreeQuestions()
    {
        MillionaireWorld world;
        ScriptedPrompts prompts;
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        QDir().mkpath(world.state.folders.data);
        SharedDialogs dialogs{world.state};
        MillOptionsDialog options{world.state};
        MillionaireWindow window{world.state, dialogs, options};
        window.show();
        window.startTimer1();
        QSignalSpy started(window.timer1, &QTimer::timeout);
        QVERIFY(started.wait(5000));
        ClassGameWindow panel{world.state};
        QVERIFY(panel.open(&window, window.answerArea, 0));
        ClassGame &game = *panel.game();

        QList<int> chosen; // what the game took, question by question
        connect(window.answerArea, &AnswerArea::answerChosen, this, [&chosen](int box) { chosen << box; });
        QList<int> majority;

        const QString screenshot = QStringLiteral(PONDERA_BINARY_DIR "/class_question_phone.png");
        QFile::remove(screenshot);
        QProcess browser;
        browser.start(QStringLiteral(PONDERA_PYTHON),
                      {QStringLiteral(PONDERA_SOURCE_DIR "/tests/classgame/class_browser.py"),
                       QStringLiteral("http://127.0.0.1:%1/").arg(panel.server()->port()), game.joinCode(),
                       screenshot});
        QVERIFY(browser.waitForStarted());
        QString output;
        // The teacher's part, as the pages and the game come along: Start
        // once all three have joined, Next after each right answer, Stop
        // after the third question.
        QTimer teacher;
        int asked = 0;
        bool ended = false;
        connect(&teacher, &QTimer::timeout, this, [&] {
            output += QString::fromUtf8(browser.readAllStandardOutput());
            if (game.phase() == ClassPhase::Lobby && game.pupils().size() == 3) {
                panel.startGame();
            } else if (game.phase() == ClassPhase::Open && game.question() > asked) {
                asked = game.question();
                const int right = window.answerArea->round().current().correctBox;
                majority << right;
                browser.write(
                    QStringLiteral("vote %1 %2 %3\n").arg(asked).arg(right).arg((right + 1) % 4).toLatin1());
            } else if (window.game().phase() == MillionairePhase::BetweenQuestions) {
                if (asked < 3) {
                    window.clickNext();
                } else if (!ended) {
                    ended = true;
                    window.clickStop();
                    browser.write("end\n");
                }
            }
        });
        teacher.start(100);
        QSignalSpy finished(&browser, &QProcess::finished);
        QVERIFY(finished.wait(300 * 1000));
        teacher.stop();
        output += QString::fromUtf8(browser.readAllStandardOutput());
        const QString err = QString::fromUtf8(browser.readAllStandardError());
        QVERIFY2(browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0,
                 qPrintable(output + u'\n' + err));

        // The game took the class's majority on each question.
        QCOMPARE(majority.size(), 3);
        QCOMPARE(chosen, majority);
        // Every page showed its place at the end.
        QVERIFY2(output.contains(QStringLiteral("Your place: 1 of 3")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("Your place: 3 of 3")), qPrintable(output));

        // The class's table beside the quiz: the time stands still in this
        // world, so every right vote came at once and scored 1000.
        QCOMPARE(game.phase(), ClassPhase::Over);
        QFile csv(panel.tablePath());
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(panel.tablePath()));
        QCOMPARE(QFileInfo(csv).absolutePath(), QFileInfo(world.path).absolutePath());
        QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBF"
                                           "Name,Right answers,Points\r\n"
                                           "Pupil One,3,3000\r\n"
                                           "Pupil Two,3,3000\r\n"
                                           "Pupil Three,0,0\r\n"));
        // The phone-sized page: 390 x 844 CSS pixels at twice the density.
        QCOMPARE(QImage(screenshot).size(), QSize(780, 1688));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!QFileInfo::exists(kChromium) || !QFileInfo::exists(kDriver)) {
        std::puts("Chromium or its driver is not installed: the browser test is skipped.");
        return 77;
    }
    ClassBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_classbrowser.moc"
