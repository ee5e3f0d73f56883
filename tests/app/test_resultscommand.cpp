// `pondera --results TEST.pdt`: the class's results as CSV on standard
// output, without a display, after attempts at the sample tests.
#include "mctest/testattempt.h"
#include "mctest/testfile.h"
#include "questions/seams.h"
#include "support/testseams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program under test sits in the application build folder, with the executable suffix only on
// Windows.
QString ponderaProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral(PONDERA_APP_DIR "/pondera.exe");
#else
    return QStringLiteral(PONDERA_APP_DIR "/pondera");
#endif
}

struct Run
{
    // Stays -1 when the program times out or does not exit normally, so neither case can pass a
    // comparison with 0.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs pondera with no display at all.
Run pondera(const QStringList &arguments)
{
    QProcess process;
    // Starts from this process's environment and drops every variable that names a display or a Qt
    // platform, so the child has no display to use.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(ponderaProgram(), arguments);
    Run run;
    // On a 60 s timeout the Run keeps exitCode -1 and empty output.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// How a candidate answers one question of the attempt.
enum class Answer { None, Right, Wrong, Everything };

// Sits the test at path as the runner does and ends the attempt at `when`.
void sit(const QString &path, const QString &name, const QList<Answer> &answers, const QDateTime &when)
{
    // Fixed values make each attempt's random choices the same on every run.
    ScriptedRandom random({0.3, 0.7, 0.1, 0.9, 0.5});
    TestAttempt attempt;
    attempt.LoadTest(path, random, DisplayFont{});
    QVERIFY(attempt.isLoaded());
    attempt.StartAttempt(name);
    for (int k = 1; k <= attempt.questionCount(); ++k) {
        attempt.GoTo(k);
        // A list shorter than the test leaves the rest unanswered: {W, N, R} on six questions
        // leaves 2, 4, 5 and 6 blank.
        const Answer a = k <= answers.size() ? answers[k - 1] : Answer::None;
        const QuestionState &s = *attempt.state(k);
        const TestQuestion &q = *attempt.test.question(k);
        // A true/false question has two positions; others have one per option.
        const int positions = q.isTrueFalse() ? 2 : q.optionCount;
        const bool several = panelFor(q) == AnswerPanel::SeveralAnswers;
        for (int p = 0; p < positions; ++p) {
            const bool correct = s.correctAt[static_cast<size_t>(p)];
            // Everything picks every position, Right only the correct ones, and Wrong only the
            // incorrect ones.
            const bool pick = a == Answer::Everything || (a == Answer::Right && correct) ||
                              (a == Answer::Wrong && !correct);
            if (!pick)
                continue;
            if (several)
                attempt.setSelected(p, true);
            else
                attempt.choose(p);
            // With a single-answer panel a wrong answer stops at the first incorrect position, so
            // only one choice is made.
            if (a == Answer::Wrong && !several)
                break;
        }
    }
    // The fixed clock stamps the attempt with `when`, which later appears as its Date and Time.
    const AttemptEnd end =
        attempt.EndAttempt(FixedClock(when), QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(end.results);
    QCOMPARE(end.results->status, ResultsStatus::Ok);
}

bool copySample(const QString &name, const QString &folder)
{
    return QFile::copy(QStringLiteral(PONDERA_SAMPLES_DIR "/") + name, QDir(folder).filePath(name));
}

} // namespace

class ResultsCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsTheClassAsCsv()
    {
        QTemporaryDir dir;
        QVERIFY(copySample(QStringLiteral("Question Types.pdt"), dir.path()));
        QVERIFY(copySample(QStringLiteral("The Solar System.pdt"), dir.path()));
        const QString test = dir.filePath(QStringLiteral("Question Types.pdt"));
        const auto R = Answer::Right;
        const auto W = Answer::Wrong;
        const auto N = Answer::None;
        const QDate day(2025, 11, 20);
        sit(test, QStringLiteral("Pupil One"), {R, R, R, R, R, R}, QDateTime(day, QTime(14, 5, 9)));
        sit(test, QStringLiteral("Zoë Brontë"), {W, N, R}, QDateTime(day.addDays(1), QTime(9, 0, 0)));
        sit(test, QStringLiteral("Smith, Jo"), {R, R, R, Answer::Everything, R, R},
            QDateTime(day, QTime(14, 20, 0)));
        // A second attempt by the same name with no answers: score 0 and all six unanswered.
        sit(test, QStringLiteral("Pupil One"), {}, QDateTime(day, QTime(14, 10, 0)));
        // An attempt at the other sample, which must not appear in this test's results.
        sit(dir.filePath(QStringLiteral("The Solar System.pdt")), QStringLiteral("Ann"), {R},
            QDateTime(day, QTime(15, 0, 0)));

        const Run run = pondera({QStringLiteral("--results"), test});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Rows go by candidate name, and the same name's latest attempt first (14:10 before
        // 14:05:09). Selecting every option of question 4 loses it: 7 of 9, 7/9 = 77.8%, Wrong 4.
        // A name holding a comma is quoted, and non-ASCII names stay UTF-8 after the byte-order
        // mark.
        QCOMPARE(run.out, QByteArray("\xEF\xBB\xBF"
                                     "Candidate,Date,Time,Score,Maximum,Percent,Wrong,Unanswered\r\n"
                                     "Pupil One,20/11/2025,14:10:00,0,9,0.0,,1 2 3 4 5 6\r\n"
                                     "Pupil One,20/11/2025,14:05:09,9,9,100.0,,\r\n"
                                     "\"Smith, Jo\",20/11/2025,14:20:00,7,9,77.8,4,\r\n"
                                     "Zo\xC3\xAB Bront\xC3\xAB,21/11/2025,09:00:00,3,9,33.3,1,2 4 5 6\r\n"));

        // The other sample has its one candidate.
        const Run solar =
            pondera({QStringLiteral("--results"), dir.filePath(QStringLiteral("The Solar System.pdt"))});
        QCOMPARE(solar.exitCode, 0);
        QVERIFY(solar.out.contains("\r\nAnn,20/11/2025,15:00:00,1,"));
        // Two line ends: the header and Ann's single row.
        QCOMPARE(solar.out.count("\r\n"), 2);
    }

    // Output that cannot be written is an error, not a success with a short
    // or empty file.
    void aFullDiskIsAnError()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full to write to on this system");
        QTemporaryDir dir;
        QVERIFY(copySample(QStringLiteral("Question Types.pdt"), dir.path()));
        const QString test = dir.filePath(QStringLiteral("Question Types.pdt"));
        QProcess process;
        // Every write to /dev/full fails, so the program's output cannot be written.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(ponderaProgram(), {QStringLiteral("--results"), test});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // The failure is reported on standard error with exit status 1.
        QCOMPARE(process.readAllStandardError(), QByteArray("pondera: the output could not be written\n"));
    }

    void refusesWhatIsNoTest_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        // The length is given because the text starts with a zero byte; all 26 bytes are written.
        QTest::newRow("not a test") << QByteArray("\x00\x01 garbage that is no test", 26);
    }

    void refusesWhatIsNoTest()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Maths.pdt"));
        // Empty bytes mean no file is written at all.
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const Run run = pondera({QStringLiteral("--results"), path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        // The message names the path; anything after it is not checked.
        QVERIFY2(run.err.startsWith("pondera: cannot read the test " + path.toUtf8()), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(ResultsCommandTest)
#include "test_resultscommand.moc"
