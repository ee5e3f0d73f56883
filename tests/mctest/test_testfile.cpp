// The test file: its layout line by line, reading with the editor's and the
// runner's defaults, writing with the pictures carried over, appending,
// reading a game question file as a test, and bad input of every kind.
#include "app/checkcommand.h"
#include "mctest/testfile.h"
#include "mctestfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

class TestFileTest : public QObject
{
    Q_OBJECT

private:
    // Scratch folder shared by every slot that does not make its own. It lives for the whole test
    // case, so a file written by one data row, such as "Refused.pdt", is still there for the next
    // row.
    QTemporaryDir m_dir;
    // Builds the full path of name inside the shared scratch folder; nothing is created on disk.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The two-question test used as the file layout's example.
    static TestFile exampleTest()
    {
        // After the question list come, in order, the marking scheme, the save-performance flag
        // and the immediate-feedback flag, as the header lines written for them show. The choice
        // question has four options, two correct, the candidate not told, and a fitted picture.
        TestFile t = testOf(
            {trueFalse(QStringLiteral("Paris is the capital of France."), true),
             choice(QStringLiteral("Which of these are prime?"),
                    {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("15")}, 2,
                    false, true, true)},
            MarkingScheme::MarkEachCorrect, true, true);
        return t;
    }

    static QByteArray exampleBytes()
    {
        // Expected layout. The header is count 2, save -1, feedback -1, marking 1. The true/false
        // record is picture 0, text, kind 1, answer -1. The choice record is picture -1, fit -1,
        // text, kind 2, option count 4, the four options, correct count 2, tell 0. The font
        // trailer is name, two flags and size 16. A non-negative number has a leading blank; a
        // negative one puts its minus there; both end in a blank.
        const QStringList lines = {" 2 ",
                                   "-1 ",
                                   "-1 ",
                                   " 1 ",
                                   " 0 ",
                                   "\"Paris is the capital of France.\"",
                                   " 1 ",
                                   "-1 ",
                                   "-1 ",
                                   "-1 ",
                                   "\"Which of these are prime?\"",
                                   " 2 ",
                                   " 4 ",
                                   "\"3\"",
                                   "\"7\"",
                                   "\"9\"",
                                   "\"15\"",
                                   " 2 ",
                                   " 0 ",
                                   "Comic Sans MS",
                                   " 0 ",
                                   " 0 ",
                                   " 16 "};
        // Every line ends in CR LF, the last included. toLatin1 gives one byte per character,
        // which for these ASCII lines matches the file's single-byte encoding.
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }

private Q_SLOTS:
    // Every slot that uses path() depends on the shared folder existing.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writesTheLayoutByteForByte()
    {
        const QString file = path(QStringLiteral("Example.pdt"));
        // Any change to spacing, quoting, line endings or field order in the writer makes these
        // bytes differ.
        const TestWriteResult w = WriteTestFile(exampleTest(), file);
        QCOMPARE(w.status, WriteStatus::Ok);
        QCOMPARE(readBytes(file), exampleBytes());
    }

    void roundTripsEveryKindOfRecord()
    {
        // Covers both true/false answers and a true/false with a fitted and with a natural
        // picture. It also covers choices of two to five options, told and not told, partly and
        // wholly correct; texts with quotes, an ampersand, a comma, non-ASCII characters and
        // surrounding blanks; and a choice whose question and options are all empty.
        TestFile t = testOf(
            {trueFalse(QStringLiteral("A true one"), true), trueFalse(QStringLiteral("A false one"), false),
             trueFalse(QStringLiteral("Fitted picture"), true, true, true),
             trueFalse(QStringLiteral("Natural picture"), false, true, false),
             choice(QStringLiteral("Two options"), {QStringLiteral("yes"), QStringLiteral("no")}, 1),
             choice(QStringLiteral("Three, told"),
                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2, true),
             choice(QStringLiteral("Four, not told"), {"w", "x", "y", "z"}, 1, false, true, false),
             choice(QStringLiteral("Five, all correct"), {"1", "2", "3", "4", "5"}, 5, false, true, true),
             choice(QStringLiteral("He said \"hello\" & left, quickly"),
                    {QStringLiteral("\"quoted\""), QStringLiteral("caf\u00e9 \u20ac5"),
                     QStringLiteral("  blanks  ")},
                    1),
             choice(QString(), {QString(), QString()}, 1)},
            MarkingScheme::MarkAllCorrect, false, true);
        // A font unlike the default, so that the name, both flags and the size in the trailer must
        // all travel through the file.
        t.font = DisplayFont{QStringLiteral("Times New Roman"), true, false, 20};
        const QString file = path(QStringLiteral("Kinds.pdt"));
        QCOMPARE(WriteTestFile(t, file).status, WriteStatus::Ok);

        const QByteArray bytes = readBytes(file);
        // A double quote inside a text does not stand in the file as itself, because quotes bound
        // each text field. It is stored as byte 0xA5, and the question comparison below shows both
        // readers turn it back.
        QVERIFY(bytes.contains("\"He said \xA5hello\xA5 & left, quickly\""));
        // é and € are single Windows-1252 bytes, 0xE9 and 0x80. The literal is split after \x80
        // because a C++ hex escape would otherwise swallow the following 5 as one more hex digit.
        QVERIFY(bytes.contains("\"caf\xE9 \x80"
                               "5\""));

        // With header, records and trailer all present, the editor and the runner read the same
        // test. They differ only when parts are absent, as the default tests further down show.
        for (TestReader reader : {TestReader::Editor, TestReader::Runner}) {
            const TestReadResult r = ReadTestFile(file, reader);
            QVERIFY(r.ok);
            QVERIFY(r.message.isEmpty());
            QCOMPARE(r.test.questions, t.questions);
            QCOMPARE(r.test.font, t.font);
            QCOMPARE(r.test.savePerformance, false);
            QCOMPARE(r.test.immediateFeedback, true);
            QCOMPARE(r.test.marking, MarkingScheme::MarkAllCorrect);
            // Name and folder are not stored in the file; they come from the path, so "Kinds.pdt"
            // gives "Kinds".
            QCOMPARE(r.test.name, QStringLiteral("Kinds"));
            QCOMPARE(r.test.folder, TestFolder(file));
        }
    }

