// The readers of GIFT, Aiken, Moodle XML and CSV files, what makes a text
// storable, and the game questions made of what they read.
#include "questions/exchangeformats.h"
#include "questions/gameimport.h"
#include "questions/questionbank.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A question in one line: "S" single answer, "M" several answers or "T"
// true/false, the text, then each option as its weight and text.
QString describe(const ImportedQuestion &q)
{
    // Builds one pipe-joined line from the kind letter, the text, the true/false value where there
    // is one, and each option; for example, a single-answer question "Two?" with options "4" at
    // 100 and "5" at 0 gives "S|Two?|100:4|0:5".
    QStringList parts;
    // The kind's letter is the first field, so a row's expected string shows the kind before the
    // text.
    switch (q.kind) {
    case ImportedKind::SingleAnswer:
        parts << QStringLiteral("S");
        break;
    case ImportedKind::SeveralAnswers:
        parts << QStringLiteral("M");
        break;
    case ImportedKind::TrueFalse:
        parts << QStringLiteral("T");
        break;
    }
    parts << q.text;
    // Only a true/false question adds its answer as a field; any options it holds still follow it,
    // so "Ice is hot." marked false reads "T|Ice is hot.|false".
    if (q.kind == ImportedKind::TrueFalse)
        parts << (q.answerIsTrue ? QStringLiteral("true") : QStringLiteral("false"));
    // The weight is printed with QString::number, so a negative weight keeps its sign, as in
    // "-100:4".
    for (const ImportedOption &o : q.options)
        parts << QString::number(o.weight) + u':' + o.text;
    return parts.join(u'|');
}

// Keeps the reader's order, so comparing this list with a row's expected list checks the order of
// the questions as well as their content.
QStringList describeAll(const ImportRead &read)
{
    QStringList out;
    for (const ImportedQuestion &q : read.questions)
        out << describe(q);
    return out;
}

QStringList leftOutLines(const QList<LeftOut> &leftOut)
{
    QStringList out;
    for (const LeftOut &l : leftOut)
        out << l.text();
    return out;
}

// A QByteArray made from a bare C string ends at the first NUL byte, so rows whose bytes must hold
// NULs build their QByteArray with an explicit size instead.
QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// A game question in one line: its level, the text, the correct answer,
// then the wrong ones.
QString describeGame(const GameQuestion &q)
{
    // The level is written as its number: Easy is 1, Medium 2 and Difficult 3, the same mapping
    // levelShortfall builds with level + 1, so "1|Q|a|b|c|d" is an Easy question whose correct
    // answer "a" comes first.
    QStringList parts{QString::number(static_cast<int>(q.category)), q.text};
    for (const QString &answer : q.answers)
        parts << answer;
    return parts.join(u'|');
}

// A file of that name and content read as the program reads it, its format
// found by its name and content.
ImportRead readFile(const QString &name, const QByteArray &bytes)
{
    // The temporary folder is removed when it goes out of scope, so the file is read before this
    // function returns; a failed open or a short write gives an empty ImportRead.
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    // Reading through the path, rather than calling one reader directly, lets the file's name and
    // content choose the format.
    return ReadImportFile(file.fileName());
}

