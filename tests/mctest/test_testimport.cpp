// Questions of other programs made into test questions, and tests written
// for a learning platform and read back.
#include "mctest/testfile.h"
#include "mctest/testimport.h"
#include "questions/gameimport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Flattens the report entries to their text, so QCOMPARE can match plain string lists and print
// both sides when they differ.
QStringList leftOutLines(const QList<LeftOut> &leftOut)
{
    QStringList out;
    for (const LeftOut &l : leftOut)
        out << l.text();
    return out;
}

// Builds an expected multiple-choice question. Options fill the slots from index 0 in the order
// given, and correct counts how many leading options are right. That matches the fitting, which
// puts correct options first. Callers pass 2 to 5 options.
TestQuestion choice(const QString &text, const QStringList &options, int correct, bool tell)
{
    TestQuestion q;
    q.text = text;
    q.kind = QuestionKind::MultipleChoice;
    q.optionCount = static_cast<qint16>(options.size());
    for (int k = 0; k < options.size(); ++k)
        q.options[static_cast<size_t>(k)] = options[k];
    q.correctCount = static_cast<qint16>(correct);
    q.tellCandidate = tell;
    return q;
}

// Builds an expected true/false question. Every other field keeps its default, so a fitted
// question equals it only when those defaults survive the import.
TestQuestion trueFalse(const QString &text, bool answer)
{
    TestQuestion q;
    q.text = text;
    q.kind = QuestionKind::TrueFalse;
    q.answerIsTrue = answer;
    return q;
}

// What a test keeps of a question that an export can carry: all but the
// picture.
TestQuestion withoutPicture(TestQuestion q)
{
    // Both picture flags are cleared, so a sample question read from disk can equal what comes
    // back from an export.
    q.hasPicture = false;
    q.fitPicture = false;
    return q;
}

} // namespace