    void recordLengthsFollowKindAndPicture_data()
    {
        // Each row pairs one question with the exact lines of its record. A true/false record is
        // four lines, five with a picture. A choice record is six lines plus its option count,
        // seven plus with a picture. The fit flag follows the picture flag only when a picture is
        // set.
        QTest::addColumn<TestQuestion>("question");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("true/false, no picture")
            << trueFalse(QStringLiteral("T"), true) << QStringList{" 0 ", "\"T\"", " 1 ", "-1 "};
        QTest::newRow("true/false, picture") << trueFalse(QStringLiteral("T"), false, true, false)
                                             << QStringList{"-1 ", " 0 ", "\"T\"", " 1 ", " 0 "};
        // Option texts beyond the option count stay in the question but are not written: the
        // expected record lists only a, b and c.
        TestQuestion held = choice(QStringLiteral("M"), {"a", "b", "c"}, 1, true);
        held.options[3] = QStringLiteral("still held");
        held.options[4] = QStringLiteral("and this");
        QTest::newRow("three options, more texts held")
            << held << QStringList{" 0 ", "\"M\"", " 2 ", " 3 ", "\"a\"", "\"b\"", "\"c\"", " 1 ", "-1 "};
        QTest::newRow("five options with picture: eleven lines")
            << choice(QStringLiteral("M"), {"1", "2", "3", "4", "5"}, 3, false, true, true)
            << QStringList{"-1 ",   "-1 ",   "\"M\"", " 2 ",   " 5 ", "\"1\"",
                           "\"2\"", "\"3\"", "\"4\"", "\"5\"", " 3 ", " 0 "};
    }

    void recordLengthsFollowKindAndPicture()
    {
        QFETCH(TestQuestion, question);
        QFETCH(QStringList, lines);
        // FormatTestFile builds the bytes in memory without touching disk. It returns an empty
        // result for a test it cannot store, as the font-name test shows.
        const auto bytes = FormatTestFile(testOf({question}));
        QVERIFY(bytes);
        const QStringList all = crlfLines(*bytes);
        // Four header lines, the record, four trailer lines.
        QCOMPARE(all.mid(4, all.size() - 8), lines);
    }

    void refusesWhatCannotBeStoredFaithfully_data()
    {
        // Each row is a test the writer must refuse. The cases are a line break in a text, which
        // would split a field across lines; characters outside Windows-1252; fewer than two
        // options; a correct count of zero or above the option count; and more questions than the
        // capacity.
        QTest::addColumn<TestFile>("test");
        QTest::newRow("line break in a question") << testOf({trueFalse(QStringLiteral("two\nlines"), true)});
        QTest::newRow("line break in an option") << testOf({choice(QStringLiteral("q"), {"a\r\nb", "c"}, 1)});
        QTest::newRow("not Windows-1252") << testOf({trueFalse(QStringLiteral("\u4e2d\u6587"), true)});
        QTest::newRow("one option") << testOf({choice(QStringLiteral("q"), {"a"}, 1)});
        QTest::newRow("correct count above options") << testOf({choice(QStringLiteral("q"), {"a", "b"}, 3)});
        QTest::newRow("no correct option") << testOf({choice(QStringLiteral("q"), {"a", "b"}, 0)});
        QTest::newRow("over capacity") << numberedTest(kTestCapacity + 1);
    }

    void refusesWhatCannotBeStoredFaithfully()
    {
        QFETCH(TestFile, test);
        const QString file = path(QStringLiteral("Refused.pdt"));
        // Known content is written first so that the slot can see whether a refused write
        // disturbed the file.
        QVERIFY(writeBytes(file, "old content"));
        const TestWriteResult w = WriteTestFile(test, file);
        // Every refusal here reports UnwritableCharacter with messages::cannotWrite, even where
        // the fault is a count rather than a character. The old content must survive unchanged, so
        // a refused write leaves no partial file.
        QCOMPARE(w.status, WriteStatus::UnwritableCharacter);
        QCOMPARE(w.message, messages::cannotWrite);
        QCOMPARE(readBytes(file), QByteArray("old content"));
    }