// With mark set the encoder puts a byte order mark before the text; without it only the encoded
// characters are written, which the "UTF-16 with no mark" row relies on.
QByteArray encoded(QStringConverter::Encoding encoding, const QString &text, bool mark)
{
    QStringEncoder encoder(encoding,
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// Ends each left-out line for a kind of question that is not multiple-choice or true/false, so the
// expected strings are built as the reason plus this suffix.
const QString kNotChoice = QStringLiteral("; Pondera asks multiple-choice and true/false questions only");

// How a report names a character: its code point, and its Unicode name
// where the program knows the names.
QString named(const char *codePoint, const char *name)
{
#ifdef PONDERA_HAVE_ICU
    // With ICU the report gives both the code point and the name, for example "U+0141 LATIN
    // CAPITAL LETTER L WITH STROKE"; without ICU only "U+0141" is given, so the expected text
    // follows the same build switch.
    return QStringLiteral("%1 %2").arg(QLatin1StringView(codePoint), QLatin1StringView(name));
#else
    Q_UNUSED(name);
    return QLatin1StringView(codePoint);
#endif
}

// "holds the character "ł" (U+0142 ...), which a Pondera file cannot store"
QString cannotStore(const QString &character, const char *codePoint, const char *name)
{
    // The storable, textFiles and gameQuestions tests all share this wording, so a change to the
    // report's sentence needs to be made here only once.
    return QStringLiteral("holds the character \"%1\" (%2), which a Pondera file cannot store")
        .arg(character, named(codePoint, name));
}

} // namespace

// Each private slot is one test; a slot named with "_data" fills the rows that the slot of the
// same name without it reads through QFETCH.
class QuestionImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every format the program writes, saved under its own ending, is found
    // as that format by its name and content, offered by the import dialog's
    // filter, and read back with the same questions.
    void everyWrittenFormatReadsBack()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ImportedQuestion q;
        q.text = QStringLiteral("Which is a fruit?");
        // One right answer at 100 and three wrong ones at 0 give a question that every writer can
        // express.
        q.options = {{QStringLiteral("Apple"), 100},
                     {QStringLiteral("Carrot"), 0},
                     {QStringLiteral("Leek"), 0},
                     {QStringLiteral("Onion"), 0}};
        // The category path ends in a level name and the level is also set, so writers that store
        // either one have something to write.
        q.category = QStringLiteral("$course$/Food/Easy");
        q.level = Category::Easy;
        int written = 0;
        for (const ExchangeFormat &format : exchangeFormats()) {
            // Formats without a writer can only be read and are skipped; the count below shows how
            // many were tried.
            if (!format.write)
                continue;
            ++written;
            // The file is named "Food" plus the format's own ending, so the reader has to
            // recognise the format from that ending and the content together.
            const QString path = dir.filePath(QStringLiteral("Food") + format.exportSuffix);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(format.write({q}, QStringLiteral("Food")));
            file.close();
            // The import dialog's filter has to list "*" followed by the ending, or a file saved
            // in that format could not be picked.
            QVERIFY2(importFilter().contains(u'*' + format.exportSuffix), qPrintable(format.name));
            const ImportRead read = ReadImportFile(path);
            QVERIFY2(read.ok, qPrintable(format.name + u' ' + read.message));
            // The detected format has to carry the same name as the one that wrote the file, not
            // just any format that happens to read it.
            QCOMPARE(importFormatName(read.format), format.name);
            QCOMPARE(read.questions.size(), 1);
            QCOMPARE(read.questions[0].text, q.text);
            QCOMPARE(read.questions[0].options.size(), q.options.size());
        }
        // If no format had a writer the loop would check nothing and still pass; requiring three
        // written formats rules that out.
        QVERIFY(written >= 3);
    }

    // ---------------------------------------------------------------- GIFT
    void gift_data()
    {
        // Each row gives the raw file bytes, the expected describe() lines, the expected left-out
        // reasons and the expected notes.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("notes");

        // The "//" comment line and the "::Capital::" title are dropped; "=" marks the answer at
        // 100 and "~" marks each wrong one at 0.
        QTest::newRow("single answer, comments, title")
            << utf8("// a comment\n::Capital::What is the capital of France? {=Paris ~Lyon ~Nice ~Lille}\n")
            << QStringList{"S|What is the capital of France?|100:Paris|0:Lyon|0:Nice|0:Lille"}
            << QStringList{} << QStringList{};
        // CR LF endings and answers spread over several lines are accepted, and the options keep
        // their order in the file, so the right one can stand second.
        QTest::newRow("answers over several lines, CR LF")
            << utf8("Which is a fruit?\r\n{\r\n  ~Carrot\r\n  =Apple\r\n  ~Leek\r\n}\r\n\r\n// end\r\n")
            << QStringList{"S|Which is a fruit?|0:Carrot|100:Apple|0:Leek"} << QStringList{} << QStringList{};
        // "~%50%2" is an answer "2" with weight 50; with no "=" answer the weights make this a
        // several-answers question, and its two positive weights add up to 100.
        QTest::newRow("several answers by weight")
            << utf8("Which are prime? {~%50%2 ~%50%3 ~%-100%4 ~%-100%9}")
            << QStringList{"M|Which are prime?|50:2|50:3|-100:4|-100:9"} << QStringList{} << QStringList{};
        // T, F, TRUE and FALSE are all accepted, each giving a true/false question with no
        // options.
        QTest::newRow("true and false in every spelling")
            << utf8("The Sun is a star. {T}\n\nIce is hot. {F}\n\nWater is wet. {TRUE}\n\nFire is cold. "
                    "{FALSE}")
            << QStringList{"T|The Sun is a star.|true", "T|Ice is hot.|false", "T|Water is wet.|true",
                           "T|Fire is cold.|false"}
            << QStringList{} << QStringList{};
        // Text after "#" is answer feedback and "####" begins general feedback; all of it is
        // dropped, and three questions with feedback give a single note.
        QTest::newRow("feedback is dropped and said once")
            << utf8("Two plus two? {=4#Right! ~5#No ~3}\n\nThe Moon is a planet. {F#It is a moon.}\n\n"
                    "Pick one {=a ~b ####General feedback}")
            << QStringList{"S|Two plus two?|100:4|0:5|0:3", "T|The Moon is a planet.|false",
                           "S|Pick one|100:a|0:b"}
            << QStringList{} << QStringList{"Feedback in the file was not taken in."};
        // In the C string "\\=" is the two characters backslash and "=" in the file; the reader
        // turns each escaped =, {, }, ~, :, # and backslash back into the plain character.
        QTest::newRow("escapes")
            << utf8("Is 1 \\= 1 \\{really\\} \\~ about\\: \\#1? {=yes \\~ sure ~no\\=way ~a \\\\ b}")
            << QStringList{"S|Is 1 = 1 {really} ~ about: #1?|100:yes ~ sure|0:no=way|0:a \\ b"}
            << QStringList{} << QStringList{};
        // Under [html] the tags are removed and entities decoded, so "&nbsp;" becomes U+00A0 and
        // "&lt;" becomes "<"; the img tag is dropped unloaded and a note says so.
        QTest::newRow("html is plain text, a picture never loaded")
            << utf8("[html]<p>Is <b>x</b> &lt; y&nbsp;&amp; <img src=\"file:///etc/passwd\">z?</p> "
                    "{=[html]<i>Yes</i> ~No &amp; never}")
            << QStringList{"S|Is x < y\u00A0& z?|100:Yes|0:No & never"} << QStringList{}
            << QStringList{"Pictures and files in the questions were not taken in."};
        // Under [moodle], [plain] and [markdown] nothing is decoded, so "<b>" and "**Bold**" stay
        // exactly as they were written.
        QTest::newRow("moodle, plain and markdown texts are kept as written")
            << utf8("[moodle]2 < 3? {T}\n\n[plain]<b> {F}\n\n[markdown]**Bold** {=a ~b}")
            << QStringList{"T|2 < 3?|true", "T|<b>|false", "S|**Bold**|100:a|0:b"} << QStringList{}
            << QStringList{};
        // Line breaks are the text's own; the fitting joins them and says so.
        QTest::newRow("a text over several lines, a written line break, Markdown")
            << utf8("What is\n   the answer? {=42 ~41}\n\nOne\\ntwo {T}\n\n"
                    "[markdown]# Sums\n- first\n- second\n{=a ~b}")
            << QStringList{"S|What is\nthe answer?|100:42|0:41", "T|One\ntwo|true",
                           "S|# Sums\n- first\n- second|100:a|0:b"}
            << QStringList{} << QStringList{};
        // "%d", "%s", "%" and "%run" have no "%number%" shape and stay text, while "%50,0%" takes
        // a comma as the decimal sign and counts as weight 50.
        QTest::newRow("answers that begin with a percent sign are text")
            << utf8("Which prints a number? {=%d ~%s ~% ~%run}\n\nHalf each {~%50%a ~%50,0%b ~%-100%c}")
            << QStringList{"S|Which prints a number?|100:%d|0:%s|0:%|0:%run", "M|Half each|50:a|50:b|-100:c"}
            << QStringList{} << QStringList{};
        // Learning platforms take answers inside the sentence as a gap.
        QTest::newRow("missing-word questions")
            << utf8("Moodle costs {~lots of money =nothing ~a small amount} to download.\n\n"
                    "Grass is {TRUE####It is.} (see page 4)\n\n"
                    "Es ist {=hier ~dort}\";\n\n"
                    "{=Paris ~Lyon} is the capital of France.")
            << QStringList{"S|Moodle costs _____ to download.|0:lots of money|100:nothing|0:a small amount",
                           "T|Grass is _____ (see page 4)|true", "S|Es ist _____\";|100:hier|0:dort",
                           "S|_____ is the capital of France.|100:Paris|0:Lyon"}
            << QStringList{} << QStringList{"Feedback in the file was not taken in."};
        // The first three questions have no blank lines between them, so they form one block that
        // is left out under its first line; "Fourth?" follows a blank line and is read.
        QTest::newRow("questions with no blank line between them")
            << utf8("First? {=a ~b}\nSecond? {=c ~d}\n::Third:: Third? {T}\n\nFourth? {F}")
            << QStringList{"T|Fourth?|false"}
            << QStringList{"line 1: several questions with no blank line between them; a blank line "
                           "separates GIFT questions"}
            << QStringList{};
        // Each left-out block is reported at its first line (1, 3, 5 and so on): "{}" is an essay,
        // "->" a matching, "#" a numerical, answers that are all "=" a short answer, and text with
        // no braces a description.
        QTest::newRow("kinds that are left out, reading goes on")
            << utf8("Write an essay. {}\n\n"
                    "Match them. {=cat -> mouse =dog -> bone}\n\n"
                    "Pi to two places? {#3.14:0.01####Use 3.14.}\n\n"
                    "Capital of Italy? {=Rome =rome}\n\n"
                    "Describe a cat. {####Mention the whiskers.}\n\n"
                    "Just some words.\n\n"
                    "The {=cat} sat on the mat.\n\n"
                    "Still read? {=yes ~no}")
            << QStringList{"S|Still read?|100:yes|0:no"}
            << QStringList{"line 1: an essay question" + kNotChoice,
                           "line 3: a matching question" + kNotChoice,
                           "line 5: a numerical question" + kNotChoice,
                           "line 7: a short-answer question" + kNotChoice,
                           "line 9: an essay question" + kNotChoice,
                           "line 11: a text with no answers (a description)" + kNotChoice,
                           "line 13: a short-answer question" + kNotChoice}
            << QStringList{};
        QTest::newRow("malformed questions, reading goes on")
            << utf8("No end {=a ~b\n\n"
                    "Nobody right {~a ~b}\n\n"
                    "Bad weight {~%150%a =b}\n\n"
                    "Loose start {a ~b}\n\n"
                    "::Title never closed {=a ~b}\n\n"
                    "Fine {=a ~b}")
            << QStringList{"S|Fine|100:a|0:b"}
            << QStringList{"line 1: the answers are not closed with \"}\"",
                           "line 3: no answer is marked correct",
                           "line 5: the weight of answer 1 is not a percentage from -100 to 100",
                           "line 7: the answers do not begin with \"=\" or \"~\"",
                           "line 9: the title is not closed with \"::\""}
            << QStringList{};
        // These bytes are not valid UTF-8, so the reader falls back to Windows-1252, where 0xE9 is
        // "é".
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("Caf\xE9 or th\xE9? {=caf\xE9 ~th\xE9}")
            << QStringList{"S|Caf\u00E9 or th\u00E9?|100:caf\u00E9|0:th\u00E9"} << QStringList{}
            << QStringList{};
        // An empty file still reads as ok, with no questions, no reasons and no notes.
        QTest::newRow("an empty file") << QByteArray() << QStringList{} << QStringList{} << QStringList{};
    }

    // Every row expects ok, including rows whose questions are all left out, because leaving
    // questions out is reported rather than failing the read.
    void gift()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);
        QFETCH(QStringList, notes);
        const ImportRead read = ReadGift(file);
        QVERIFY(read.ok);
        QCOMPARE(describeAll(read), questions);
        QCOMPARE(leftOutLines(read.leftOut), leftOut);
        QCOMPARE(read.notes, notes);
    }

    void giftCategoriesGiveLevels()
    {
        // A $CATEGORY line applies to the questions after it: "Medium" as the last part gives that
        // level, "Maths" gives none, and lower-case "difficult" still gives Difficult. Each
        // question's line is its own first line (3, 6 and 11), never the category or comment line
        // above it.
        const ImportRead read = ReadGift("$CATEGORY: $course$/Quiz/Medium\n\nA? {=a ~b}\n\n"
                                         "$CATEGORY: Maths\nB? {=a ~b}\n\n"
                                         "$CATEGORY: top/difficult\n\n// note\nC? {T}");
        QCOMPARE(read.questions.size(), 3);
        QCOMPARE(read.questions[0].category, QStringLiteral("$course$/Quiz/Medium"));
        QCOMPARE(read.questions[0].level, std::optional(Category::Medium));
        QCOMPARE(read.questions[0].line, 3);
        QCOMPARE(read.questions[1].category, QStringLiteral("Maths"));
        QVERIFY(!read.questions[1].level);
        QCOMPARE(read.questions[1].line, 6);
        QCOMPARE(read.questions[2].level, std::optional(Category::Difficult));
        QCOMPARE(read.questions[2].line, 11);
    }

    // --------------------------------------------------------------- Aiken
    void aiken_data()
    {
        // Each row gives the file bytes, the expected describe() lines and the expected left-out
        // reasons.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        // Options may be written "A)" or "A." with or without a following blank, and "ANSWER:"
        // without a blank also counts; B picks the second option.
        QTest::newRow("both option forms, with and without a blank")
            << utf8("What is 2 + 2?\nA) 3\nB) 4\nC)5\nANSWER: B\n\nWhich is blue?\nA. "
                    "Sky\nB.Grass\nANSWER:A\n")
            << QStringList{"S|What is 2 + 2?|0:3|100:4|0:5", "S|Which is blue?|100:Sky|0:Grass"}
            << QStringList{};
        // A question can begin right after the previous ANSWER line, its text lines are joined
        // with "\n", and a lower-case answer letter is accepted.
        QTest::newRow("no blank lines between questions, a text over two lines")
            << utf8("First\nquestion?\nA. x\nB. y\nANSWER: A\nSecond?\nA. x\nB. y\nANSWER: b\n")
            << QStringList{"S|First\nquestion?|100:x|0:y", "S|Second?|0:x|100:y"} << QStringList{};
        QTest::newRow("not finished, one option, a letter that is no option; reading goes on")
            << utf8("Unfinished?\nA. x\nB. y\n\n"
                    "Lonely?\nA. only\nANSWER: A\n\n"
                    "Wrong letter?\nA. x\nB. y\nANSWER: E\n\n"
                    "Two letters?\nA. x\nB. y\nANSWER: A, B\n\n"
                    "Fine?\nA. x\nB. y\nANSWER: A\n\n"
                    "Broken off?\nA. x\n"
                    "Next one?\nA. p\nB. q\nANSWER: B\n\n"
                    "ANSWER: C\n\n"
                    "Last, with no answer?\nA. x\nB. y")
            << QStringList{"S|Fine?|100:x|0:y", "S|Next one?|0:p|100:q"}
            << QStringList{"line 1: the question is not finished: it has no ANSWER line",
                           "line 5: the question has only one option",
                           "line 9: the answer letter E is not one of the question's options",
                           "line 14: its ANSWER line (line 17) does not give one letter",
                           "line 24: the question is not finished: it has no ANSWER line",
                           "line 31: an ANSWER line with no question before it",
                           "line 33: the question is not finished: it has no ANSWER line"};
        // An ANSWER right after the text means there are no options, and that question is left
        // out.
        QTest::newRow("a question with no options")
            << utf8("Where are the options?\nANSWER: A\n") << QStringList{}
            << QStringList{"line 1: the question has no options"};
    }

    // As with GIFT, every row expects ok, and leaving questions out is reported rather than
    // failing the read.
    void aiken()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);
        const ImportRead read = ReadAiken(file);
        QVERIFY(read.ok);
        QCOMPARE(describeAll(read), questions);
        QCOMPARE(leftOutLines(read.leftOut), leftOut);
    }

    // ---------------------------------------------------------- Moodle XML
    void moodleXml_data()
    {
        // Each row gives the file bytes, the expected describe() lines, the left-out reasons and
        // the notes.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("notes");

        // The answer "&lt;p&gt;Yes&lt;/p&gt;" is first un-escaped by XML into "<p>Yes</p>" and
        // then stripped as HTML, giving "Yes". single false makes a several-answers question, and
        // for true/false the answer at fraction 100 gives the value.
        QTest::newRow("single, several and true/false")
            << utf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                    "<question type=\"multichoice\">\n"
                    "  <name><text>Q1</text></name>\n"
                    "  <questiontext format=\"html\"><text><![CDATA[<p>Is 2 &gt; 1 &amp; true?</p>]]></text>"
                    "</questiontext>\n"
                    "  <single>true</single>\n"
                    "  <answer fraction=\"100\" format=\"html\"><text>&lt;p&gt;Yes&lt;/p&gt;</text>"
                    "<feedback><text>Well done</text></feedback></answer>\n"
                    "  <answer fraction=\"0\"><text>No</text></answer>\n"
                    "</question>\n"
                    "<question type=\"multichoice\">\n"
                    "  <questiontext format=\"plain_text\"><text>Pick the even ones</text></questiontext>\n"
                    "  <single>false</single>\n"
                    "  <answer fraction=\"50\"><text>2</text></answer>\n"
                    "  <answer fraction=\"-50\"><text>3</text></answer>\n"
                    "  <answer fraction=\"50\"><text>4</text></answer>\n"
                    "</question>\n"
                    "<question type=\"truefalse\">\n"
                    "  <questiontext><text>Snow is white.</text></questiontext>\n"
                    "  <answer fraction=\"100\"><text>true</text></answer>\n"
                    "  <answer fraction=\"0\"><text>false</text></answer>\n"
                    "</question>\n"
                    "</quiz>\n")
            << QStringList{"S|Is 2 > 1 & true?|100:Yes|0:No", "M|Pick the even ones|50:2|-50:3|50:4",
                           "T|Snow is white.|true"}
            << QStringList{} << QStringList{"Feedback in the file was not taken in."};
        // Left-out reasons use the XML line of each question; an unknown type is named in quotes,
        // the @@PLUGINFILE@@ picture and its file element are dropped, and the text left over is
        // trimmed to "Look".
        QTest::newRow("other types left out, pictures dropped")
            << utf8("<quiz>\n"
                    "<question type=\"matching\"><questiontext><text>m</text></questiontext></question>\n"
                    "<question type=\"shortanswer\"><questiontext><text>s</text></questiontext></question>\n"
                    "<question type=\"essay\"/>\n"
                    "<question type=\"wobble\"/>\n"
                    "<question type=\"multichoice\"><questiontext format=\"html\"><text>"
                    "<![CDATA[Look <img src=\"@@PLUGINFILE@@/a.png\">]]></text>"
                    "<file name=\"a.png\" encoding=\"base64\">AAAA</file></questiontext>"
                    "<answer fraction=\"100\"><text>a</text></answer><answer fraction=\"0\"><text>b</text>"
                    "</answer></question>\n"
                    "<question type=\"multichoice\"><questiontext><text>none right</text></questiontext>"
                    "<answer fraction=\"0\"><text>a</text></answer></question>\n"
                    "<question type=\"truefalse\"><questiontext><text>tf</text></questiontext>"
                    "<answer fraction=\"0\"><text>true</text></answer></question>\n"
                    "</quiz>")
            << QStringList{"S|Look|100:a|0:b"}
            << QStringList{"line 2: a matching question" + kNotChoice,
                           "line 3: a short-answer question" + kNotChoice,
                           "line 4: an essay question" + kNotChoice,
                           "line 5: a question of the type \"wobble\"" + kNotChoice,
                           "line 7: no answer is marked correct",
                           "line 8: the true/false question does not say which answer is correct"}
            << QStringList{"Pictures and files in the questions were not taken in."};
        // A document cut short still reads as ok: the questions before the break stay, and the
        // reason carries the XML parser's own message.
        QTest::newRow("broken off: what came before stays")
            << utf8("<quiz><question type=\"truefalse\"><questiontext><text>ok</text></questiontext>"
                    "<answer fraction=\"100\"><text>false</text></answer></question>\n"
                    "<question type=\"multichoice\"><questiontext><text>cut</text>")
            << QStringList{"T|ok|false"}
            << QStringList{"line 2: the file is not well-formed XML from here (Premature end of document.); "
                           "the rest was not read"}
            << QStringList{};
    }

    void moodleXml()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);
        QFETCH(QStringList, notes);
        const ImportRead read = ReadMoodleXml(file);
        QVERIFY(read.ok);
        QCOMPARE(describeAll(read), questions);
        QCOMPARE(leftOutLines(read.leftOut), leftOut);
        QCOMPARE(read.notes, notes);
    }

    void moodleXmlCategories()
    {
        // A question of type "category" reads no question; it sets the category and level for the
        // questions after it.
        const ImportRead read = ReadMoodleXml(
            "<quiz><question type=\"category\"><category><text>$course$/Birds/Difficult</text></category>"
            "</question><question type=\"truefalse\"><questiontext><text>Owls hoot.</text></questiontext>"
            "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        QCOMPARE(read.questions.size(), 1);
        QCOMPARE(read.questions[0].category, QStringLiteral("$course$/Birds/Difficult"));
        QCOMPARE(read.questions[0].level, std::optional(Category::Difficult));
    }

    // A document type, and with it entities of the file's own (nested ones
    // that would grow without bound, or ones that name another file), is
    // refused before anything is expanded or fetched.
    void moodleXmlRefusesWhatIsNotMoodleXml_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Each level repeats the one before ten times, so the ten letters of "a" become 100 in "b"
        // and 1000 in "c"; deeper nesting would grow the same way.
        QTest::newRow("entities that multiply") << utf8(
            "<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY a \"aaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
            "<quiz><question type=\"truefalse\"><questiontext><text>&c;</text></questiontext>"
            "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        // A SYSTEM entity names a file outside the document; the row expects a refusal, not the
        // file's content.
        QTest::newRow("an entity from another file")
            << utf8("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                    "<quiz><question type=\"truefalse\"><questiontext><text>&x;</text></questiontext>"
                    "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        // Well-formed XML whose root is not "quiz" is refused.
        QTest::newRow("another root") << utf8("<html><body>Hello</body></html>");
        // The last two rows are a GIFT line and no bytes at all, neither of them XML.
        QTest::newRow("not XML") << utf8("Question? {=a ~b}");
        QTest::newRow("empty") << QByteArray();
    }

    // A refusal means all of these together: not ok, no questions and a message that is not empty.
    void moodleXmlRefusesWhatIsNotMoodleXml()
    {
        QFETCH(QByteArray, file);
        const ImportRead read = ReadMoodleXml(file);
        QVERIFY(!read.ok);
        QVERIFY(read.questions.isEmpty());
        QVERIFY(!read.message.isEmpty());
    }

    // ----------------------------------------------------------------- CSV
    void csv_data()
    {
        // "levels" holds each read question's level as its number, or "-" when the row gave none.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QStringList>("leftOut");

        // The header row is recognised and skipped; doubled quotes inside a quoted cell become one
        // quote, a quoted comma stays in the cell, and "Easy" and "3" give levels 1 and 3.
        QTest::newRow("commas, a header, quoted cells")
            << utf8("Question,Correct answer,Wrong 1,Wrong 2,Wrong 3,Level\r\n"
                    "\"Say \"\"hi\"\", please\",hi,\"a, b\",c,d,Easy\r\n"
                    "Two?,2,1,3,4,3\r\n")
            << QStringList{"S|Say \"hi\", please|100:hi|0:a, b|0:c|0:d", "S|Two?|100:2|0:1|0:3|0:4"}
            << QStringList{"1", "3"} << QStringList{};
        // The UTF-8 mark at the start is skipped, ";" is taken as the separator, and lower-case
        // "medium" gives level 2.
        QTest::newRow("semicolons, UTF-8 with the mark, no header")
            << utf8("\xEF\xBB\xBF"
                    "Cr\xC3\xA8me?;oui;non;peut-\xC3\xAAtre;jamais;medium\n")
            << QStringList{"S|Cr\u00E8me?|100:oui|0:non|0:peut-\u00EAtre|0:jamais"} << QStringList{"2"}
            << QStringList{};
        // A tab separator and Windows-1252 bytes are recognised; the blank row and the row of
        // empty cells are skipped, and the empty wrong-answer cell is dropped, leaving yes, no and
        // maybe.
        QTest::newRow("tabs, Windows-1252, fewer wrong answers, blank rows")
            << QByteArray("Caf\xE9?\tyes\tno\r\n\r\n\t\t\r\nTea?\tyes\tno\t\tmaybe\r\n")
            << QStringList{"S|Caf\u00E9?|100:yes|0:no", "S|Tea?|100:yes|0:no|0:maybe"}
            << QStringList{"-", "-"} << QStringList{};
        // The literal is split after "\xBF", and "a" is written as "\x61", because a C hex escape
        // goes on over any hex digit that follows it, and "C" and "a" are hex digits.
        QTest::newRow("a header in another language")
            << utf8("Pregunta;Respuesta correcta;Incorrecta 1;Incorrecta 2;Incorrecta 3;Nivel\n"
                    "\xC2\xBF"
                    "Capital de Espa\xC3\xB1\x61?;Madrid;Lisboa;Par\xC3\xADs;Roma;1\n")
            << QStringList{"S|\u00BFCapital de Espa\u00F1a?|100:Madrid|0:Lisboa|0:Par\u00EDs|0:Roma"}
            << QStringList{"1"} << QStringList{};
        // The wrong answers differ only by their number, like numbered column titles, yet this row
        // is read as a question and not skipped as a header.
        QTest::newRow("wrong answers that differ only by a number are no header")
            << utf8("How many sides has a square?,4 sides,3 sides,5 sides,6 sides\n")
            << QStringList{"S|How many sides has a square?|100:4 sides|0:3 sides|0:5 sides|0:6 sides"}
            << QStringList{"-"} << QStringList{};
        // A CR LF inside a quoted cell comes back as a single "\n".
        QTest::newRow("a line break in a cell")
            << utf8("\"Two\r\nlines\",a,b,c,d\n") << QStringList{"S|Two\nlines|100:a|0:b|0:c|0:d"}
            << QStringList{"-"} << QStringList{};
        QTest::newRow("rows left out, reading goes on")
            << utf8("Q1,a,b,c,d,Hard\n"
                    "Q2,a,b,c,d,Easy,extra\n"
                    "Q3\n"
                    "Q4,,b,c,d\n"
                    "Q5,a,b,c,d,difficult\n"
                    "\"Q6,a,b\n")
            << QStringList{"S|Q5|100:a|0:b|0:c|0:d"} << QStringList{"3"}
            << QStringList{"line 1: the level \"Hard\" is not Easy, Medium, Difficult, 1, 2 or 3",
                           "line 2: the row has 7 cells; a question has at most 6: the question, the correct "
                           "answer, three wrong answers and a level",
                           "line 3: the row has no correct answer", "line 4: the row has no correct answer",
                           "line 6: a quoted cell is not closed; the rest of the file was not read"};
    }

    // Levels are collected separately because describe() does not show them.
    void csv()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, levels);
        QFETCH(QStringList, leftOut);
        const ImportRead read = ReadCsv(file);
        QVERIFY(read.ok);
        QCOMPARE(describeAll(read), questions);
        QStringList gotLevels;
        for (const ImportedQuestion &q : read.questions)
            gotLevels << (q.level ? QString::number(static_cast<int>(*q.level)) : QStringLiteral("-"));
        QCOMPARE(gotLevels, levels);
        QCOMPARE(leftOutLines(read.leftOut), leftOut);
    }

    // ------------------------------------------------------ Files and format
    void formatByNameAndContent_data()
    {
        // Each row gives a file name, its content and the expected format name, or an empty string
        // when no format is found.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("format");
        // A .gift or .xml ending decides the format whatever the content, and the ending's case
        // does not matter; a .txt file is decided by its content, and any other ending finds
        // nothing.
        QTest::newRow("gift") << "q.gift" << utf8("anything") << "GIFT";
        QTest::newRow("xml") << "q.XML" << utf8("<quiz/>") << "Moodle XML";
        QTest::newRow("csv") << "q.csv" << utf8("a,b") << "CSV";
        QTest::newRow("tsv") << "q.tsv" << utf8("a\tb") << "CSV";
        QTest::newRow("txt, Aiken") << "q.txt" << utf8("Q?\nA. x\nB. y\nANSWER: A\n") << "Aiken";
        QTest::newRow("txt, GIFT") << "q.txt" << utf8("// c\nQ? {=x ~y}\n") << "GIFT";
        QTest::newRow("txt, GIFT category") << "q.txt" << utf8("$CATEGORY: x\n") << "GIFT";
        QTest::newRow("txt, neither") << "q.txt" << utf8("Dear class,\nsee you.\n") << "";
        QTest::newRow("another extension") << "q.docx" << utf8("Q? {=x ~y}") << "";
    }

    void formatByNameAndContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, format);
        // When nothing is found the format compares as an empty string, which matches the rows
        // that expect none.
        const std::optional<ImportFormat> found = DetectImportFormat(name, content);
        QCOMPARE(found ? importFormatName(*found) : QString(), format);
    }

    // What a file holds is read in the encoding it was written in; what is
    // no text, or holds nothing, is said so.
    void textFiles_data()
    {
        // Each row gives a file name, its bytes, part of the refusal message (empty when the file
        // is read), the expected describe() lines and the fitted report's lines.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // why the file is refused; empty when it is read
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("report");

        // The Russian question and its four answers are built from code points, so the expected
        // lines can be put together from the same strings.
        const QString russian = QStringLiteral(
            "\u0421\u0442\u043E\u043B\u0438\u0446\u0430 \u0420\u043E\u0441\u0441\u0438\u0438?");
        // cities[0] is the correct answer in the expected line, followed by the three wrong ones
        // in order.
        const QStringList cities{QStringLiteral("\u041C\u043E\u0441\u043A\u0432\u0430"),
                                 QStringLiteral("\u041A\u0438\u0435\u0432"),
                                 QStringLiteral("\u041C\u0438\u043D\u0441\u043A"),
                                 QStringLiteral("\u0420\u0438\u0433\u0430")};
        // Its rows: one in French, which a Pondera file stores, and one in
        // Russian, which it does not (said by the letter, not by a NUL).
        QTest::newRow("a spreadsheet saved as Unicode text: UTF-16 with its mark")
            << "sheet.csv"
            << encoded(QStringConverter::Utf16LE,
                       QStringLiteral("Question\tCorrect answer\tWrong 1\tWrong 2\tWrong 3\r\n"
                                      "Cr\u00E8me ?\toui\tnon\tpeut-\u00EAtre\tjamais\r\n") +
                           russian + u'\t' + cities.join(u'\t') + QStringLiteral("\r\n"),
                       true)
            << QString()
            << QStringList{"S|Cr\u00E8me ?|100:oui|0:non|0:peut-\u00EAtre|0:jamais",
                           "S|" + russian + "|100:" + cities[0] + "|0:" + cities[1] + "|0:" + cities[2] +
                               "|0:" + cities[3]}
            << QStringList{"line 3: the question " +
                               cannotStore(QStringLiteral("\u0421"), "U+0421", "CYRILLIC CAPITAL LETTER ES"),
                           "1 imported, 1 left out"};
        // With no mark the text is still recognised as UTF-16 (big-endian here) and read; the
        // report ends "1 imported, 0 left out".
        QTest::newRow("UTF-16 with no mark")
            << "quiz.gift"
            << encoded(QStringConverter::Utf16BE,
                       QStringLiteral("Caf\u00E9 ou th\u00E9 ? {=caf\u00E9 ~th\u00E9 ~eau ~lait}\n"), false)
            << QString() << QStringList{"S|Caf\u00E9 ou th\u00E9 ?|100:caf\u00E9|0:th\u00E9|0:eau|0:lait"}
            << QStringList{"1 imported, 0 left out"};
        // The length is given explicitly because the bytes hold NULs; with a .csv name but content
        // that is no text, the file is refused.
        QTest::newRow("a picture named .csv")
            << "photo.csv"
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff"
                          "a",
                          33)
            << "is not a text file" << QStringList{} << QStringList{};
        // The bytes 0x01 to 0x04 make the content no text in any of the encodings tried, so the
        // file is refused even though it begins as valid GIFT.
        QTest::newRow("control characters in every encoding")
            << "notes.gift" << QByteArray("Q? {=a ~b}\x01\x02\x03\x04\n") << "is not a text file"
            << QStringList{} << QStringList{};
        // An empty file is read as ok, and the fitted report adds "the file holds no questions"
        // before the count.
        QTest::newRow("an empty file")
            << "empty.gift" << QByteArray() << QString() << QStringList{}
            << QStringList{"the file holds no questions", "0 imported, 0 left out"};
        // Blank lines in a .txt file read as ok and give the same no-questions report as an empty
        // file.
        QTest::newRow("blank lines named .txt")
            << "blank.txt" << QByteArray("\r\n  \r\n") << QString() << QStringList{}
            << QStringList{"the file holds no questions", "0 imported, 0 left out"};
        // Comment and category lines alone count as no questions.
        QTest::newRow("comments and a category only")
            << "nothing.gift" << QByteArray("// to do\n$CATEGORY: Maths\n") << QString() << QStringList{}
            << QStringList{"the file holds no questions", "0 imported, 0 left out"};
        // A quiz element with no question elements gives the same no-questions report.
        QTest::newRow("an empty quiz")
            << "empty.xml" << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n</quiz>\n") << QString()
            << QStringList{} << QStringList{"the file holds no questions", "0 imported, 0 left out"};
        // A file with a left-out question does not get the no-questions line; the report gives
        // only its reason and the count.
        QTest::newRow("a file that is not empty says nothing of the kind")
            << "essay.gift" << QByteArray("Write. {}\n") << QString() << QStringList{}
            << QStringList{"line 1: an essay question" + kNotChoice, "0 imported, 1 left out"};
    }

    // The file is written under the row's name so the ending takes part in choosing the format.
    void textFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, report);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const ImportRead read = ReadImportFile(path);
        // read.ok has to be true exactly when the row expects no refusal message.
        QCOMPARE(read.ok, message.isEmpty());
        // An empty QString is contained in any string, so for rows that are read this check passes
        // whatever message there is.
        QVERIFY2(read.message.contains(message), qPrintable(read.message));
        QCOMPARE(describeAll(read), questions);
        if (read.ok)
            QCOMPARE(FitForGames(read, Category::Easy, false, kMaxQuestions).report.lines(), report);
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        // Missing, too large (a sparse file: nothing is written), and of no
        // known format: each refused with a message, no question read.
        QFile large(dir.filePath(QStringLiteral("large.gift")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // The file is made one byte larger than kMaxImportFileBytes, the smallest size that has to
        // be refused; the message below says "16 MiB".
        QVERIFY(large.resize(kMaxImportFileBytes + 1));
        large.close();
        // "Dear class," matches neither Aiken nor GIFT, which is how formatByNameAndContent treats
        // the same .txt content.
        QFile unknown(dir.filePath(QStringLiteral("letter.txt")));
        QVERIFY(unknown.open(QIODevice::WriteOnly));
        unknown.write("Dear class,\n");
        unknown.close();

        // This path is never created.
        const ImportRead missing = ReadImportFile(dir.filePath(QStringLiteral("none.gift")));
        QVERIFY(!missing.ok);
        QVERIFY(missing.message.contains(QStringLiteral("there is no such file")));
        const ImportRead tooLarge = ReadImportFile(large.fileName());
        QVERIFY(!tooLarge.ok);
        QVERIFY2(tooLarge.message.contains(QStringLiteral("larger than 16 MiB")),
                 qPrintable(tooLarge.message));
        const ImportRead notKnown = ReadImportFile(unknown.fileName());
        QVERIFY(!notKnown.ok);
        QVERIFY(notKnown.message.contains(QStringLiteral("not a file of questions Pondera knows")));
    }

    // ---------------------------------------------------------------- Text
    void storable_data()
    {
        // Each row gives the text, whether to replace characters, the expected result (the text
        // when ok, the problem otherwise) and the listed replacements.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("result"); // the text, or the problem
        QTest::addColumn<QStringList>("replacements");

        // é, œ, € and the curly quote are all Windows-1252 characters and are kept as they are.
        QTest::newRow("Windows-1252 letters stay") << "Caf\u00E9 \u0153uvre \u20AC5 \u2019" << false
                                                   << "Caf\u00E9 \u0153uvre \u20AC5 \u2019" << QStringList{};
        // "e" followed by a combining acute accent is composed into the single letter "é", so it
        // is kept.
        QTest::newRow("letters with separate accents are the same letters")
            << "Cafe\u0301" << false << "Caf\u00E9" << QStringList{};
        // Without replacing, the problem names the first character that cannot be stored, "Ł",
        // even though "ź" follows it.
        QTest::newRow("a letter outside, not replaced")
            << "\u0141\u00F3d\u017A" << false
            << cannotStore("\u0141", "U+0141", "LATIN CAPITAL LETTER L WITH STROKE") << QStringList{};
        QTest::newRow("letters outside, replaced")
            << "\u0141\u00F3d\u017A \u0142\u0105ka \u0175" << true << "L\u00F3dz laka w"
            << QStringList{"\"\u0141\" became \"L\"", "\"\u017A\" became \"z\"", "\"\u0142\" became \"l\"",
                           "\"\u0105\" became \"a\"", "\"\u0175\" became \"w\""};
        // Alpha has no close Latin letter, so even with replacing the text has a problem instead
        // of a result.
        QTest::newRow("a letter with no close letter")
            << "\u03B1 particle" << true << cannotStore("\u03B1", "U+03B1", "GREEK SMALL LETTER ALPHA")
            << QStringList{};
        // The minus sign U+2212 is replaced by the ASCII hyphen-minus, and the replacement is
        // listed.
        QTest::newRow("a sign outside")
            << "5 \u2212 3" << true << "5 - 3" << QStringList{"\"\u2212\" became \"-\""};
        // A font may show it as an empty box: its name says which it is.
        QTest::newRow("a picture character")
            << "Go \U0001F600" << true << cannotStore("\U0001F600", "U+1F600", "GRINNING FACE")
            << QStringList{};
        // Without replacing, a CR LF is reported as a line break, not as a character with a code
        // point.
        QTest::newRow("a line break")
            << "two\r\nlines" << false << "holds a line break, which a Pondera file cannot store"
            << QStringList{};
        // With replacing, the line break becomes a single blank and is listed as a line break.
        QTest::newRow("a line break, replaced")
            << "two\nlines" << true << "two lines" << QStringList{"a line break became \" \""};
        // U+00A5 cannot be stored, and here, without replacing, it is reported by its code point
        // and name.
        QTest::newRow("the character that stands for a quote")
            << "\u00A5100" << false << cannotStore("\u00A5", "U+00A5", "YEN SIGN") << QStringList{};
        // The text is one character longer than kMaxImportedTextLength, and the message gives both
        // numbers, 32768 and 32767.
        QTest::newRow("too long") << QString(kMaxImportedTextLength + 1, u'x') << true
                                  << "is 32768 characters long, more than the 32767 an editor's box holds"
                                  << QStringList{};
    }

    // A problem and a result are compared in the same column, so a row that expects a problem
    // fails if the text is accepted.
    void storable()
    {
        QFETCH(QString, text);
        QFETCH(bool, replace);
        QFETCH(QString, result);
        QFETCH(QStringList, replacements);
        const StorableText s = MakeStorable(text, replace);
        QCOMPARE(s.ok ? s.text : s.problem, result);
        QCOMPARE(s.replacements, replacements);
    }

    void htmlBothWays_data()
    {
        // Each row gives HTML and the plain text it should give.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        // Paragraphs and a br each end a line.
        QTest::newRow("blocks and breaks") << "<p>One</p><p>two<br/>three</p>"
                                           << "One\ntwo\nthree";
        // Each list item takes its own line, table cells on one row are joined by a blank, and the
        // white space between tags is dropped.
        QTest::newRow("a list, and a table's cells side by side")
            << "<p>Pick:</p> <ul><li>a</li> <li>b</li></ul><table><tr><td>c</td><td>d</td></tr></table>"
            << "Pick:\na\nb\nc d";
        // Runs of white space collapse to one blank and the ends are trimmed, as in HTML.
        QTest::newRow("white space") << "  a \n\t b  "
                                     << "a b";
        // Named, decimal and hex references are decoded, while the unknown "&bogus;" and
        // "&#xD800;", a lone surrogate, are kept exactly as written.
        QTest::newRow("references") << "&lt;&gt;&amp;&quot;&#39;&#x41;&eacute;&euro;&bogus;&#xD800;"
                                    << "<>&\"'A\u00E9\u20AC&bogus;&#xD800;";
        // A "<" or ">" with no tag shape stays in the text.
        QTest::newRow("a lone bracket") << "1 < 2 and 3 > 2"
                                        << "1 < 2 and 3 > 2";
        // The contents of script and style are removed along with comments, including the tags
        // inside them.
        QTest::newRow("script, style and comments")
            << "a<script>alert('x<b>')</script>b<style>p{}</style>c<!-- <p>d</p> -->e"
            << "abce";
        // A ">" inside a quoted attribute does not end the tag, so "b\">x" is not shown.
        QTest::newRow("quoted bracket in an attribute") << "<span title=\"a>b\">x</span>"
                                                        << "x";
        // A tag with no ">" is dropped to the end, and the blank before it is trimmed.
        QTest::newRow("a tag never closed") << "x <b"
                                            << "x";
    }

    // The loop also feeds in text that HtmlToPlainText would collapse, such as double blanks, a
    // tab and edge blanks, so PlainTextToHtml has to encode them for the text to come back
    // unchanged.
    void htmlBothWays()
    {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QCOMPARE(HtmlToPlainText(html), plain);
        // And the way out: any text comes back as it was.
        for (const QString &text : {plain, html, QStringLiteral("  two  blanks\tand a tab "), QString()})
            QCOMPARE(HtmlToPlainText(PlainTextToHtml(text)), text);
    }

    // ------------------------------------------------------- Game questions
    void gameQuestions()
    {
        const ImportRead read = ReadGift("$CATEGORY: Quiz/Difficult\n\nHard one? {=a ~b ~c ~d}\n\n"
                                         "$CATEGORY: Quiz\n\nPlain one? {~b =a ~c ~d}\n\n"
                                         "Three wrong needed {=a ~b ~c}\n\n"
                                         "Two right {=a =b ~c ~d}\n\n"
                                         "Several, one right {~%100%a ~%-50%b ~%-50%c ~%0%d}\n\n"
                                         "Yes? {T}\n\n"
                                         "Empty answer {=a ~ ~c ~d}\n\n"
                                         " {=a ~b ~c ~d}\n\n"
                                         "Gda\u0144sk? {=yes ~no ~maybe ~never}\n\n"
                                         "\u03A9? {=yes ~no ~maybe ~never}\n");
        // Medium is the level for questions with none: "Hard one?" takes Difficult from its
        // category, while "Quiz" names no level.
        const GameImport fitted = FitForGames(read, Category::Medium, false, kMaxQuestions);
        QCOMPARE(fitted.questions.size(), 3);
        // A game question lists its correct answer first, so "{~b =a ~c ~d}" becomes a, b, c, d,
        // with the wrong answers in file order.
        QCOMPARE(fitted.questions[0], (GameQuestion{"Hard one?", {"a", "b", "c", "d"}, Category::Difficult}));
        QCOMPARE(fitted.questions[1], (GameQuestion{"Plain one?", {"a", "b", "c", "d"}, Category::Medium}));
        // A several-answers question with exactly one positive weight and three wrong answers fits
        // as a one-answer game question.
        QCOMPARE(fitted.questions[2],
                 (GameQuestion{"Several, one right", {"a", "b", "c", "d"}, Category::Medium}));
        QCOMPARE(
            leftOutLines(fitted.report.leftOut),
            (QStringList{
                "line 9: has 2 wrong answers; a game question needs 3",
                "line 11: has 2 correct answers; a game question needs 1",
                "line 15: a true/false question; a game question has one correct answer and three "
                "wrong ones",
                "line 17: answer 2 has no text", "line 19: has no question text",
                "line 21: the question " + cannotStore("\u0144", "U+0144", "LATIN SMALL LETTER N WITH ACUTE"),
                "line 23: the question " + cannotStore("\u03A9", "U+03A9", "GREEK CAPITAL LETTER OMEGA")}));
        // 3 imported and 7 left out together account for all 10 questions in the file.
        QCOMPARE(fitted.report.summary(), QStringLiteral("3 imported, 7 left out"));

        // With replacing, the letter is replaced and listed; the Greek one
        // has no close letter and stays out.
        const GameImport replaced = FitForGames(read, Category::Medium, true, kMaxQuestions);
        // The replaced "Gdansk?" is added after the first three, so the file order is kept.
        QCOMPARE(replaced.questions.size(), 4);
        QCOMPARE(replaced.questions[3].text, QStringLiteral("Gdansk?"));
        // Replacements are listed per question and prefixed with its line.
        QCOMPARE(replaced.report.replacements, QStringList{"line 21: \"\u0144\" became \"n\""});
        // The summary is the last line of the report.
        QCOMPARE(replaced.report.lines().last(), QStringLiteral("4 imported, 6 left out"));
    }

    // What every fitting does, shown on the games' side: a question and its
    // answers stand on one line each, and an answer is given once.
    void gameFitting_data()
    {
        // "changes" is the report's replacements list, which also records lines that were joined.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("changes");

        // A missing-word question keeps its gap as "_____", takes the Easy default (1), and lists
        // "nothing" first as the correct answer.
        QTest::newRow("a missing-word question with one right and three wrong answers")
            << "quiz.gift"
            << utf8("Moodle costs {~lots of money =nothing ~a small amount ~a fortune} to download.") << false
            << QStringList{"1|Moodle costs _____ to download.|nothing|lots of money|a small amount|a fortune"}
            << QStringList{} << QStringList{};
        // Lines are joined with one blank, a written "\n" counts as a line break, and a question
        // that is both joined and has a letter replaced gets one report line that names both
        // changes.
        QTest::newRow("lines joined and said so")
            << "quiz.gift"
            << utf8("What is\nthe answer? {=a ~b ~c ~d}\n\nOne\\ntwo? {=a ~b ~c ~d}\n\n"
                    "Gda\xC5\x84sk\nis in? {=Poland ~b ~c ~d}\n\nOne line? {=a ~b ~c ~d}")
            << true
            << QStringList{"1|What is the answer?|a|b|c|d", "1|One two?|a|b|c|d",
                           "1|Gdansk is in?|Poland|b|c|d", "1|One line?|a|b|c|d"}
            << QStringList{}
            << QStringList{"line 1: its lines were joined onto one line",
                           "line 4: its lines were joined onto one line",
                           "line 6: its lines were joined onto one line, \"\u0144\" became \"n\""};
        // Two HTML paragraphs give two lines, which are joined and reported like any other line
        // break.
        QTest::newRow("paragraphs of HTML joined")
            << "quiz.xml"
            << utf8("<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text>"
                    "&lt;p&gt;Read this.&lt;/p&gt;&lt;p&gt;Which?&lt;/p&gt;</text></questiontext>"
                    "<answer fraction=\"100\"><text>a</text></answer><answer "
                    "fraction=\"0\"><text>b</text></answer>"
                    "<answer fraction=\"0\"><text>c</text></answer><answer "
                    "fraction=\"0\"><text>d</text></answer>"
                    "</question></quiz>")
            << false << QStringList{"1|Read this. Which?|a|b|c|d"} << QStringList{}
            << QStringList{"line 1: its lines were joined onto one line"};
        // The repeated "." answer is reported once, and the question is left out.
        QTest::newRow("answers that repeat, Aiken")
            << "quiz.txt" << utf8("Pick one\nA. .\nB. .\nC. .\nD. .\nANSWER: A\n") << false << QStringList{}
            << QStringList{"line 1: the answer \".\" is given more than once"} << QStringList{};
        // Answers are compared with their edge blanks trimmed, so " Lyon " repeats "Lyon".
        QTest::newRow("answers that repeat, CSV, blanks aside")
            << "quiz.csv" << utf8("Capital?,Paris,Lyon,\" Lyon \",Nice\n") << false << QStringList{}
            << QStringList{"line 1: the answer \"Lyon\" is given more than once"} << QStringList{};
        // With replacing, "Łodz" becomes "Lodz", which matches the wrong answer "Lodz", and only
        // then is the repeat found.
        QTest::newRow("answers that repeat once the closest letters are put in")
            << "quiz.gift" << utf8("City? {=\xC5\x81odz ~Lodz ~Rome ~Nice}") << true << QStringList{}
            << QStringList{"line 1: the answer \"Lodz\" is given more than once"} << QStringList{};
    }

    // The file is read through readFile, so its name chooses the reader, and fitting uses Easy as
    // the default level.
    void gameFitting()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(bool, replace);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, leftOut);
        QFETCH(QStringList, changes);
        const ImportRead read = readFile(name, file);
        QVERIFY(read.ok);
        const GameImport fitted = FitForGames(read, Category::Easy, replace, kMaxQuestions);
        QStringList got;
        for (const GameQuestion &q : fitted.questions)
            got << describeGame(q);
        QCOMPARE(got, questions);
        QCOMPARE(leftOutLines(fitted.report.leftOut), leftOut);
        QCOMPARE(fitted.report.replacements, changes);
    }

    // A quiz the games cannot play, or play only with a warning, is said so
    // with what each level needs.
    void levelShortfall_data()
    {
        // The counts are given in the order Easy, Medium, Difficult, and the loop below maps index
        // 0, 1, 2 to levels 1, 2, 3.
        QTest::addColumn<QList<int>>("counts"); // Easy, Medium, Difficult
        QTest::addColumn<bool>("playable");
        QTest::addColumn<QStringList>("lines");
        // With at least 5 at every level there is nothing to say, and the quiz can be played.
        QTest::newRow("enough of each") << QList<int>{5, 5, 7} << true << QStringList{};
        // With no Medium or Difficult questions the quiz cannot be played, and each missing level
        // needs 5 − 0 = 5 more.
        QTest::newRow("all at one level")
            << QList<int>{8, 0, 0} << false
            << QStringList{
                   "The games cannot play this quiz: it has no Medium or Difficult questions, and every "
                   "level needs at least 1 (Easy 8, Medium 0, Difficult 0).",
                   "For a full game every level needs 5 questions: Medium needs 5 more, Difficult "
                   "needs 5 more."};
        // Easy needs 5 − 2 = 3 more and Difficult 5 more, while Medium with 6 needs none and is
        // not named.
        QTest::newRow("one level missing")
            << QList<int>{2, 6, 0} << false
            << QStringList{
                   "The games cannot play this quiz: it has no Difficult questions, and every level "
                   "needs at least 1 (Easy 2, Medium 6, Difficult 0).",
                   "For a full game every level needs 5 questions: Easy needs 3 more, Difficult needs 5 "
                   "more."};
        // Every level has at least one question, so the quiz can be played with a warning; Easy
        // needs 5 − 4 = 1 and Difficult 5 − 1 = 4 more.
        QTest::newRow("too few for a full game")
            << QList<int>{4, 5, 1} << true
            << QStringList{
                   "The games will say there are not enough questions (Easy 4, Medium 5, Difficult 1).",
                   "For a full game every level needs 5 questions: Easy needs 1 more, Difficult needs 4 "
                   "more."};
    }

    // Every question is identical apart from its level, so only the counts can affect the result.
    void levelShortfall()
    {
        QFETCH(QList<int>, counts);
        QFETCH(bool, playable);
        QFETCH(QStringList, lines);
        QList<GameQuestion> questions;
        for (int level = 0; level < 3; ++level)
            for (int k = 0; k < counts[level]; ++k)
                questions << GameQuestion{
                    QStringLiteral("Q"), {"a", "b", "c", "d"}, static_cast<Category>(level + 1)};
        // opens starts out as the opposite of the expected value, so the comparison below passes
        // only if LevelShortfall sets it.
        bool opens = !playable;
        QCOMPARE(LevelShortfall(questions, &opens), lines);
        QCOMPARE(opens, playable);
    }

    // A question with a gap goes out as a missing-word question when words
    // follow the gap, and comes back as it was either way.
    void missingWordRoundTrip_data()
    {
        // "written" is checked as text that follows a CR LF, so it has to begin the question's
        // line.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // the question's line in the GIFT file, to its brace
        // When words follow the gap, the answers replace "_____" in place.
        QTest::newRow("a gap inside") << "Moodle costs _____ to download."
                                      << "Moodle costs {=a ~b ~c ~d} to download.";
        // A gap at the start makes the line begin with the brace.
        QTest::newRow("a gap first") << "_____ is the capital."
                                     << "{=a ~b ~c ~d} is the capital.";
        // Only the first gap takes the answers, and the second stays as "_____"; the braces, colon
        // and hash in the text are escaped with a backslash.
        QTest::newRow("no blanks, two gaps, specials") << "x_____y _____ {z}: #1"
                                                       << "x{=a ~b ~c ~d}y _____ \\{z\\}\\: \\#1";
        // With no words after the gap it is written as an ordinary question, with the gap left in
        // the text and the answers after it.
        QTest::newRow("a gap last") << "The capital is _____"
                                    << "The capital is _____ {";
        // The leading blank would be lost in plain GIFT, so the text is written as [html] with the
        // blank as a character reference whose "#" is escaped.
        QTest::newRow("a gap in a text written as HTML") << " lead _____ x"
                                                         << "[html]&\\#32;lead _____ x {";
    }

    // The question is Medium while reading falls back to Easy, so the equality shows that the
    // level is written to the file and read back from it.
    void missingWordRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const QList<GameQuestion> game{{text, {"a", "b", "c", "d"}, Category::Medium}};
        const QByteArray gift =
            WriteGift(GameQuestionsForExport(game, QStringLiteral("Quiz")), QStringLiteral("Quiz"));
        QVERIFY2(QString::fromUtf8(gift).contains(QStringLiteral("\r\n") + written), gift.constData());
        QCOMPARE(FitForGames(ReadGift(gift), Category::Easy, false, kMaxQuestions).questions, game);
    }

    // Five questions are fitted into a list limit of 2.
    void gameListLimit()
    {
        QString gift;
        for (int i = 1; i <= 5; ++i)
            gift += QStringLiteral("Q%1 {=a ~b ~c ~d}\n\n").arg(i);
        const ImportRead read = ReadGift(gift.toUtf8());
        const GameImport fitted = FitForGames(read, Category::Easy, false, 2);
        QCOMPARE(fitted.questions.size(), 2);
        QCOMPARE(fitted.report.leftOut.size(), 3);
        QCOMPARE(fitted.report.leftOut[0].text(),
                 QStringLiteral("line 5: the list is full: it holds 500 questions at most"));
    }

    // Every sample quiz written as GIFT, Moodle XML and CSV and read back
    // gives the same questions at the same levels.
    void samplesRoundTrip_data()
    {
        // Each row is one sample quiz file, named after the file.
        QTest::addColumn<QString>("path");
        const QDir samples(QStringLiteral(PONDERA_SAMPLES_DIR));
        // Sorting by name keeps the rows in a fixed order.
        const QStringList files = samples.entryList({QStringLiteral("*.pdg")}, QDir::Files, QDir::Name);
        // At least twelve samples must be found, so a wrong folder cannot pass with no rows.
        QVERIFY(files.size() >= 12);
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << samples.filePath(name);
    }

    void samplesRoundTrip()
    {
        QFETCH(QString, path);
        // The sample is read with the same list limit and font as the editor uses.
        const QuestionListRead list = ReadQuestionList(path, kMaxQuestions, editorFileFont());
        QCOMPARE(list.status, ListReadStatus::Ok);
        const QString name = QFileInfo(path).completeBaseName();
        // The sample's base name serves as the quiz name for the export.
        const QList<ImportedQuestion> out = GameQuestionsForExport(list.questions, name);
        QCOMPARE(out.size(), list.questions.size());
        // Each pair is a label and the bytes one writer produced; the label picks the matching
        // reader below.
        for (const auto &[format, bytes] :
             {std::pair{"GIFT", WriteGift(out, name)}, std::pair{"XML", WriteMoodleXml(out)},
              std::pair{"CSV", WriteCsv(out)}}) {
            const QByteArray b = bytes;
            const ImportRead read = QByteArrayView(format) == "GIFT"  ? ReadGift(b)
                                    : QByteArrayView(format) == "XML" ? ReadMoodleXml(b)
                                                                      : ReadCsv(b);
            // The label is printed when the read fails, so the failing format is named.
            QVERIFY2(read.ok, format);
            QVERIFY2(read.leftOut.isEmpty(), qPrintable(format + leftOutLines(read.leftOut).join(u'\n')));
            // The level comes from the file; a wrong default shows if it did not.
            const GameImport back = FitForGames(read, Category::Difficult, false, kMaxQuestions);
            // Nothing may be left out either when reading or when fitting, so every question
            // survives the trip through every format.
            QCOMPARE(back.report.leftOut.size(), 0);
            QCOMPARE(back.questions, list.questions);
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(QuestionImportTest)
#include "test_questionimport.moc"