// Each private slot is one Qt test. A slot ending in _data adds the rows that its namesake fetches
// with QFETCH.
class TestImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsThatFitATest()
    {
        const ImportRead read = ReadGift("Capital? {~Lyon =Paris ~Nice}\n\n"
                                         "Primes? {~%-100%4 ~%50%2 ~%-100%9 ~%50%3}\n\n"
                                         "Only this one? {~%100%yes ~%-100%no}\n\n"
                                         "Paris is in France. {T}\n\n"
                                         "{F}\n\n"
                                         "Too many? {=1 ~2 ~3 ~4 ~5 ~6}\n\n"
                                         "Two right ones {=a =b ~c}\n\n"
                                         "Blank option {=a ~}\n");
        // false asks that no characters be replaced. kTestCapacity is large enough that no
        // question is refused for fullness.
        const TestImport fitted = FitForTest(read, false, kTestCapacity);
        QCOMPARE(fitted.questions.size(), 5);
        // Correct options first, in the file's order, then the wrong ones.
        QCOMPARE(fitted.questions[0], choice("Capital?", {"Paris", "Lyon", "Nice"}, 1, true));
        // Several answers: the candidate is not told how many, as on a platform.
        QCOMPARE(fitted.questions[1], choice("Primes?", {"2", "3", "4", "9"}, 2, false));
        // Percentage weights give tellCandidate false even with a single right answer, while "="
        // answers give true even with two, as the last kept question shows.
        QCOMPARE(fitted.questions[2], choice("Only this one?", {"yes", "no"}, 1, false));
        QCOMPARE(fitted.questions[3], trueFalse("Paris is in France.", true));
        QCOMPARE(fitted.questions[4], choice("Two right ones", {"a", "b", "c"}, 2, true));
        QCOMPARE(
            leftOutLines(fitted.report.leftOut),
            (QStringList{"line 9: has no question text", "line 11: has 6 answers; a test question has 2 to 5",
                         "line 15: answer 2 has no text"}));

        // An Aiken question is read and then cut to one option, to check the lower bound of the
        // 2-to-5 rule. The message says "1 answer", in the singular.
        const ImportRead one = ReadAiken("Alone?\nA. yes\nB. no\nANSWER: A\n");
        ImportRead lonely = one;
        lonely.questions[0].options.removeLast();
        QCOMPARE(leftOutLines(FitForTest(lonely, false, kTestCapacity).report.leftOut),
                 QStringList{"line 1: has 1 answer; a test question has 2 to 5"});
        // Both sides leave out an empty answer and keep one of blanks alone,
        // which either editor saves and reads back as it is.
        ImportRead four = ReadGift("Four? {=a ~b ~c ~d}\n");
        // The empty text is left out. A lone no-break space counts as text and is kept. The test
        // and the games fitting must agree on both cases.
        for (const QString &text : {QString(), QStringLiteral("\u00A0")}) {
            four.questions[0].options[1].text = text;
            const QStringList expected =
                text.isEmpty() ? QStringList{"line 1: answer 2 has no text"} : QStringList{};
            QCOMPARE(leftOutLines(FitForTest(four, false, kTestCapacity).report.leftOut), expected);
            QCOMPARE(leftOutLines(FitForGames(four, Category::Easy, false, kMaxQuestions).report.leftOut),
                     expected);
        }
    }

    // What the fitting that the games share refuses or changes, in every
    // format, as a test takes it.
    void sharedFitting_data()
    {
        QTest::addColumn<QString>("name"); // the file's name gives its format
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<TestQuestion>>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("changes");

        QTest::newRow("GIFT with no question text")
            << "quiz.gift"
            << QByteArray("::Title only::{T}\n\n{=a ~b ~c}\n\n::T:: [html]<p> </p>{F}\n\nKept? {T}")
            << QList<TestQuestion>{trueFalse("Kept?", true)}
            << QStringList{"line 1: has no question text", "line 3: has no question text",
                           "line 5: has no question text"}
            << QStringList{};
        // The line numbers are lines of the XML file, where each question element sits on its own
        // line. Both the empty text and the paragraph holding only &nbsp; are refused.
        QTest::newRow("Moodle XML with no question text")
            << "quiz.xml"
            << QByteArray(
                   "<quiz>\n"
                   "<question type=\"truefalse\"><questiontext format=\"html\"><text></text></questiontext>"
                   "<answer fraction=\"100\"><text>true</text></answer></question>\n"
                   "<question type=\"multichoice\"><questiontext format=\"html\">"
                   "<text><![CDATA[<p>&nbsp;</p>]]></text></questiontext>"
                   "<answer fraction=\"100\"><text>a</text></answer>"
                   "<answer fraction=\"0\"><text>b</text></answer></question>\n"
                   "</quiz>")
            << QList<TestQuestion>{}
            << QStringList{"line 2: has no question text", "line 3: has no question text"} << QStringList{};
        QTest::newRow("options that repeat")
            << "quiz.txt"
            << QByteArray("Pick one\nA. .\nB. .\nC. .\nD. .\nANSWER: A\n\nFine?\nA. yes\nB. no\nANSWER: A\n")
            << QList<TestQuestion>{choice("Fine?", {"yes", "no"}, 1, true)}
            << QStringList{"line 1: the answer \".\" is given more than once"} << QStringList{};
        // Each answer block becomes five underscores inside the sentence, and the text after the
        // block is kept. Feedback after "####" is dropped.
        QTest::newRow("missing-word questions")
            << "quiz.gift"
            << QByteArray("The Sun rises in the {=east ~west}.\n\nGrass is {TRUE####It is.} (see page 4)")
            << QList<TestQuestion>{choice("The Sun rises in the _____.", {"east", "west"}, 1, true),
                                   trueFalse("Grass is _____ (see page 4)", true)}
            << QStringList{} << QStringList{};
        // The quoted CSV field holds a CRLF, and it is joined with a space. This is reported among
        // the replacements, not the left-out lines. In both rows the first option is the correct
        // one.
        QTest::newRow("lines joined and said so")
            << "quiz.csv" << QByteArray("\"Two\r\nlines\",a,b,c,d\nOne line,a,b,c,d\n")
            << QList<TestQuestion>{choice("Two lines", {"a", "b", "c", "d"}, 1, true),
                                   choice("One line", {"a", "b", "c", "d"}, 1, true)}
            << QStringList{} << QStringList{"line 1: its lines were joined onto one line"};
    }

    // The bytes are written to a temporary file because ReadImportFile picks the format from the
    // file's extension.
    void sharedFitting()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QList<TestQuestion>, questions);
        QFETCH(QStringList, leftOut);
        QFETCH(QStringList, changes);
        QTemporaryDir dir;
        QFile out(dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const ImportRead read = ReadImportFile(out.fileName());
        QVERIFY(read.ok);
        const TestImport fitted = FitForTest(read, false, kTestCapacity);
        QCOMPARE(fitted.questions, questions);
        QCOMPARE(leftOutLines(fitted.report.leftOut), leftOut);
        QCOMPARE(fitted.report.replacements, changes);
    }

    void testCapacityAndReplacing()
    {
        QString gift;
        for (int i = 1; i <= 4; ++i)
            gift += QStringLiteral("Wroc\u0142aw %1? {T}\n\n").arg(i);
        const ImportRead read = ReadGift(gift.toUtf8());
        const TestImport kept = FitForTest(read, false, 2);
        QCOMPARE(kept.questions.size(), 0);
        // Only the start of the message is fixed here. QVERIFY2 prints the whole actual text if
        // the check fails.
        QVERIFY2(kept.report.leftOut.first().text().startsWith(
                     QStringLiteral("line 1: the question holds the character \"\u0142\" (U+0142")),
                 qPrintable(kept.report.leftOut.first().text()));
        const TestImport replaced = FitForTest(read, true, 2);
        QCOMPARE(replaced.questions.size(), 2);
        QCOMPARE(replaced.questions[0].text, QStringLiteral("Wroclaw 1?"));
        QCOMPARE(replaced.report.replacements,
                 (QStringList{"line 1: \"\u0142\" became \"l\"", "line 3: \"\u0142\" became \"l\""}));
        QCOMPARE(leftOutLines(replaced.report.leftOut),
                 (QStringList{"line 5: the test is full: it holds 100 questions at most",
                              "line 7: the test is full: it holds 100 questions at most"}));
    }

    // Every sample test, and a test of every kind of question, written as
    // GIFT and as Moodle XML and read back gives the same questions.
    void roundTrip_data()
    {
        // The sample .pdt files are listed in name order, and at least two are required. Pictures
        // are removed because neither export format carries them.
        QTest::addColumn<QList<TestQuestion>>("questions");
        QTest::addColumn<QString>("name");
        const QDir samples(QStringLiteral(PONDERA_SAMPLES_DIR));
        const QStringList files = samples.entryList({QStringLiteral("*.pdt")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 2);
        for (const QString &file : files) {
            const TestReadResult read = ReadTestFile(samples.filePath(file), TestReader::Editor);
            QVERIFY(read.ok);
            QList<TestQuestion> questions;
            for (const TestQuestion &q : read.test.questions)
                questions << withoutPicture(q);
            QTest::newRow(qPrintable(file)) << questions << read.test.name;
        }
        // Covers told and untold counts, all options right, blanks inside the text, and leading
        // and trailing spaces. It also covers GIFT's special characters, HTML-like text, non-Latin
        // characters, and an option that is only a no-break space. The test name holds a slash and
        // a comma.
        QTest::newRow("every kind, awkward texts")
            << QList<TestQuestion>{choice("One of two", {"a", "b"}, 1, true),
                                   choice("One, not told", {"a", "b", "c"}, 1, false),
                                   choice("Three of five, told", {"a", "b", "c", "d", "e"}, 3, true),
                                   choice("All right", {"x", "y"}, 2, false),
                                   trueFalse("The Sun rises in the _____ every day.", true),
                                   choice("It is {_____} _____", {"x", "y"}, 1, true),
                                   trueFalse("  blanks  around ", false),
                                   choice("{=braces~} #hash :colon \\ <b>bold</b> &amp; \"quotes\"",
                                          {"%50% weight", "[html] tag", "// slashes", " lead", "tab\there"},
                                          2, true),
                                   choice("\u20AC\u0153\u00E9\u00FF\u2122", {"\u00A0", "-"}, 1, true)}
            << QStringLiteral("Awk/ward, name");
    }

    // The questions are turned into the export form once. Each format is then written and read
    // back: GIFT carries the test name and Moodle XML does not. Neither reading nor fitting may
    // leave anything out. Questions are compared one by one, so a failure names the index.
    void roundTrip()
    {
        QFETCH(QList<TestQuestion>, questions);
        QFETCH(QString, name);
        const QList<ImportedQuestion> out = TestQuestionsForExport(questions, name);
        for (const bool gift : {true, false}) {
            const ImportRead read =
                gift ? ReadGift(WriteGift(out, name)) : ReadMoodleXml(WriteMoodleXml(out));
            QVERIFY(read.ok);
            QCOMPARE(leftOutLines(read.leftOut), QStringList{});
            const TestImport back = FitForTest(read, false, kTestCapacity);
            QCOMPARE(leftOutLines(back.report.leftOut), QStringList{});
            QCOMPARE(back.questions.size(), questions.size());
            for (int k = 0; k < questions.size(); ++k)
                QCOMPARE(back.questions[k], questions[k]);
        }
    }
};

// The test needs no GUI application. The .moc include is required because Q_OBJECT is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestImportTest)
#include "test_testimport.moc"
