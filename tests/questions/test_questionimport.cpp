// The readers of GIFT, Aiken, Moodle XML and CSV files, what makes a text
// storable, and the game questions made of what they read.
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
    QStringList parts;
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
    if (q.kind == ImportedKind::TrueFalse)
        parts << (q.answerIsTrue ? QStringLiteral("true") : QStringLiteral("false"));
    for (const ImportedOption &o : q.options)
        parts << QString::number(o.weight) + u':' + o.text;
    return parts.join(u'|');
}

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

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

const QString kNotChoice = QStringLiteral("; Pondera asks multiple-choice and true/false questions only");

} // namespace

class QuestionImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---------------------------------------------------------------- GIFT
    void gift_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("notes");

        QTest::newRow("single answer, comments, title")
            << utf8("// a comment\n::Capital::What is the capital of France? {=Paris ~Lyon ~Nice ~Lille}\n")
            << QStringList{"S|What is the capital of France?|100:Paris|0:Lyon|0:Nice|0:Lille"}
            << QStringList{} << QStringList{};
        QTest::newRow("answers over several lines, CR LF")
            << utf8("Which is a fruit?\r\n{\r\n  ~Carrot\r\n  =Apple\r\n  ~Leek\r\n}\r\n\r\n// end\r\n")
            << QStringList{"S|Which is a fruit?|0:Carrot|100:Apple|0:Leek"} << QStringList{} << QStringList{};
        QTest::newRow("several answers by weight")
            << utf8("Which are prime? {~%50%2 ~%50%3 ~%-100%4 ~%-100%9}")
            << QStringList{"M|Which are prime?|50:2|50:3|-100:4|-100:9"} << QStringList{} << QStringList{};
        QTest::newRow("true and false in every spelling")
            << utf8("The Sun is a star. {T}\n\nIce is hot. {F}\n\nWater is wet. {TRUE}\n\nFire is cold. "
                    "{FALSE}")
            << QStringList{"T|The Sun is a star.|true", "T|Ice is hot.|false", "T|Water is wet.|true",
                           "T|Fire is cold.|false"}
            << QStringList{} << QStringList{};
        QTest::newRow("feedback is dropped and said once")
            << utf8("Two plus two? {=4#Right! ~5#No ~3}\n\nThe Moon is a planet. {F#It is a moon.}\n\n"
                    "Pick one {=a ~b ####General feedback}")
            << QStringList{"S|Two plus two?|100:4|0:5|0:3", "T|The Moon is a planet.|false",
                           "S|Pick one|100:a|0:b"}
            << QStringList{} << QStringList{"Feedback in the file was not taken in."};
        QTest::newRow("escapes")
            << utf8("Is 1 \\= 1 \\{really\\} \\~ about\\: \\#1? {=yes \\~ sure ~no\\=way ~a \\\\ b}")
            << QStringList{"S|Is 1 = 1 {really} ~ about: #1?|100:yes ~ sure|0:no=way|0:a \\ b"}
            << QStringList{} << QStringList{};
        QTest::newRow("html is plain text, a picture never loaded")
            << utf8("[html]<p>Is <b>x</b> &lt; y&nbsp;&amp; <img src=\"file:///etc/passwd\">z?</p> "
                    "{=[html]<i>Yes</i> ~No &amp; never}")
            << QStringList{"S|Is x < y\u00A0& z?|100:Yes|0:No & never"} << QStringList{}
            << QStringList{"Pictures and files in the questions were not taken in."};
        QTest::newRow("moodle, plain and markdown texts are kept as written")
            << utf8("[moodle]2 < 3? {T}\n\n[plain]<b> {F}\n\n[markdown]**Bold** {=a ~b}")
            << QStringList{"T|2 < 3?|true", "T|<b>|false", "S|**Bold**|100:a|0:b"} << QStringList{}
            << QStringList{};
        QTest::newRow("a text over several lines")
            << utf8("What is\n   the answer? {=42 ~41}") << QStringList{"S|What is the answer?|100:42|0:41"}
            << QStringList{} << QStringList{};
        QTest::newRow("kinds that are left out, reading goes on")
            << utf8("Write an essay. {}\n\n"
                    "Match them. {=cat -> mouse =dog -> bone}\n\n"
                    "Pi to two places? {#3.14:0.01}\n\n"
                    "Capital of Italy? {=Rome =rome}\n\n"
                    "The {~dog =cat} sat on the mat.\n\n"
                    "Just some words.\n\n"
                    "Still read? {=yes ~no}")
            << QStringList{"S|Still read?|100:yes|0:no"}
            << QStringList{"line 1: an essay question" + kNotChoice,
                           "line 3: a matching question" + kNotChoice,
                           "line 5: a numerical question" + kNotChoice,
                           "line 7: a short-answer question" + kNotChoice,
                           "line 9: a missing-word question (its answers stand inside the text)" + kNotChoice,
                           "line 11: a text with no answers (a description)" + kNotChoice}
            << QStringList{};
        QTest::newRow("malformed questions, reading goes on")
            << utf8("No end {=a ~b\n\n"
                    "Nobody right {~a ~b}\n\n"
                    "Bad weight {~%lots%a =b}\n\n"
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
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("Caf\xE9 or th\xE9? {=caf\xE9 ~th\xE9}")
            << QStringList{"S|Caf\u00E9 or th\u00E9?|100:caf\u00E9|0:th\u00E9"} << QStringList{}
            << QStringList{};
        QTest::newRow("an empty file") << QByteArray() << QStringList{} << QStringList{} << QStringList{};
    }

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
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("both option forms, with and without a blank")
            << utf8("What is 2 + 2?\nA) 3\nB) 4\nC)5\nANSWER: B\n\nWhich is blue?\nA. "
                    "Sky\nB.Grass\nANSWER:A\n")
            << QStringList{"S|What is 2 + 2?|0:3|100:4|0:5", "S|Which is blue?|100:Sky|0:Grass"}
            << QStringList{};
        QTest::newRow("no blank lines between questions, a text over two lines")
            << utf8("First\nquestion?\nA. x\nB. y\nANSWER: A\nSecond?\nA. x\nB. y\nANSWER: b\n")
            << QStringList{"S|First question?|100:x|0:y", "S|Second?|0:x|100:y"} << QStringList{};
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
        QTest::newRow("a question with no options")
            << utf8("Where are the options?\nANSWER: A\n") << QStringList{}
            << QStringList{"line 1: the question has no options"};
    }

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
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<QStringList>("notes");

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
        QTest::newRow("entities that multiply") << utf8(
            "<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY a \"aaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
            "<quiz><question type=\"truefalse\"><questiontext><text>&c;</text></questiontext>"
            "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        QTest::newRow("an entity from another file")
            << utf8("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                    "<quiz><question type=\"truefalse\"><questiontext><text>&x;</text></questiontext>"
                    "<answer fraction=\"100\"><text>true</text></answer></question></quiz>");
        QTest::newRow("another root") << utf8("<html><body>Hello</body></html>");
        QTest::newRow("not XML") << utf8("Question? {=a ~b}");
        QTest::newRow("empty") << QByteArray();
    }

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
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QStringList>("leftOut");

        QTest::newRow("commas, a header, quoted cells")
            << utf8("Question,Correct answer,Wrong 1,Wrong 2,Wrong 3,Level\r\n"
                    "\"Say \"\"hi\"\", please\",hi,\"a, b\",c,d,Easy\r\n"
                    "Two?,2,1,3,4,3\r\n")
            << QStringList{"S|Say \"hi\", please|100:hi|0:a, b|0:c|0:d", "S|Two?|100:2|0:1|0:3|0:4"}
            << QStringList{"1", "3"} << QStringList{};
        QTest::newRow("semicolons, UTF-8 with the mark, no header")
            << utf8("\xEF\xBB\xBF"
                    "Cr\xC3\xA8me?;oui;non;peut-\xC3\xAAtre;jamais;medium\n")
            << QStringList{"S|Cr\u00E8me?|100:oui|0:non|0:peut-\u00EAtre|0:jamais"} << QStringList{"2"}
            << QStringList{};
        QTest::newRow("tabs, Windows-1252, fewer wrong answers, blank rows")
            << QByteArray("Caf\xE9?\tyes\tno\r\n\r\n\t\t\r\nTea?\tyes\tno\t\tmaybe\r\n")
            << QStringList{"S|Caf\u00E9?|100:yes|0:no", "S|Tea?|100:yes|0:no|0:maybe"}
            << QStringList{"-", "-"} << QStringList{};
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
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("format");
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
        const std::optional<ImportFormat> found = DetectImportFormat(name, content);
        QCOMPARE(found ? importFormatName(*found) : QString(), format);
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        // Missing, too large (a sparse file: nothing is written), and of no
        // known format: each refused with a message, no question read.
        QFile large(dir.filePath(QStringLiteral("large.gift")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(kMaxImportFileBytes + 1));
        large.close();
        QFile unknown(dir.filePath(QStringLiteral("letter.txt")));
        QVERIFY(unknown.open(QIODevice::WriteOnly));
        unknown.write("Dear class,\n");
        unknown.close();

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
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("result"); // the text, or the problem
        QTest::addColumn<QStringList>("replacements");

        QTest::newRow("Windows-1252 letters stay") << "Caf\u00E9 \u0153uvre \u20AC5 \u2019" << false
                                                   << "Caf\u00E9 \u0153uvre \u20AC5 \u2019" << QStringList{};
        QTest::newRow("letters with separate accents are the same letters")
            << "Cafe\u0301" << false << "Caf\u00E9" << QStringList{};
        QTest::newRow("a letter outside, not replaced")
            << "\u0141\u00F3d\u017A" << false
            << "holds the character \"\u0141\", which a Pondera file cannot store" << QStringList{};
        QTest::newRow("letters outside, replaced")
            << "\u0141\u00F3d\u017A \u0142\u0105ka \u0175" << true << "L\u00F3dz laka w"
            << QStringList{"\"\u0141\" became \"L\"", "\"\u017A\" became \"z\"", "\"\u0142\" became \"l\"",
                           "\"\u0105\" became \"a\"", "\"\u0175\" became \"w\""};
        QTest::newRow("a letter with no close letter")
            << "\u03B1 particle" << true
            << "holds the character \"\u03B1\", which a Pondera file cannot store" << QStringList{};
        QTest::newRow("a sign outside")
            << "5 \u2212 3" << true << "5 - 3" << QStringList{"\"\u2212\" became \"-\""};
        QTest::newRow("a picture character")
            << "Go \U0001F600" << true
            << "holds the character \"\U0001F600\", which a Pondera file cannot store" << QStringList{};
        QTest::newRow("a line break")
            << "two\r\nlines" << false << "holds a line break, which a Pondera file cannot store"
            << QStringList{};
        QTest::newRow("a line break, replaced")
            << "two\nlines" << true << "two lines" << QStringList{"a line break became \" \""};
        QTest::newRow("the character that stands for a quote")
            << "\u00A5100" << false << "holds the character \"\u00A5\", which a Pondera file cannot store"
            << QStringList{};
        QTest::newRow("too long") << QString(kMaxImportedTextLength + 1, u'x') << true
                                  << "is 32768 characters long, more than the 32767 an editor's box holds"
                                  << QStringList{};
    }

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
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::newRow("blocks and breaks") << "<p>One</p><p>two<br/>three</p>"
                                           << "One two three";
        QTest::newRow("white space") << "  a \n\t b  "
                                     << "a b";
        QTest::newRow("references") << "&lt;&gt;&amp;&quot;&#39;&#x41;&eacute;&euro;&bogus;&#xD800;"
                                    << "<>&\"'A\u00E9\u20AC&bogus;&#xD800;";
        QTest::newRow("a lone bracket") << "1 < 2 and 3 > 2"
                                        << "1 < 2 and 3 > 2";
        QTest::newRow("script, style and comments")
            << "a<script>alert('x<b>')</script>b<style>p{}</style>c<!-- <p>d</p> -->e"
            << "abce";
        QTest::newRow("quoted bracket in an attribute") << "<span title=\"a>b\">x</span>"
                                                        << "x";
        QTest::newRow("a tag never closed") << "x <b"
                                            << "x";
    }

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
        const GameImport fitted = FitForGames(read, Category::Medium, false, kMaxQuestions);
        QCOMPARE(fitted.questions.size(), 3);
        QCOMPARE(fitted.questions[0], (GameQuestion{"Hard one?", {"a", "b", "c", "d"}, Category::Difficult}));
        QCOMPARE(fitted.questions[1], (GameQuestion{"Plain one?", {"a", "b", "c", "d"}, Category::Medium}));
        QCOMPARE(fitted.questions[2],
                 (GameQuestion{"Several, one right", {"a", "b", "c", "d"}, Category::Medium}));
        QCOMPARE(
            leftOutLines(fitted.report.leftOut),
            (QStringList{"line 9: has 2 wrong answers; a game question needs 3",
                         "line 11: has 2 correct answers; a game question needs 1",
                         "line 15: a true/false question; a game question has one correct answer and three "
                         "wrong ones",
                         "line 17: answer 2 has no text", "line 19: has no question text",
                         "line 21: the question holds the character \"\u0144\", which a Pondera file "
                         "cannot store",
                         "line 23: the question holds the character \"\u03A9\", which a Pondera file "
                         "cannot store"}));
        QCOMPARE(fitted.report.summary(), QStringLiteral("3 imported, 7 left out"));

        // With replacing, the letter is replaced and listed; the Greek one
        // has no close letter and stays out.
        const GameImport replaced = FitForGames(read, Category::Medium, true, kMaxQuestions);
        QCOMPARE(replaced.questions.size(), 4);
        QCOMPARE(replaced.questions[3].text, QStringLiteral("Gdansk?"));
        QCOMPARE(replaced.report.replacements, QStringList{"line 21: \"\u0144\" became \"n\""});
        QCOMPARE(replaced.report.lines().last(), QStringLiteral("4 imported, 6 left out"));
    }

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
        QTest::addColumn<QString>("path");
        const QDir samples(QStringLiteral(PONDERA_SAMPLES_DIR));
        const QStringList files = samples.entryList({QStringLiteral("*.pdg")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 12);
        for (const QString &name : files)
            QTest::newRow(qPrintable(name)) << samples.filePath(name);
    }

    void samplesRoundTrip()
    {
        QFETCH(QString, path);
        const QuestionListRead list = ReadQuestionList(path, kMaxQuestions, editorFileFont());
        QCOMPARE(list.status, ListReadStatus::Ok);
        const QString name = QFileInfo(path).completeBaseName();
        const QList<ImportedQuestion> out = GameQuestionsForExport(list.questions, name);
        QCOMPARE(out.size(), list.questions.size());
        for (const auto &[format, bytes] :
             {std::pair{"GIFT", WriteGift(out, name)}, std::pair{"XML", WriteMoodleXml(out)},
              std::pair{"CSV", WriteCsv(out)}}) {
            const QByteArray b = bytes;
            const ImportRead read = QByteArrayView(format) == "GIFT"  ? ReadGift(b)
                                    : QByteArrayView(format) == "XML" ? ReadMoodleXml(b)
                                                                      : ReadCsv(b);
            QVERIFY2(read.ok, format);
            QVERIFY2(read.leftOut.isEmpty(), qPrintable(format + leftOutLines(read.leftOut).join(u'\n')));
            // The level comes from the file; a wrong default shows if it did not.
            const GameImport back = FitForGames(read, Category::Difficult, false, kMaxQuestions);
            QCOMPARE(back.report.leftOut.size(), 0);
            QCOMPARE(back.questions, list.questions);
        }
    }
};

QTEST_GUILESS_MAIN(QuestionImportTest)
#include "test_questionimport.moc"
