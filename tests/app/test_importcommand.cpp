// `pondera --import SOURCE OUT` and `pondera --export FORMAT FILE`, run as
// the built program with no display at all.
#include "mctest/testfile.h"
#include "questions/questionbank.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The built program's path, from a folder fixed at build time; Windows needs the .exe suffix.
QString ponderaProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral(PONDERA_APP_DIR "/pondera.exe");
#else
    return QStringLiteral(PONDERA_APP_DIR "/pondera");
#endif
}

// Question files in formats other than the program's own, from a folder fixed at build time.
QString fixture(const char *name)
{
    return QDir(QStringLiteral(PONDERA_IMPORT_FIXTURES)).filePath(QString::fromLatin1(name));
}

// Sample files shipped with the program; names are taken as UTF-8, so names with accents resolve.
QString sample(const char *name)
{
    return QDir(QStringLiteral(PONDERA_SAMPLES_DIR)).filePath(QString::fromUtf8(name));
}

struct Run
{
    // Stays -1 when the program did not finish in time or did not exit normally, so such a run
    // fails every exit code check.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Standard output split into lines with empty ones dropped, so a trailing newline adds no
    // line.
    QStringList lines() const { return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts); }
};

// Runs the built program with the given arguments and waits at most 60 seconds for it.
Run pondera(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables removed the commands must work without any display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(ponderaProgram(), arguments);
    Run run;
    // On time-out the Run comes back with nothing read and the exit code still -1.
    if (!process.waitForFinished(60000))
        return run;
    // A crash counts as -1, not as whatever exit code the process left.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// QVERIFY here returns from this helper only; a failed open is still recorded as a failure, but
// the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The ending of each message for a question type that is neither multiple-choice nor true/false.
const QString kNotChoice = QStringLiteral("; Pondera asks multiple-choice and true/false questions only");

#ifdef PONDERA_HAVE_ICU
// With ICU the program names a character by its Unicode name; without it, only by its code point.
const QString minusSign = QStringLiteral("U+2212 MINUS SIGN");
const QString nWithAcute = QStringLiteral("U+0144 LATIN SMALL LETTER N WITH ACUTE");
#else
const QString minusSign = QStringLiteral("U+2212");
const QString nWithAcute = QStringLiteral("U+0144");
#endif

// n questions of one correct and three wrong answers, as GIFT, under the
// category given (none when empty).
QByteArray giftQuestions(int n, const QString &category, const QString &name)
{
    // Builds GIFT text: an optional category header, then n blank-line-separated questions
    // numbered from 1, each with the first answer marked correct; n 2 and name Q give Q 1? and Q
    // 2?.
    QString out;
    if (!category.isEmpty())
        out += QStringLiteral("$CATEGORY: %1\n\n").arg(category);
    for (int k = 1; k <= n; ++k)
        out += QStringLiteral("%1 %2? {=a ~b ~c ~d}\n\n").arg(name).arg(k);
    return out.toUtf8();
}

QByteArray utf16WithMark(const QString &text)
{
    // UTF-16 little-endian with a byte order mark, so the import has to tell the encoding from the
    // mark.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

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
        // Written, but with a question at two levels only: no game can play it.
        QCOMPARE(run.exitCode, 1);
        // A run ending in 1 still writes the file and reports only on standard output.
        QCOMPARE(run.err, QByteArray());
        // Lines follow the source's order, and their numbers count lines of the fixture, not
        // questions. Two of nine questions fit: 2 imported against 7 refusal lines. Easy 1, Medium
        // 0 and Difficult 1 leave 4, 5 and 4 short of the 5 a full game needs.
        QCOMPARE(
            run.lines(),
            (QStringList{
                "line 11: has 2 correct answers; a game question needs 1",
                "line 13: a true/false question; a game question has one correct answer and three "
                "wrong ones",
                "line 17: the question holds the character \"\u2212\" (" + minusSign +
                    "), which a Pondera file cannot store",
                "line 19: a short-answer question" + kNotChoice, "line 21: a matching question" + kNotChoice,
                "line 23: an essay question" + kNotChoice, "line 25: a numerical question" + kNotChoice,
                "Feedback in the file was not taken in.", "2 imported, 7 left out",
                "The games cannot play this quiz: it has no Medium questions, and every level needs at least "
                "1 (Easy 1, Medium 0, Difficult 1).",
                "For a full game every level needs 5 questions: Easy needs 4 more, Medium needs 5 more, "
                "Difficult needs 4 more."}));
        // Reading the written file back checks the two kept questions, their answers in stored
        // order and the level each was given.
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
        // A second import onto the same OUT must refuse with 2 and leave the file byte for byte as
        // it was.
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
        // OUT ends in .pdt here, and the result is read back as a test.
        const Run run = pondera({QStringLiteral("--import"), fixture("birds.xml"), out});
        QCOMPARE(run.exitCode, 0);
        // A test keeps a question with two correct options and a true/false one; only the
        // short-answer question is left out.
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
        // Without --closest-letters, an answer holding a character the file cannot store drops its
        // whole question.
        const Run kept = pondera({QStringLiteral("--import"), fixture("capitals.txt"), plain});
        QCOMPARE(kept.exitCode, 0);
        QCOMPARE(kept.lines(),
                 (QStringList{"line 8: the answer \"Gda\u0144sk\" holds the character \"\u0144\" (" +
                                  nWithAcute + "), which a Pondera file cannot store",
                              "line 15: the question has only one option",
                              "line 19: the answer letter E is not one of the question's options",
                              "2 imported, 3 left out"}));
        const QString replaced = dir.filePath(QStringLiteral("b.pdt"));
        // With --closest-letters the characters are replaced and the question kept, so 3 are
        // imported against 2, and the replacement line follows the other refusals.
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
        // The kept answers show the replacements, while a character the file can store stays as it
        // is.
        QCOMPARE(read.test.questions[1].options[2], QStringLiteral("Gdansk"));
        QCOMPARE(read.test.questions[1].options[3], QStringLiteral("L\u00F3dz"));
    }

    // 1 when not one question comes in (and nothing is written) or the quiz
    // written cannot be played; 2 when the source cannot be read, is no text
    // or of no known format, or OUT cannot be: then only the error is said.
    void exitCodes_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // a line on standard output (0, 1), or in the error (2)
        QTest::addColumn<bool>("written");
        // Only a question of an unsupported type: nothing imported, exit 1, no file.
        QTest::newRow("none fits") << "essay.gift" << QByteArray("Write an essay. {}\n") << "out.pdg" << 1
                                   << "0 imported, 1 left out" << false;
        QTest::newRow("an empty file")
            << "empty.gift" << QByteArray() << "out.pdt" << 1 << "the file holds no questions" << false;
        // An empty source name makes the run point at a path that is never written.
        QTest::newRow("missing") << "" << QByteArray() << "out.pdg" << 2 << "there is no such file" << false;
        QTest::newRow("a letter") << "letter.txt" << QByteArray("Dear class,\n") << "out.pdt" << 2
                                  << "not a file of questions Pondera knows" << false;
        QTest::newRow("a document") << "notes.docx" << QByteArray("Q? {=a ~b}") << "out.pdt" << 2
                                    << "not a file of questions Pondera knows" << false;
        QTest::newRow("not XML") << "quiz.xml" << QByteArray("<html></html>") << "out.pdt" << 2
                                 << "not Moodle XML" << false;
        // Bytes that are not text under a .csv name must be refused by their content, whatever the
        // extension says.
        QTest::newRow("a picture named .csv")
            << "photo.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02", 26)
            << "out.pdg" << 2 << "is not a text file" << false;
        QTest::newRow("OUT of another kind")
            << "q.gift" << QByteArray("Q? {T}") << "out.txt" << 2 << "must end in .pdg" << false;
        // A folder that does not exist is refused before anything is written, and the message
        // names the folder.
        QTest::newRow("OUT in a folder that does not exist")
            << "q.gift" << QByteArray("Q? {T}") << "no such folder/out.pdt" << 2
            << "cannot be written: the folder " << false;
        // Tab-separated UTF-16 with accented text imports in full: exit 0 and the file written.
        QTest::newRow("a spreadsheet saved as Unicode text")
            << "sheet.csv"
            << utf16WithMark(QStringLiteral("Question\tCorrect answer\tWrong 1\tWrong 2\tWrong 3\r\n"
                                            "Cr\u00E8me ?\toui\tnon\tpeut-\u00EAtre\tjamais\r\n"
                                            "Caf\u00E9 ?\toui\tnon\tjamais\ttoujours\r\n"))
            << "out.pdt" << 0 << "2 imported, 0 left out" << true;
        // Eight questions without a category all become Easy, so the file is written but the run
        // ends in 1; the full-game line names only the two empty levels.
        QTest::newRow("a quiz the games cannot play is kept")
            << "eight.gift" << giftQuestions(8, QString(), QStringLiteral("Q")) << "out.pdg" << 1
            << "For a full game every level needs 5 questions: Medium needs 5 more, Difficult needs 5 more."
            << true;
    }

    void exitCodes()
    {
        QFETCH(QString, sourceName);
        QFETCH(QByteArray, content);
        QFETCH(QString, outName);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(bool, written);
        QTemporaryDir dir;
        // A missing source is a path in the temporary folder that is never written.
        const QString source =
            dir.filePath(sourceName.isEmpty() ? QStringLiteral("missing.gift") : sourceName);
        if (!sourceName.isEmpty())
            writeFile(source, content);
        const QString out = dir.filePath(outName);
        const Run run = pondera({QStringLiteral("--import"), source, out});
        QCOMPARE(run.exitCode, exitCode);
        // For 2, standard output must be empty and the message is looked for in the error;
        // otherwise the error must be empty, and one output line must equal said exactly, since
        // QStringList::contains matches whole entries.
        if (exitCode == 2) {
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
        } else {
            QCOMPARE(run.err, QByteArray());
            QVERIFY2(run.lines().contains(said), run.out.constData());
        }
        // Whether OUT exists afterwards shows whether anything was written.
        QCOMPARE(QFileInfo::exists(out), written);
    }

    // The level of the questions whose file gives none is the one asked
    // for, Easy when none is; the command says what a game still lacks.
    void levelForQuestionsWithoutOne()
    {
        QTemporaryDir dir;
        // Five questions each under an Easy and a Medium category, and five under a category that
        // names no level.
        QByteArray gift = giftQuestions(5, QStringLiteral("$course$/Quiz/Easy"), QStringLiteral("Easy"));
        gift += giftQuestions(5, QStringLiteral("$course$/Quiz/Medium"), QStringLiteral("Medium"));
        gift += giftQuestions(5, QStringLiteral("$course$/Quiz"), QStringLiteral("Unsaid"));
        const QString source = dir.filePath(QStringLiteral("quiz.gift"));
        writeFile(source, gift);

        const QString playable = dir.filePath(QStringLiteral("playable.pdg"));
        // --level Difficult gives the five unlevelled questions their level, so each level has 5
        // and the quiz plays.
        const Run run = pondera({QStringLiteral("--import"), source, playable, QStringLiteral("--level"),
                                 QStringLiteral("Difficult")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines(), QStringList{QStringLiteral("15 imported, 0 left out")});
        QuestionBank bank;
        QCOMPARE(OpenQuestionBank(bank, playable).status, OpenStatus::Ok);
        QCOMPARE(bank.categoryCounts, (std::array<qint16, 3>{5, 5, 5}));

        const QString easy = dir.filePath(QStringLiteral("easy.pdg"));
        // Without --level the five become Easy, giving Easy 10 and Difficult 0: the file is
        // written, the run ends in 1, and the file opens as Invalid.
        const Run byDefault = pondera({QStringLiteral("--import"), source, easy});
        QCOMPARE(byDefault.exitCode, 1);
        QCOMPARE(
            byDefault.lines().mid(1),
            (QStringList{"The games cannot play this quiz: it has no Difficult questions, and every level "
                         "needs at least 1 (Easy 10, Medium 5, Difficult 0).",
                         "For a full game every level needs 5 questions: Difficult needs 5 more."}));
        QCOMPARE(OpenQuestionBank(bank, easy).status, OpenStatus::Invalid);

        // Difficult was taken above, but hard is refused with 2 before any file is written.
        const Run wrong = pondera({QStringLiteral("--import"), source, dir.filePath(QStringLiteral("x.pdg")),
                                   QStringLiteral("--level"), QStringLiteral("hard")});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains("--level takes easy, medium or difficult"), wrong.err.constData());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x.pdg"))));
    }

    // What --export writes, --import takes back as it was.
    void exportThenImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        // format is the --export argument, and extension is the name the output is saved under for
        // import; the last row spells the format differently and still expects .xml.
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
        // --export prints the converted file on standard output, and the test saves it with the
        // usual extension for that format.
        const Run exported = pondera({QStringLiteral("--export"), format, file});
        QCOMPARE(exported.exitCode, 0);
        QVERIFY(!exported.out.isEmpty());
        const QString written = dir.filePath(QStringLiteral("exported.") + extension);
        writeFile(written, exported.out);
        // The source's extension decides both OUT's extension and how the result is read back.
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
                // The comparison leaves out hasPicture and fitPicture by clearing them on the
                // original's copy.
                q.hasPicture = q.fitPicture = false;
                QCOMPARE(*after.test.question(k), q);
            }
        } else {
            const QuestionListRead before = ReadQuestionList(file, kMaxQuestions, editorFileFont());
            const QuestionListRead after = ReadQuestionList(back, kMaxQuestions, editorFileFont());
            // A game file round trip must report no refusals and give back equal questions in the
            // same order.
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
        // An absolute path that does not exist.
        QTest::newRow("missing file")
            << QStringList{"--export", "gift", "/no/such/quiz.pdg"} << "cannot read the game question file";
    }

    void exportRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = pondera(arguments);
        // Every refusal ends in 2 with nothing on standard output.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    }
};

// A main with no GUI: the tests only launch the program and read files.
QTEST_GUILESS_MAIN(ImportCommandTest)
#include "test_importcommand.moc"
