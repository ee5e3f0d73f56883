// `pondera --import SOURCE OUT` and `pondera --export FORMAT FILE`, run as
// the built program with no display at all.
#include "mctest/testfile.h"
#include "questions/questionbank.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString ponderaProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral(PONDERA_APP_DIR "/pondera.exe");
#else
    return QStringLiteral(PONDERA_APP_DIR "/pondera");
#endif
}

QString fixture(const char *name)
{
    return QDir(QStringLiteral(PONDERA_IMPORT_FIXTURES)).filePath(QString::fromLatin1(name));
}

QString sample(const char *name)
{
    return QDir(QStringLiteral(PONDERA_SAMPLES_DIR)).filePath(QString::fromUtf8(name));
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QStringList lines() const { return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts); }
};

Run pondera(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(ponderaProgram(), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString kNotChoice = QStringLiteral("; Pondera asks multiple-choice and true/false questions only");

} // namespace

class ImportCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importIntoAGameFile()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("maths.pdg"));
        const Run run = pondera({QStringLiteral("--import"), fixture("maths.gift"), out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(
            run.lines(),
            (QStringList{
                "line 11: has 2 correct answers; a game question needs 1",
                "line 13: a true/false question; a game question has one correct answer and three "
                "wrong ones",
                "line 17: the question holds the character \"\u2212\", which a Pondera file cannot "
                "store",
                "line 19: a short-answer question" + kNotChoice, "line 21: a matching question" + kNotChoice,
                "line 23: an essay question" + kNotChoice, "line 25: a numerical question" + kNotChoice,
                "Feedback in the file was not taken in.", "2 imported, 7 left out"}));
        const QuestionListRead read = ReadQuestionList(out, kMaxQuestions, editorFileFont());
        QCOMPARE(read.status, ListReadStatus::Ok);
        QCOMPARE(read.questions,
                 (QList<GameQuestion>{{"What is 7 + 5?", {"12", "11", "13", "75"}, Category::Easy},
                                      {"Which is bigger: {1/2} or {1/3}?",
                                       {"1/2", "1/3", "they are the same", "it depends"},
                                       Category::Difficult}}));

        // An OUT that exists is never overwritten.
        const QByteArray before = [&] {
            QFile f(out);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const Run again = pondera({QStringLiteral("--import"), fixture("capitals.txt"), out});
        QCOMPARE(again.exitCode, 2);
        QVERIFY2(again.err.contains("exists already"), again.err.constData());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void importIntoATest()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("Birds.pdt"));
        const Run run = pondera({QStringLiteral("--import"), fixture("birds.xml"), out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines(),
                 (QStringList{"line 30: a short-answer question" + kNotChoice,
                              "Feedback in the file was not taken in.", "3 imported, 1 left out"}));
        const TestReadResult read = ReadTestFile(out, TestReader::Editor);
        QVERIFY(read.ok);
        QCOMPARE(read.test.questionCount(), 3);
        QCOMPARE(read.test.questions[0].text, QStringLiteral("What colour is a robin's breast?"));
        QCOMPARE(read.test.questions[1].correctOptions(), (QStringList{"Penguin", "Ostrich"}));
        QVERIFY(read.test.questions[2].isTrueFalse());
    }

    void closestLettersOnRequest()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("a.pdt"));
        const Run kept = pondera({QStringLiteral("--import"), fixture("capitals.txt"), plain});
        QCOMPARE(kept.exitCode, 0);
        QCOMPARE(
            kept.lines(),
            (QStringList{"line 8: the answer \"Gda\u0144sk\" holds the character \"\u0144\", which a Pondera "
                         "file cannot store",
                         "line 15: the question has only one option",
                         "line 19: the answer letter E is not one of the question's options",
                         "2 imported, 3 left out"}));
        const QString replaced = dir.filePath(QStringLiteral("b.pdt"));
        const Run run = pondera({QStringLiteral("--import"), fixture("capitals.txt"), replaced,
                                 QStringLiteral("--closest-letters")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(
            run.lines(),
            (QStringList{"line 15: the question has only one option",
                         "line 19: the answer letter E is not one of the question's options",
                         "line 8: \"\u0144\" became \"n\", \"\u0141\" became \"L\", \"\u017A\" became \"z\"",
                         "3 imported, 2 left out"}));
        const TestReadResult read = ReadTestFile(replaced, TestReader::Editor);
        QCOMPARE(read.test.questions[1].options[2], QStringLiteral("Gdansk"));
        QCOMPARE(read.test.questions[1].options[3], QStringLiteral("L\u00F3dz"));
    }

    // 1 when not one question comes in (and nothing is written); 2 when the
    // source cannot be read or is of no known format, or OUT is no Pondera
    // file.
    void exitCodes_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // on standard output (1) or error (2)
        QTest::newRow("none fits") << "essay.gift" << QByteArray("Write an essay. {}\n") << "out.pdg" << 1
                                   << "0 imported, 1 left out";
        QTest::newRow("missing") << "" << QByteArray() << "out.pdg" << 2 << "there is no such file";
        QTest::newRow("a letter") << "letter.txt" << QByteArray("Dear class,\n") << "out.pdt" << 2
                                  << "not a file of questions Pondera knows";
        QTest::newRow("a document") << "notes.docx" << QByteArray("Q? {=a ~b}") << "out.pdt" << 2
                                    << "not a file of questions Pondera knows";
        QTest::newRow("not XML") << "quiz.xml" << QByteArray("<html></html>") << "out.pdt" << 2
                                 << "not Moodle XML";
        QTest::newRow("OUT of another kind")
            << "q.gift" << QByteArray("Q? {T}") << "out.txt" << 2 << "must end in .pdg";
    }

    void exitCodes()
    {
        QFETCH(QString, sourceName);
        QFETCH(QByteArray, content);
        QFETCH(QString, outName);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString source =
            dir.filePath(sourceName.isEmpty() ? QStringLiteral("missing.gift") : sourceName);
        if (!sourceName.isEmpty())
            writeFile(source, content);
        const QString out = dir.filePath(outName);
        const Run run = pondera({QStringLiteral("--import"), source, out});
        QCOMPARE(run.exitCode, exitCode);
        const QString text = QString::fromUtf8(exitCode == 1 ? run.out : run.err);
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY(!QFileInfo::exists(out));
    }

    // What --export writes, --import takes back as it was.
    void exportThenImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("quiz as GIFT") << sample("Football.pdg") << "gift"
                                      << "gift";
        QTest::newRow("quiz as Moodle XML") << sample("General Knowledge.pdg") << "xml"
                                            << "xml";
        QTest::newRow("quiz as CSV") << sample("French 1.pdg") << "csv"
                                     << "csv";
        QTest::newRow("test as GIFT") << sample("Question Types.pdt") << "gift"
                                      << "gift";
        QTest::newRow("test as Moodle XML") << sample("The Solar System.pdt") << "moodle"
                                            << "xml";
    }

    void exportThenImport()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const Run exported = pondera({QStringLiteral("--export"), format, file});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY(!exported.out.isEmpty());
        const QString written = dir.filePath(QStringLiteral("exported.") + extension);
        writeFile(written, exported.out);
        const bool test = file.endsWith(QStringLiteral(".pdt"));
        const QString back = dir.filePath(test ? QStringLiteral("back.pdt") : QStringLiteral("back.pdg"));
        const Run imported = pondera({QStringLiteral("--import"), written, back});
        QCOMPARE(imported.exitCode, 0);
        if (test) {
            const TestReadResult before = ReadTestFile(file, TestReader::Editor);
            const TestReadResult after = ReadTestFile(back, TestReader::Editor);
            QCOMPARE(imported.lines().last(),
                     QStringLiteral("%1 imported, 0 left out").arg(before.test.questionCount()));
            QCOMPARE(after.test.questionCount(), before.test.questionCount());
            for (int k = 1; k <= before.test.questionCount(); ++k) {
                TestQuestion q = *before.test.question(k);
                q.hasPicture = q.fitPicture = false;
                QCOMPARE(*after.test.question(k), q);
            }
        } else {
            const QuestionListRead before = ReadQuestionList(file, kMaxQuestions, editorFileFont());
            const QuestionListRead after = ReadQuestionList(back, kMaxQuestions, editorFileFont());
            QCOMPARE(imported.lines(),
                     QStringList{QStringLiteral("%1 imported, 0 left out").arg(before.questions.size())});
            QCOMPARE(after.questions, before.questions);
        }
    }

    void exportRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("CSV of a test") << QStringList{"--export", "csv", sample("Question Types.pdt")}
                                       << "CSV is written for game question files only";
        QTest::newRow("unknown format") << QStringList{"--export", "docx", sample("Football.pdg")}
                                        << "--export writes gift, xml (Moodle XML) or csv";
        QTest::newRow("missing file")
            << QStringList{"--export", "gift", "/no/such/quiz.pdg"} << "cannot read the game question file";
    }

    void exportRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = pondera(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(ImportCommandTest)
#include "test_importcommand.moc"
