/*
 * Tests the quiz file format: the writer turns questions and a display font into CRLF lines of
 * Windows-1252 text, with a count line first, each record as five quoted texts and a category
 * number, and the font at the end. The reader opens such a file into a QuestionBank, checks the
 * counts per category, and reads single records on demand, by path or from bytes. Every test
 * shares the one temporary folder m_dir, so a name used twice is overwritten. The helpers build
 * question lists in category order and encode lines the way the format stores them.
 */
#include "questions/itemreader.h"
#include "questions/questionbank.h"
#include "questions/textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a question whose first answer is the text plus " right", followed by three fixed wrong
// answers, so each question in a list is unique and easy to compare after a round trip.
GameQuestion question(const QString &text, Category c)
{
    return GameQuestion{
        text,
        {text + QStringLiteral(" right"), QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3")},
        c};
}

// Lists the easy questions first, then the medium, then the difficult ones, named E1.., M1..,
// D1... For example, questions(5, 5, 5) gives records 1 to 15, with D5 last.
QList<GameQuestion> questions(int easy, int medium, int difficult)
{
    QList<GameQuestion> list;
    for (int i = 0; i < easy; ++i)
        list << question(QStringLiteral("E%1").arg(i + 1), Category::Easy);
    for (int i = 0; i < medium; ++i)
        list << question(QStringLiteral("M%1").arg(i + 1), Category::Medium);
    for (int i = 0; i < difficult; ++i)
        list << question(QStringLiteral("D%1").arg(i + 1), Category::Difficult);
    return list;
}

// Encodes each line to Windows-1252 and ends it with CRLF; value() needs every line to be
// encodable, so fixtures keep to that character set.
QByteArray crlf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += textcodec::toCp1252(line).value() + "\r\n";
    return out;
}

} // namespace

class QuestionFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes raw fixture bytes into the shared folder and returns the full path; the test run is
    // aborted if the fixture cannot be written whole.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