    void fontNamesReadBackWhole()
    {
        // A comma, surrounding blanks and a leading quote. The first three must read back exactly,
        // so the reader takes the whole trailer line as the name, neither splitting on commas nor
        // trimming.
        for (const QString &name : {QStringLiteral("Comic Sans MS"), QStringLiteral("Odd, Name"),
                                    QStringLiteral(" Padded "), QStringLiteral("\"Leading quote")}) {
            TestFile t = testOf({trueFalse(QStringLiteral("q"), true)});
            t.font.name = name;
            const auto bytes = FormatTestFile(t);
            if (name.startsWith(u'"')) {
                QVERIFY(!bytes); // cannot be stored so that it reads back
                continue;
            }
            QVERIFY(bytes);
            // Read back through the editor, which, given a whole trailer, takes the font from the
            // file.
            QCOMPARE(ReadTestBytes(*bytes, TestReader::Editor).test.font.name, name);
        }
        // An ordinary name stands bare on its line.
        QVERIFY(FormatTestFile(testOf({}))->contains("\r\nComic Sans MS\r\n"));
    }

    void aFolderThatCannotBeWrittenSaysSo()
    {
        // The folder does not exist, so opening the file fails.
        const QString file = path(QStringLiteral("no such folder/Test.pdt"));
        const TestWriteResult w = WriteTestFile(exampleTest(), file);
        // This is a drive or path failure, not an unstorable test, so the status is CannotWrite
        // and the message is the padded literal below.
        QCOMPARE(w.status, WriteStatus::CannotWrite);
        QCOMPARE(w.message, QStringLiteral("  Can't write to drive !  "));
    }

    void readingDefaultsDifferForEditorAndRunner()
    {
        // No font trailer at all.
        QByteArray bytes = exampleBytes();
        // Cutting at the font name leaves the header and both records whole, so the file stays
        // valid but ends before its trailer.
        const qsizetype trailer = bytes.indexOf("Comic Sans MS");
        const QByteArray noTrailer = bytes.left(trailer);
        // A font unlike both defaults, so the slot can tell which font each reader keeps.
        const DisplayFont inUse{QStringLiteral("Georgia"), false, true, 22};

        // The editor ignores the font passed in and falls back to Comic Sans MS at 16 with both
        // flags clear.
        const TestReadResult editor = ReadTestBytes(noTrailer, TestReader::Editor, inUse);
        QVERIFY(editor.ok);
        QCOMPARE(editor.test.font, (DisplayFont{QStringLiteral("Comic Sans MS"), false, false, 16}));
        // When the trailer is missing, the runner keeps the font it was given and still reads both
        // questions.
        const TestReadResult runner = ReadTestBytes(noTrailer, TestReader::Runner, inUse);
        QVERIFY(runner.ok);
        QCOMPARE(runner.test.font, inUse);
        QCOMPARE(runner.test.questionCount(), 2);

        // Only the font name: the rest keeps what it had.
        const TestReadResult nameOnly = ReadTestBytes(noTrailer + "Arial\r\n", TestReader::Runner, inUse);
        // The name comes from the file, while the flags (false, true) and the size 22 stay from
        // Georgia. The trailer is taken field by field, and what input lacks keeps its earlier
        // value.
        QCOMPARE(nameOnly.test.font, (DisplayFont{QStringLiteral("Arial"), false, true, 22}));
    }

    void aTestOfNoQuestions()
    {
        // The header is zero questions, save 0, feedback 0, marking 1. The trailer is Arial, flag
        // -1, flag 0, size 12.
        const QByteArray bytes = " 0 \r\n 0 \r\n 0 \r\n 1 \r\nArial\r\n-1 \r\n 0 \r\n 12 \r\n";
        const TestReadResult editor = ReadTestBytes(bytes, TestReader::Editor);
        QVERIFY(editor.ok);
        // For a count of zero the editor still yields one question, emptyTestQuestion(), whose
        // fields are checked next.
        QCOMPARE(editor.test.questions, QList<TestQuestion>{emptyTestQuestion()});
        const TestQuestion &q = editor.test.questions.first();
        QCOMPARE(q.kind, QuestionKind::MultipleChoice);
        QCOMPARE(q.optionCount, 4);
        QCOMPARE(q.correctCount, 1);
        QVERIFY(q.tellCandidate);
        QVERIFY(!q.hasPicture);
        QVERIFY(q.text.isEmpty() && q.options[0].isEmpty() && q.options[3].isEmpty());
        // The editor stops at the count: the font stays its own default.
        QCOMPARE(editor.test.font, editorDefaultFont());

        // The runner keeps zero questions and reads on into the trailer, so its font is Arial with
        // the first flag set from -1.
        const TestReadResult runner = ReadTestBytes(bytes, TestReader::Runner);
        QVERIFY(runner.ok);
        QCOMPARE(runner.test.questionCount(), 0);
        QCOMPARE(runner.test.font, (DisplayFont{QStringLiteral("Arial"), true, false, 12}));
    }