private Q_SLOTS:
    // Checks that the records come out sorted by category: the input order is Difficult, Easy,
    // Medium, but the file holds Fish (1), then Café (2), then Who said (3). A quote inside a text
    // is stored as byte A5, é as E9 and € as 80. The field order is name, bold, italic, size.
    void writesTheLayoutByteForByte()
    {
        QList<GameQuestion> list;
        list << GameQuestion{
            QStringLiteral("Who said \"hi\"?"),
            {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di")},
            Category::Difficult};
        list << GameQuestion{
            QStringLiteral("Fish & chips"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
            Category::Easy};
        list << GameQuestion{
            QStringLiteral("Caf\u00e9?"),
            {QStringLiteral("\u20ac5"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")},
            Category::Medium};
        // Bold true is written as "-1 " and italic false as " 0 ", so a true flag is stored as -1.
        const DisplayFont font{QStringLiteral("Comic Sans MS"), true, false, 16};
        const QString path = m_dir.filePath(QStringLiteral("layout.pdg"));
        QCOMPARE(WriteQuestionFile(path, list, font), WriteStatus::Ok);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Numbers are written with a space for the sign and a trailing space, so 3 becomes " 3 "
        // and -1 becomes "-1 ".
        const QByteArray expected =
            QByteArray(" 3 \r\n") + "\"Fish & chips\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n 1 \r\n" +
            "\"Caf\xe9?\"\r\n\"\x80"
            "5\"\r\n\"x\"\r\n\"y\"\r\n\"z\"\r\n 2 \r\n" +
            "\"Who said \xa5hi\xa5?\"\r\n\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n\"Di\"\r\n 3 \r\n" +
            "Comic Sans MS\r\n-1 \r\n 0 \r\n 16 \r\n";
        QCOMPARE(f.readAll(), expected);
    }

    // The count line for 10 + 10 + 5 questions is " 25 ", and a default DisplayFont is written as
    // Verdana, not bold, not italic, size 18.
    void countLineOfTwentyFive()
    {
        const auto bytes = FormatQuestionFile(questions(10, 10, 5), DisplayFont{});
        QVERIFY(bytes);
        QVERIFY(bytes->startsWith(" 25 \r\n"));
        QVERIFY(bytes->endsWith("Verdana\r\n 0 \r\n 0 \r\n 18 \r\n"));
    }

    // Quotes, ampersands, commas and accented letters all come back unchanged after a write and an
    // open, and records are numbered from 1 in file order.
    void roundTripKeepsEveryText()
    {
        QList<GameQuestion> list = questions(5, 5, 5);
        list[0].text = QStringLiteral("A \"quoted\" word & an ampersand, with a comma");
        list[6].answers[2] = QStringLiteral("Stra\u00dfe \u00e0 \u00e9t\u00e9 \u00a3");
        const QString path = m_dir.filePath(QStringLiteral("round.pdg"));
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::Ok);
        QuestionBank bank;
        const OpenResult r = OpenQuestionBank(bank, path);
        QCOMPARE(r.status, OpenStatus::Ok);
        QVERIFY(r.message.isEmpty());
        QCOMPARE(bank.questionCount, qint16(15));
        for (int k = 1; k <= 15; ++k) {
            const auto q = ReadQuestionRecord(bank, k);
            QVERIFY(q);
            QCOMPARE(*q, list[k - 1]);
        }
    }

    // Byte A5 in a stored text is read back as a double quote, since the writer uses that byte to
    // stand for one.
    void character165ReadsAsAQuote()
    {
        const QString path =
            write(QStringLiteral("yen.pdg"),
                  crlf({QStringLiteral(" 1 "), QStringLiteral("\"A \u00a5 sign\""), QStringLiteral("\"a\""),
                        QStringLiteral("\"b\""), QStringLiteral("\"c\""), QStringLiteral("\"d\""),
                        QStringLiteral(" 1 ")}));
        QuestionBank bank;
        OpenQuestionBank(bank, path);
        // The open result is ignored here; the path is set by hand so that the record read reaches
        // the file whatever the open decided about a single-question file.
        bank.path = path;
        const auto q = ReadQuestionRecord(bank, 1);
        QVERIFY(q);
        QCOMPARE(q->text, QStringLiteral("A \" sign"));
    }

    // Escaping swaps quotes with ¥ in both directions, and CaptionForm doubles each ampersand so
    // that a caption shows it as a literal character.
    void quoteEscapingAndCaptionForm()
    {
        QCOMPARE(EscapeQuotes(QStringLiteral("say \"x\"")), QStringLiteral("say \u00a5x\u00a5"));
        QCOMPARE(UnescapeQuotes(QStringLiteral("say \u00a5x\u00a5")), QStringLiteral("say \"x\""));
        QCOMPARE(EscapeQuotes(QString()), QString());
        QCOMPARE(CaptionForm(QStringLiteral("Fish & Chips & Peas")), QStringLiteral("Fish && Chips && Peas"));
    }

    // With five of each category the file opens cleanly. Four easy questions give a Warning but
    // keep the counts (4 and 14). A category with none makes the file Invalid and resets the
    // counts to 0.
    void openChecks_data()
    {
        QTest::addColumn<int>("easy");
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("difficult");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("easyAfter");
        QTest::addColumn<int>("countAfter");
        QTest::newRow("five of each") << 5 << 5 << 5 << int(OpenStatus::Ok) << QString() << 5 << 15;
        QTest::newRow("four easy") << 4 << 5 << 5 << int(OpenStatus::Warning) << messages::notEnoughQuestions
                                   << 4 << 14;
        QTest::newRow("no difficult")
            << 5 << 5 << 0 << int(OpenStatus::Invalid) << messages::insufficientQuestions << 0 << 0;
        QTest::newRow("no questions")
            << 0 << 0 << 0 << int(OpenStatus::Invalid) << messages::insufficientQuestions << 0 << 0;
    }

    void openChecks()
    {
        QFETCH(int, easy);
        QFETCH(int, medium);
        QFETCH(int, difficult);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, easyAfter);
        QFETCH(int, countAfter);
        const QString path = m_dir.filePath(QStringLiteral("checks.pdg"));
        QCOMPARE(WriteQuestionFile(path, questions(easy, medium, difficult),
                                   DisplayFont{QStringLiteral("Arial"), false, true, 20}),
                 WriteStatus::Ok);
        QuestionBank bank;
        const OpenResult r = OpenQuestionBank(bank, path);
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.message, message);
        QCOMPARE(int(bank.easyCount()), easyAfter);
        QCOMPARE(int(bank.questionCount), countAfter);
        // The font is kept as read even when there are too few questions.
        QCOMPARE(bank.font, (DisplayFont{QStringLiteral("Arial"), false, true, 20}));
    }

    // Each row replaces the default font trailer. A missing trailer falls back to Verdana 18. A
    // comma ends the name because the item reader splits on it. Any non-zero flag, such as 7,
    // counts as true. An unreadable bold value counts as false, and reading goes on with the next
    // field.
    void fontTrailer_data()
    {
        QTest::addColumn<QStringList>("trailer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("size");
        QTest::newRow("none") << QStringList{} << "Verdana" << false << false << 18;
        QTest::newRow("name only") << QStringList{QStringLiteral("Georgia")} << "Georgia" << false << false
                                   << 18;
        QTest::newRow("name with comma")
            << QStringList{QStringLiteral("Times, serif")} << "Times" << false << false << 18;
        QTest::newRow("any non-zero is yes") << QStringList{QStringLiteral("Arial"), QStringLiteral(" 1 "),
                                                            QStringLiteral(" 7 "), QStringLiteral(" 12 ")}
                                             << "Arial" << true << true << 12;
        QTest::newRow("unreadable bold keeps going")
            << QStringList{QStringLiteral("Arial"), QStringLiteral("x"), QStringLiteral("-1 "),
                           QStringLiteral(" 14 ")}
            << "Arial" << false << true << 14;
    }

    void fontTrailer()
    {
        QFETCH(QStringList, trailer);
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, size);
        const auto body = FormatQuestionFile(questions(5, 5, 5), DisplayFont{});
        // Cuts the formatted file just before the default "Verdana" line, so the bytes appended
        // after it become the whole trailer.
        QByteArray bytes = body->left(body->indexOf("Verdana\r\n"));
        bytes += crlf(trailer);
        QuestionBank bank;
        QCOMPARE(OpenQuestionBankBytes(bank, bytes).status, OpenStatus::Ok);
        QCOMPARE(bank.font, (DisplayFont{name, bold, italic, qint16(size)}));
    }

    // Each row must be refused: empty or blank input, a count that is not a number, negative or
    // too large, a count larger than the records that follow, a file ending inside a record or
    // inside quotes, a category outside 1 to 3 or given as text, and non-text bytes.
    void badInputLeavesNoFileOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray record = "\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n");
        QTest::newRow("count abc") << QByteArray("abc\r\n");
        QTest::newRow("count -3") << QByteArray("-3 \r\n");
        QTest::newRow("count 32767") << QByteArray(" 32767 \r\n") + record + " 1 \r\n";
        QTest::newRow("count 501") << QByteArray(" 501 \r\n") + record + " 1 \r\n";
        QTest::newRow("count overflows") << QByteArray(" 99999999999 \r\n");
        QTest::newRow("ends inside a record")
            << QByteArray(" 2 \r\n") + record + " 1 \r\n\"q2\"\r\n\"a\"\r\n";
        QTest::newRow("ends inside quotes") << QByteArray(" 1 \r\n\"q\r\n");
        QTest::newRow("category 0") << QByteArray(" 1 \r\n") + record + " 0 \r\n";
        QTest::newRow("category 7") << QByteArray(" 1 \r\n") + record + " 7 \r\n";
        QTest::newRow("text for a category") << QByteArray(" 1 \r\n") + record + "\"Easy\"\r\n";
        // A fixed, repeatable mix of bytes, so any failure can be reproduced exactly.
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7919 + 13) % 256);
        QTest::newRow("binary") << binary;
        QTest::newRow("nul bytes") << QByteArray(64, '\0');
    }

    void badInputLeavesNoFileOpen()
    {
        QFETCH(QByteArray, bytes);
        const QString path = write(QStringLiteral("bad.pdg"), bytes);
        QuestionBank bank;
        // The bank is filled with counts beforehand so that the test shows a failed open clears
        // them and does not just leave the defaults in place.
        bank.categoryCounts = {9, 9, 9};
        bank.questionCount = 27;
        const OpenResult r = OpenQuestionBank(bank, path);
        QCOMPARE(r.status, OpenStatus::Invalid);
        QCOMPARE(r.message, messages::invalidFile);
        QCOMPARE(bank.easyCount(), qint16(0));
        QVERIFY(!bank.isOpen());
        QCOMPARE(bank.font, DisplayFont{});
    }

    // A missing file, a folder and an empty path all give the same invalidFile message.
    void missingFileDirectoryAndHugeFile()
    {
        QuestionBank bank;
        QCOMPARE(OpenQuestionBank(bank, m_dir.filePath(QStringLiteral("absent.pdg"))).message,
                 messages::invalidFile);
        QCOMPARE(OpenQuestionBank(bank, m_dir.path()).message, messages::invalidFile);
        QCOMPARE(OpenQuestionBank(bank, QString()).message, messages::invalidFile);

        // 50 MB that begins like a good file: refused before it is read.
        const QString huge = m_dir.filePath(QStringLiteral("huge.pdg"));
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*FormatQuestionFile(questions(5, 5, 5), DisplayFont{}));
        // Grows the file to 50 MB after a valid start, so only its size can cause the refusal.
        QVERIFY(f.resize(50 * 1024 * 1024));
        f.close();
        QCOMPARE(OpenQuestionBank(bank, huge).status, OpenStatus::Invalid);
        QVERIFY(!bank.isOpen());
    }

    // A quiz is Windows-1252, or UTF-8 from a modern editor; a Windows-1252
    // file that happens to be valid UTF-8 is never misread.
    void readsUtf8AndWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString german = QStringLiteral("Wie hei\u00dft die Stra\u00dfe? \u2013 \u20ac");
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("Windows-1252") << textcodec::toCp1252(german).value() << german;
        QTest::newRow("UTF-8 with its mark") << mark + german.toUtf8() << german;
        const QString french = QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e in der Stra\u00dfe");
        QTest::newRow("UTF-8 without a mark") << french.toUtf8() << french;
        // "\u00df" and a stored quote: the bytes DF A5, which as UTF-8 would be one N'Ko letter.
        QTest::newRow("Windows-1252, valid UTF-8 by accident")
            << QByteArray("Gro\xDF\xA5") << QStringLiteral("Gro\u00df\"");
        const QString polish = QStringLiteral("\u0141\u00f3d\u017a");
        // Ł, ó and ź lie outside Windows-1252, so only the mark makes them readable.
        QTest::newRow("UTF-8 beyond Windows-1252, with its mark") << mark + polish.toUtf8() << polish;
        // Without the mark such a file is taken as Windows-1252: every byte is
        // kept, and the editor can write the file back as it was.
        QTest::newRow("UTF-8 beyond Windows-1252, without a mark")
            << polish.toUtf8() << QStringLiteral("\u00c5\u0081\u00c3\u00b3d\u00c5\u00ba");
    }

    // The row's bytes replace the "@@" text of question 1 inside an otherwise Windows-1252 file. A
    // byte-order mark is moved to the very start of the file, because that is where the reader
    // looks for it.
    void readsUtf8AndWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QList<GameQuestion> list = questions(5, 5, 5);
        list[0].text = QStringLiteral("@@");
        QByteArray file = *FormatQuestionFile(list, DisplayFont{});
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        file.replace("@@", marked ? bytes.mid(3) : bytes);
        if (marked)
            file.prepend(bytes.left(3));
        QuestionBank bank;
        QCOMPARE(OpenQuestionBankBytes(bank, file).status, OpenStatus::Ok);
        // Record 2 must still read as E2, which shows the rest of the file was decoded the same
        // way as the changed record.
        const auto q = ReadQuestionRecordBytes(bank, file, 1);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QCOMPARE(ReadQuestionRecordBytes(bank, file, 2)->text, QStringLiteral("E2"));
    }

    // π cannot be encoded in Windows-1252, and a CRLF inside a text would break the line-per-field
    // layout, so both writes are refused as UnwritableCharacter and the old contents stay in
    // place.
    void writerRefusesWhatItCannotStore()
    {
        QList<GameQuestion> list = questions(5, 5, 5);
        list[3].answers[1] = QStringLiteral("\u03c0 r squared");
        const QString path = write(QStringLiteral("keep.pdg"), QByteArray("old contents"));
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::UnwritableCharacter);
        list[3].answers[1] = QStringLiteral("two\r\nlines");
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::UnwritableCharacter);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old contents"));
        // A folder that does not exist gives CannotWrite instead of UnwritableCharacter, which
        // keeps the two kinds of failure apart.
        QCOMPARE(WriteQuestionFile(m_dir.filePath(QStringLiteral("no/such/folder/x.pdg")), questions(5, 5, 5),
                                   DisplayFont{}),
                 WriteStatus::CannotWrite);
    }

    // Record numbers run from 1 to questionCount, so 0 and 16 are refused for a 15-question file.
    void readRecordBeyondTheFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("short.pdg"));
        QCOMPARE(WriteQuestionFile(path, questions(5, 5, 5), DisplayFont{}), WriteStatus::Ok);
        QuestionBank bank;
        OpenQuestionBank(bank, path);
        QVERIFY(!ReadQuestionRecord(bank, 0));
        QVERIFY(!ReadQuestionRecord(bank, 16));
        QCOMPARE(ReadQuestionRecord(bank, 15)->text, QStringLiteral("D5"));
        // The record read goes back to the file on disk at each call, so once the file is removed
        // even record 1 fails.
        QFile::remove(path);
        QVERIFY(!ReadQuestionRecord(bank, 1));
    }

    // Items end at a line break (CRLF or LF alone) or at a comma. Leading blanks and tabs are
    // dropped, but inner spaces are kept. A quoted item keeps its commas, and anything after the
    // closing quote is skipped up to the next separator. An empty line gives an empty item.
    void itemReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("line ends") << QStringLiteral("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("commas") << QStringLiteral("a,b , c\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("blanks and tabs before") << QStringLiteral("  \t x y  \r\n") << QStringList{"x y"};
        QTest::newRow("quoted keeps commas") << QStringLiteral("\"a, b\",c") << QStringList{"a, b", "c"};
        QTest::newRow("after the quote is skipped")
            << QStringLiteral("\"a\" junk,b") << QStringList{"a", "b"};
        QTest::newRow("empty line is an empty item")
            << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
    }

    void itemReader()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        ItemReader reader(text);
        QStringList read;
        // readText returns an empty optional once the text runs out, which ends the loop.
        while (const auto item = reader.readText())
            read << *item;
        QCOMPARE(read, items);
    }

    // Parsing accepts an optional minus and surrounding blanks within the qint16 range, so -32768
    // is read but 32768 is refused, as are trailing letters, a lone minus and an empty string.
    void numbers()
    {
        QCOMPARE(parseNumber(u" 25 "), std::optional<qint16>(25));
        QCOMPARE(parseNumber(u"-1"), std::optional<qint16>(-1));
        QCOMPARE(parseNumber(u"-32768"), std::optional<qint16>(-32768));
        QVERIFY(!parseNumber(u"32768"));
        QVERIFY(!parseNumber(u"1x"));
        QVERIFY(!parseNumber(u"-"));
        QVERIFY(!parseNumber(u""));
        QCOMPARE(formatNumber(25), QStringLiteral(" 25 "));
        QCOMPARE(formatNumber(-1), QStringLiteral("-1 "));
        QCOMPARE(formatNumber(0), QStringLiteral(" 0 "));
    }
};

QTEST_GUILESS_MAIN(QuestionFileTest)
#include "test_questionfile.moc"