    void flagsAndMarkingAsReadersTakeThem_data()
    {
        // Each header is count 0 and then the save, feedback and marking fields. With no records
        // to read and no trailer, only these fields decide the result.
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("feedback");
        QTest::addColumn<MarkingScheme>("marking");
        QTest::newRow("written values")
            << QByteArray(" 0 \r\n-1 \r\n 0 \r\n 1 ") << true << false << MarkingScheme::MarkEachCorrect;
        // A flag counts as set for any non-zero value, so 1 and 7 read as true just as -1 does.
        QTest::newRow("any non-zero is set")
            << QByteArray(" 0 \r\n 1 \r\n 7 \r\n 2 ") << true << true << MarkingScheme::MarkAllCorrect;
        // Of the marking values tried, 1 gives MarkEachCorrect, while 0, 2 and 5 all give
        // MarkAllCorrect.
        QTest::newRow("marking 0 is all-correct")
            << QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 ") << false << false << MarkingScheme::MarkAllCorrect;
        QTest::newRow("marking 5 is all-correct")
            << QByteArray("0,0,0,5") << false << false << MarkingScheme::MarkAllCorrect;
    }

    void flagsAndMarkingAsReadersTakeThem()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, save);
        QFETCH(bool, feedback);
        QFETCH(MarkingScheme, marking);
        // Only the runner is checked; the added CR LF ends the last header field.
        const TestReadResult r = ReadTestBytes(header + "\r\n", TestReader::Runner);
        QVERIFY(r.ok);
        QCOMPARE(r.test.savePerformance, save);
        QCOMPARE(r.test.immediateFeedback, feedback);
        QCOMPARE(r.test.marking, marking);
    }

    void aKindOtherThanOneIsMultipleChoice()
    {
        // Count 1, save 0, feedback 0, marking 1. Then one record: picture flag 3, fit 0, text
        // "q", kind 7, option count 2, options a and b, one correct, told.
        const QByteArray bytes = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 3 \r\n 0 \r\n\"q\"\r\n 7 \r\n 2 "
                                 "\r\n\"a\"\r\n\"b\"\r\n 1 \r\n-1 \r\n";
        const TestReadResult r = ReadTestBytes(bytes, TestReader::Runner);
        QVERIFY(r.ok);
        // Kind 7 is neither 1 nor 2. It is read as multiple choice rather than refused, and the
        // choice fields that follow are read.
        QCOMPARE(r.test.questions.first().kind, QuestionKind::MultipleChoice);
        QVERIFY(r.test.questions.first().hasPicture); // 3 counts as set
    }

    void malformedFilesAreInvalidAndReadOnlyUpToTheFault_data()
    {
        // Each row gives bytes that both readers must refuse, together with how many leading
        // questions, all with text "ok", they keep from before the fault. The shared header claims
        // three questions, so a file that ends after whole records still fails for being short.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("questionsRead");
        const QByteArray header = " 3 \r\n 0 \r\n 0 \r\n 1 \r\n";
        const QByteArray good = " 0 \r\n\"ok\"\r\n 1 \r\n-1 \r\n";
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("count only") << QByteArray(" 3 \r\n") << 0;
        // A count above 100 fails before any record is read, so the good record after it is not
        // kept.
        QTest::newRow("count 101") << QByteArray(" 101 \r\n 0 \r\n 0 \r\n 1 \r\n") + good << 0;
        QTest::newRow("count 32767") << QByteArray(" 32767 \r\n 0 \r\n 0 \r\n 1 \r\n") + good << 0;
        // 65539 taken modulo 2^16 would be 3, and the good record would then be kept. The expected
        // 0 shows the whole number is checked and refused.
        QTest::newRow("count beyond 16 bits") << QByteArray(" 65539 \r\n 0 \r\n 0 \r\n 1 \r\n") + good << 0;
        QTest::newRow("negative count") << QByteArray("-1 \r\n 0 \r\n 0 \r\n 1 \r\n") << 0;
        QTest::newRow("text where the count stands") << QByteArray("\"three\"\r\n 0 \r\n 0 \r\n 1 \r\n") << 0;
        // Option counts of 0, 1 and 9 are refused, after the good records before them have been
        // kept.
        QTest::newRow("option count 0") << header + good + " 0 \r\n\"q\"\r\n 2 \r\n 0 \r\n 1 \r\n-1 \r\n"
                                        << 1;
        QTest::newRow("option count 1")
            << header + good + " 0 \r\n\"q\"\r\n 2 \r\n 1 \r\n\"a\"\r\n 1 \r\n-1 \r\n"
            << 1;
        QTest::newRow("option count 9") << header + good + good +
                                               " 0 \r\n\"q\"\r\n 2 \r\n 9 "
                                               "\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g"
                                               "\"\r\n\"h\"\r\n\"i\"\r\n 1 \r\n-1 \r\n"
                                        << 2;
        // Correct count 3 with only two options. No good record comes before it, so nothing is
        // kept.
        QTest::newRow("correct count above options")
            << header + " 0 \r\n\"q\"\r\n 2 \r\n 2 \r\n\"a\"\r\n\"b\"\r\n 3 \r\n-1 \r\n"
            << 0;
        QTest::newRow("correct count 0")
            << header + good + " 0 \r\n\"q\"\r\n 2 \r\n 2 \r\n\"a\"\r\n\"b\"\r\n 0 \r\n-1 \r\n"
            << 1;
        // The record stops after its first of three options, so only the good record before it
        // counts.
        QTest::newRow("ends inside a record") << header + good + " 0 \r\n\"q\"\r\n 2 \r\n 3 \r\n\"a\"\r\n"
                                              << 1;
        QTest::newRow("fewer records than counted") << header + good + good << 2;
        // An opening quote with no closing one makes the record fail; only the good record before
        // it is kept.
        QTest::newRow("unclosed quote") << header + good + " 0 \r\n\"never closed\r\n 1 \r\n-1 \r\n" << 1;
        // "yes" stands where the picture flag belongs and is not a number, so the first record
        // already fails.
        QTest::newRow("word where a flag stands") << header + "yes\r\n\"q\"\r\n 1 \r\n-1 \r\n" << 0;
        QByteArray garbage;
        // A fixed formula, so every run reads the same garbage.
        for (int i = 0; i < 4096; ++i)
            garbage.append(static_cast<char>((i * 7919 + 13) % 256));
        QTest::newRow("binary garbage") << garbage << 0;
        QTest::newRow("zero bytes") << QByteArray(300, '\0') << 0;
    }

    void malformedFilesAreInvalidAndReadOnlyUpToTheFault()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, questionsRead);
        // The runner reports the padded literal and names no sound file.
        const TestReadResult runner = ReadTestBytes(bytes, TestReader::Runner);
        QVERIFY(!runner.ok);
        QCOMPARE(runner.message, QStringLiteral("     Invalid file !       "));
        QVERIFY(runner.sound.isEmpty()); // the runner beeps
        QCOMPARE(runner.test.questionCount(), questionsRead);
        for (const TestQuestion &q : runner.test.questions)
            QCOMPARE(q.text, QStringLiteral("ok"));

        // The editor reports messages::invalidFile with the Mistake.wav sound, yet keeps as many
        // questions as the runner.
        const TestReadResult editor = ReadTestBytes(bytes, TestReader::Editor);
        QVERIFY(!editor.ok);
        QCOMPARE(editor.message, messages::invalidFile);
        QCOMPARE(editor.sound, QStringLiteral("Mistake.wav"));
        QCOMPARE(editor.test.questionCount(), questionsRead);
    }

    void everyTruncationReadsOnlyWholeRecords()
    {
        // Cutting a good file anywhere never yields a question that was not
        // in the file whole.
        TestFile t = testOf({trueFalse(QStringLiteral("one"), true, true, true),
                             choice(QStringLiteral("two"), {"a", "b", "c", "d", "e"}, 2, false),
                             choice(QStringLiteral("three"), {"x", "y"}, 1, true, true, false)});
        // This test is storable, so the formatter returns bytes and the dereference holds.
        const QByteArray bytes = *FormatTestFile(t);
        // The trailer's start. The five bytes before it are "-1 " and CR LF, the last record's
        // tell flag.
        const qsizetype trailerStart = bytes.indexOf("Comic Sans MS");
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            const TestReadResult r = ReadTestBytes(bytes.left(cut), TestReader::Runner);
            // The trailer starts at offset T. A cut at T-4 keeps only the "-" and fails, while a
            // cut at T-3 keeps "-1" whole; that file is good without the blank, the line break and
            // the trailer.
            QVERIFY2(r.test.questionCount() <= 3, qPrintable(QString::number(cut)));
            for (int k = 0; k < r.test.questionCount(); ++k)
                QCOMPARE(r.test.questions[k], t.questions[k]);
            // Whole records but a missing trailer still make a good file.
            // The last item is the flag "-1": cutting its digit off breaks the record.
            QCOMPARE(r.ok, cut >= trailerStart - 3);
        }
    }

    void aFileThatCannotBeOpenedIsInvalid()
    {
        // The name still comes from the path, though the file does not exist.
        const TestReadResult r = ReadTestFile(path(QStringLiteral("missing.pdt")), TestReader::Runner);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, messages::invalidFile);
        QCOMPARE(r.test.name, QStringLiteral("missing"));
        // A folder cannot be read as a test either.
        const TestReadResult folder = ReadTestFile(m_dir.path(), TestReader::Editor);
        QVERIFY(!folder.ok);
    }

    void namesAndPicturePaths()
    {
        // TestName drops the folder and the extension, .pdt or .pdg, and keeps inner blanks.
        // ".pdt" alone gives an empty name.
        QCOMPARE(TestName(QStringLiteral("/tests/Maths.pdt")), QStringLiteral("Maths"));
        QCOMPARE(TestName(QStringLiteral("/tests/General Knowledge.pdg")),
                 QStringLiteral("General Knowledge"));
        QCOMPARE(TestName(QStringLiteral("/tests/x.pdt")), QStringLiteral("x"));
        QCOMPARE(TestName(QStringLiteral("/tests/.pdt")), QString());
        const QString sep = QDir::separator();
        // The folder comes in native separators and ends with one, so PicturePath can append a
        // name directly.
        QCOMPARE(TestFolder(QStringLiteral("/tests/Maths.pdt")),
                 QDir::toNativeSeparators(QStringLiteral("/tests")) + sep);
        // A picture is found by name alone: folder, test name, "Picture ", the question number
        // unpadded, and ".bmp".
        QCOMPARE(PicturePath(QStringLiteral("/tests") + sep, QStringLiteral("Maths"), 3),
                 QStringLiteral("/tests") + sep + QStringLiteral("MathsPicture 3.bmp"));
        QCOMPARE(PicturePath(QStringLiteral("/tests") + sep, QStringLiteral("Maths"), 100),
                 QStringLiteral("/tests") + sep + QStringLiteral("MathsPicture 100.bmp"));
        // Only the file's own extension counts, in any case; a folder named like a game file does
        // not.
        QVERIFY(isGameFilePath(QStringLiteral("/a/Quiz.pdg")));
        QVERIFY(isGameFilePath(QStringLiteral("/a/QUIZ.PDG")));
        QVERIFY(!isGameFilePath(QStringLiteral("/a/Quiz.pdt")));
        QVERIFY(!isGameFilePath(QStringLiteral("/a.pdg folder/Quiz.pdt")));
    }

    void savingTouchesNoPicture()
    {
        // Its own folder, so nothing left by other slots lies beside the file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Same.pdt"));
        const QString pic = PicturePath(TestFolder(file), QStringLiteral("Same"), 1);
        // JPEG bytes under a .bmp name. If saving rewrote or converted pictures, these bytes would
        // change.
        const QByteArray jpeg = encoded(picture(Qt::yellow), "JPEG");
        QVERIFY(writeBytes(pic, jpeg));
        const TestWriteResult w = WriteTestFile(testOf({trueFalse(QStringLiteral("q"), true, true)}), file);
        QCOMPARE(w.status, WriteStatus::Ok);
        QCOMPARE(readBytes(pic), jpeg);
    }

    // Insert File reads the other test's first records, as many as there is
    // room for, with the bytes of their pictures.
    void insertReadsUpToTheRoom_data()
    {
        // have is how many questions the test already holds, other is how many the read file
        // holds, and appended is how many should come back. The rows take the capacity as 100, and
        // each expects min(100 - have, other) records.
        QTest::addColumn<int>("have");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("appended");
        QTest::newRow("80 + 30") << 80 << 30 << 20;
        QTest::newRow("95 + 10") << 95 << 10 << 5;
        QTest::newRow("10 + 10") << 10 << 10 << 10;
        QTest::newRow("full test") << 100 << 3 << 0;
        QTest::newRow("empty other") << 4 << 0 << 0;
    }

    void insertReadsUpToTheRoom()
    {
        QFETCH(int, have);
        QFETCH(int, other);
        QFETCH(int, appended);
        QTemporaryDir dir;
        TestFile theirs = numberedTest(other, QStringLiteral("theirs "));
        // Question 5 carries a picture only when the other test has at least five questions.
        if (other >= 5)
            theirs.questions[4].hasPicture = true;
        const QString theirPath = dir.filePath(QStringLiteral("Theirs.pdt"));
        QCOMPARE(WriteTestFile(theirs, theirPath).status, WriteStatus::Ok);
        const QByteArray bmp = encoded(picture(Qt::cyan), "BMP");
        // Picture 5 is stored under the other test's own name, where PicturePath finds it.
        QVERIFY(writeBytes(PicturePath(TestFolder(theirPath), QStringLiteral("Theirs"), 5), bmp));

        const AppendRead r = ReadQuestionsForAppend(theirPath, kTestCapacity - have);
        QVERIFY(r.ok);
        // fileCount reports every question in the other file, even when fewer are returned for
        // lack of room.
        QCOMPARE(r.fileCount, other);
        QCOMPARE(r.questions.size(), appended);
        QCOMPARE(r.pictures.size(), appended);
        for (int k = 1; k <= appended; ++k) {
            QCOMPARE(r.questions[k - 1].text, QStringLiteral("theirs %1").arg(k));
            // Pictures run parallel to questions: empty bytes where a question has no picture, the
            // file's exact bytes for question 5.
            QCOMPARE(r.pictures[k - 1], k == 5 ? bmp : QByteArray());
        }
    }

    void aFailedInsertReadsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Three records are declared. The third ends after kind 2 and an option count of 7 with no
        // options, and even the two good records before it must not come back.
        QTest::newRow("broken third record")
            << QByteArray(" 3 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n\"a\"\r\n 1 \r\n-1 \r\n 0 \r\n\"b\"\r\n 1 \r\n "
                          "0 \r\n 0 \r\n\"c\"\r\n 2 \r\n 7 \r\n");
        QTest::newRow("garbage") << QByteArray("\x01\x02\xff\xfe");
        // The second record sets its picture flag, but the fresh folder holds no picture for it,
        // so the whole read fails.
        QTest::newRow("picture of the other test missing")
            << QByteArray(" 2 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n\"a\"\r\n 1 \r\n-1 \r\n-1 \r\n-1 \r\n\"b\"\r\n "
                          "1 \r\n 0 \r\n");
    }

    void aFailedInsertReadsNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("Other.pdt"));
        QVERIFY(writeBytes(other, bytes));
        // The full capacity as room, so a failure can come only from the file.
        const AppendRead r = ReadQuestionsForAppend(other, kTestCapacity);
        QVERIFY(!r.ok);
        // All or nothing: a failed read returns neither questions nor pictures.
        QVERIFY(r.questions.isEmpty());
        QVERIFY(r.pictures.isEmpty());
    }

    void aGameFileReadsAsATest()
    {
        QTemporaryDir dir;
        QList<GameQuestion> questions;
        // Forty game questions, each with the right answer first; the category is i % 3 + 1, so i
        // = 1, 2, 3 give 2, 3, 1.
        for (int i = 1; i <= 40; ++i)
            questions << GameQuestion{QStringLiteral("Game question %1 \"quoted\"").arg(i),
                                      {QStringLiteral("right %1").arg(i), QStringLiteral("w1"),
                                       QStringLiteral("w2"), QStringLiteral("w3")},
                                      static_cast<Category>(i % 3 + 1)};
        const QString file = dir.filePath(QStringLiteral("Forty.pdg"));
        // The game file carries its own font, Tahoma 14 with both flags set.
        QCOMPARE(WriteQuestionFile(file, questions, DisplayFont{QStringLiteral("Tahoma"), true, true, 14}),
                 WriteStatus::Ok);

        // A default font is passed in, so the expected Tahoma can only come from the game file.
        const TestReadResult r = ReadGameFileAsTest(file, DisplayFont{});
        QVERIFY(r.ok);
        QCOMPARE(r.test.questionCount(), 40);
        QVERIFY(!r.test.savePerformance);
        QVERIFY(r.test.immediateFeedback);
        // A game file read as a test gets these fixed settings. Every question becomes a
        // four-option choice with one correct answer, the candidate told, and no picture.
        QCOMPARE(r.test.marking, MarkingScheme::MarkEachCorrect);
        QCOMPARE(r.test.font, (DisplayFont{QStringLiteral("Tahoma"), true, true, 14}));
        QCOMPARE(r.test.name, QStringLiteral("Forty"));
        for (const TestQuestion &q : r.test.questions) {
            QCOMPARE(q.kind, QuestionKind::MultipleChoice);
            QCOMPARE(q.optionCount, 4);
            QCOMPARE(q.correctCount, 1);
            QVERIFY(q.tellCandidate);
            QVERIFY(!q.hasPicture);
            QVERIFY(q.text.contains(QStringLiteral("\"quoted\"")));
        }
        // The file keeps the writer's order (by category); the correct answer is option 1.
        QCOMPARE(r.test.questions[0].text, questions[2].text);
        // questions[2] is i = 3, the first with category 1, and it heads the file; its right
        // answer stays option 1.
        QCOMPARE(r.test.questions[0].options[0], QStringLiteral("right 3"));
        QCOMPARE(r.test.questions[0].options[3], QStringLiteral("w3"));
    }

    void gameFilesOutOfReach()
    {
        // No trailer: the font in use stays.
        const DisplayFont inUse{QStringLiteral("Georgia"), false, false, 30};
        // Game layout: a count line, then for each question its text, four options and a category
        // number. This file has no trailer.
        const QByteArray one = " 1 \r\n\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 1 \r\n";
        const TestReadResult bare = ReadGameBytesAsTest(one, inUse);
        QVERIFY(bare.ok);
        QCOMPARE(bare.test.font, inUse);

        // 150 questions exceed the capacity of a test.
        QByteArray big = " 150 \r\n";
        for (int i = 0; i < 150; ++i)
            big += "\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 1 \r\n";
        // Too many questions fails before any is kept, unlike a broken record, which keeps those
        // read before it.
        const TestReadResult tooBig = ReadGameBytesAsTest(big, inUse);
        QVERIFY(!tooBig.ok);
        QCOMPARE(tooBig.message, messages::invalidFile);
        QCOMPARE(tooBig.test.questionCount(), 0);

        // A broken record keeps the ones before it.
        const TestReadResult broken =
            ReadGameBytesAsTest(" 3 \r\n" + one.mid(5) + one.mid(5) + "\"q\"\r\n\"a\"\r\n", inUse);
        // one.mid(5) drops the five bytes of " 1 " and CR LF, leaving one whole record. Two of
        // them plus a third cut after its first option give count 3 with two kept.
        QVERIFY(!broken.ok);
        QCOMPARE(broken.test.questionCount(), 2);
        // A word where the category stands is no category.
        QVERIFY(
            !ReadGameBytesAsTest(" 1 \r\n\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\nEasy\r\n", inUse).ok);
    }

    void sampleTestsReadWhole()
    {
        // The samples folder comes from a build-time macro.
        const QString folder = QStringLiteral(PONDERA_SAMPLES_DIR);
        const TestReadResult tour =
            ReadTestFile(folder + QStringLiteral("/Question Types.pdt"), TestReader::Runner);
        QVERIFY(tour.ok);
        // These record which kinds the sample covers: true/false, told with one answer, told with
        // several, and not told.
        bool trueFalse = false, single = false, toldSeveral = false, notTold = false;
        QSize fitted, natural;
        for (int k = 1; k <= tour.test.questionCount(); ++k) {
            // question() takes a 1-based number, the same number PicturePath uses.
            const TestQuestion &q = *tour.test.question(k);
            trueFalse |= q.isTrueFalse();
            single |= !q.isTrueFalse() && q.correctCount == 1 && q.tellCandidate;
            toldSeveral |= !q.isTrueFalse() && q.correctCount > 1 && q.tellCandidate;
            notTold |= !q.isTrueFalse() && !q.tellCandidate;
            if (q.hasPicture) {
                // Each claimed picture must load from the path built from the test's folder, name
                // and number. The last fitted and the last natural sizes are kept for the frame
                // check.
                const QImage image(PicturePath(tour.test.folder, tour.test.name, k));
                QVERIFY2(!image.isNull(), qPrintable(QString::number(k)));
                (q.fitPicture ? fitted : natural) = image.size();
            }
        }
        // The sample must contain every kind at least once.
        QVERIFY(trueFalse && single && toldSeveral && notTold);
        // The frame is 215 x 151 pixels: one picture is stretched, one centred.
        QVERIFY(fitted.width() > 215 && fitted.height() > 151);
        QVERIFY(natural.isValid() && natural.width() < 215 && natural.height() < 151);

        const TestReadResult solar =
            ReadTestFile(folder + QStringLiteral("/The Solar System.pdt"), TestReader::Runner);
        QVERIFY(solar.ok);
        // The second sample must hold at least 20 questions.
        QVERIFY(solar.test.questionCount() >= 20);
        // What the writer puts on disk reads back identical.
        QCOMPARE(*FormatTestFile(solar.test), readBytes(folder + QStringLiteral("/The Solar System.pdt")));
    }

    void checkCommandDescribesTests()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Checked.pdt"));
        // Questions 1 and 2 claim pictures and question 3 does not; marking is all-correct, with
        // no saving and feedback on.
        TestFile t =
            testOf({trueFalse(QStringLiteral("a"), true, true), trueFalse(QStringLiteral("b"), true, true),
                    trueFalse(QStringLiteral("c"), true)},
                   MarkingScheme::MarkAllCorrect, false, true);
        QCOMPARE(WriteTestFile(t, file).status, WriteStatus::Ok);
        // Picture files are written for questions 2 and 3 only.
        QVERIFY(writeBytes(PicturePath(TestFolder(file), QStringLiteral("Checked"), 2),
                           encoded(picture(Qt::red), "BMP")));
        QVERIFY(writeBytes(PicturePath(TestFolder(file), QStringLiteral("Checked"), 3),
                           encoded(picture(Qt::red), "BMP")));

        bool opened = false;
        // Returns one JSON line describing the file and sets opened to whether it could be read.
        const QString line = checkTestFile(file, &opened);
        QVERIFY(opened);
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        QCOMPARE(o.value("kind").toString(), QStringLiteral("test"));
        QCOMPARE(o.value("status").toString(), QStringLiteral("ok"));
        QCOMPARE(o.value("questions").toInt(), 3);
        QCOMPARE(o.value("savePerformance").toBool(), false);
        QCOMPARE(o.value("immediateFeedback").toBool(), true);
        // MarkAllCorrect appears as 2 in the report.
        QCOMPARE(o.value("marking").toInt(), 2);
        QCOMPARE(o.value("font").toObject().value("name").toString(), QStringLiteral("Comic Sans MS"));
        // Question 3's file is not its picture: only question 1 misses one.
        QCOMPARE(o.value("missingPictures").toArray(), QJsonArray{1});
        QVERIFY(line.startsWith(QStringLiteral("{\"file\":")));

        // Overwrites the checked file with a count of 101, which the reader refuses.
        QVERIFY(writeBytes(file, " 101 \r\n"));
        // One line per file in the order given. allOpened is false because the first file fails;
        // the sample game file still gets its own line.
        const CheckReport report =
            checkFiles({file, QStringLiteral(PONDERA_SAMPLES_DIR) + QStringLiteral("/Football.pdg")});
        QVERIFY(!report.allOpened);
        const QJsonObject bad = QJsonDocument::fromJson(report.lines[0].toUtf8()).object();
        QCOMPARE(bad.value("status").toString(), QStringLiteral("invalid"));
        // An unreadable test is reported as invalid, with the same message the readers give.
        QCOMPARE(bad.value("message").toString(), messages::invalidFile);
        QCOMPARE(QJsonDocument::fromJson(report.lines[1].toUtf8()).object().value("kind").toString(),
                 QStringLiteral("game"));
    }
};

QTEST_GUILESS_MAIN(TestFileTest)
#include "test_testfile.moc"
