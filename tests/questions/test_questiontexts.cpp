// The question files' texts in the language of the interface: what a teacher
// reads is translated, what goes into a file stays the same bytes in every
// language.
#include "questions/editormessages.h"
#include "questions/exchangeformats.h"
#include "questions/gameimport.h"
#include "questions/questionbank.h"
#include "questions/questionimport.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Speaks a made-up language: every text the program asks for comes back
// marked, placeholders and all, so that a test sees which texts are
// translated and which are not.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        asked << QString::fromLatin1(context);
        return QStringLiteral("[xx]") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
    mutable QStringList asked;
};

// Installed for the life of a test.
struct Speaking
{
    MarkingTranslator translator;
    Speaking() { QCoreApplication::installTranslator(&translator); }
    ~Speaking() { QCoreApplication::removeTranslator(&translator); }
};

QList<GameQuestion> sampleQuestions()
{
    return {
        {QStringLiteral("Capital of France?"),
         {QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nice"), QStringLiteral("Lille")},
         Category::Easy},
        {QStringLiteral("7 x 8?"),
         {QStringLiteral("56"), QStringLiteral("54"), QStringLiteral("48"), QStringLiteral("64")},
         Category::Medium},
        {QStringLiteral("Author of \"Les Mis\u00e9rables\"?"),
         {QStringLiteral("Hugo"), QStringLiteral("Zola"), QStringLiteral("Balzac"), QStringLiteral("Sand")},
         Category::Difficult}};
}

} // namespace

class TestQuestionTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exports and question files carry the levels, the column names and the
    // categories in English whatever the language of the interface, so that
    // files move between teachers.
    void writtenFilesAreTheSameInEveryLanguage()
    {
        const QList<ImportedQuestion> questions =
            GameQuestionsForExport(sampleQuestions(), QStringLiteral("Quiz"));
        QMap<ImportFormat, QByteArray> english;
        for (const ImportFormat id : exportFormats(ExchangeSide::Games))
            english[id] = exchangeFormat(id).write(questions, QStringLiteral("Quiz"));
        const std::optional<QByteArray> englishFile = FormatQuestionFile(sampleQuestions(), DisplayFont{});
        QVERIFY(englishFile);
        QVERIFY(english[ImportFormat::Csv].contains("Question,Correct answer,Wrong answer 1"));
        QVERIFY(english[ImportFormat::Csv].contains(",Difficult\r\n"));
        QVERIFY(english[ImportFormat::Gift].contains("$CATEGORY: $course$/Quiz/Medium"));

        Speaking speaking;
        for (const ImportFormat id : exportFormats(ExchangeSide::Games))
            QCOMPARE(exchangeFormat(id).write(questions, QStringLiteral("Quiz")), english[id]);
        QCOMPARE(FormatQuestionFile(sampleQuestions(), DisplayFont{}), englishFile);
    }

    // A file's fixed messages stay English where the program keeps them (the
    // command line's reports); the message box shows them translated.
    void fixedMessagesAreTranslatedWhereShown()
    {
        Speaking speaking;
        QuestionBank bank;
        const OpenResult result = OpenQuestionBankBytes(bank, QByteArray("not a question file\r\n"));
        QCOMPARE(result.status, OpenStatus::Invalid);
        QCOMPARE(result.message, QStringLiteral("     Invalid file !       "));

        QCOMPARE(shownMessage(result.message), QStringLiteral("[xx]     Invalid file !       "));
        QCOMPARE(shownMessage(messages::replaceFile),
                 QStringLiteral("[xx]File already exists\nDo you want to replace it?"));
        QCOMPARE(shownMessage(messages::changedOnDiskButtons.at(1)), QStringLiteral("[xx]Overwrite"));
        QVERIFY(speaking.translator.asked.contains(QStringLiteral("Messages")));
    }

    // What an import reports is written for the teacher, in the teacher's
    // language, with the file's own words (a level column's value) as the
    // file has them.
    void importReportsSpeakTheTeachersLanguage()
    {
        Speaking speaking;
        const QByteArray csv = "Question,Correct answer,Wrong 1,Wrong 2,Wrong 3,Level\r\n"
                               "Q1,a,b,c,d,Hard\r\n"
                               "Q2,a,b,c,d,Easy\r\n"
                               "Q3\r\n";
        const ImportRead read = ReadCsv(csv);
        QVERIFY(read.ok);
        const GameImport fitted = FitForGames(read, Category::Easy, false, kMaxQuestions);
        QCOMPARE(fitted.report.details(),
                 (QStringList{QStringLiteral("[xx]line 2: [xx]the level \"Hard\" is not Easy, Medium, "
                                             "Difficult, 1, 2 or 3"),
                              QStringLiteral("[xx]line 4: [xx]the row has no correct answer")}));
        QCOMPARE(fitted.report.summary(), QStringLiteral("[xx]1 imported, 2 left out"));
        // The levels the games lack are named in the teacher's language.
        const QStringList shortfall = LevelShortfall(fitted.questions);
        QCOMPARE(shortfall.size(), 2);
        QVERIFY2(shortfall.first().contains(QStringLiteral("[xx]Medium or [xx]Difficult")),
                 qPrintable(shortfall.first()));
        QVERIFY2(shortfall.first().contains(QStringLiteral("[xx]Easy 1")), qPrintable(shortfall.first()));
    }

    // The changes an import lists are put in the order of their lines in
    // whatever words the language puts before the line's number.
    void changesAreSortedByTheirLineInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("English") << QStringList{"line 12: \"\u0142\" became \"l\"",
                                                "line 3: \"\u0144\" became \"n\""}
                                 << QStringList{"line 3: \"\u0144\" became \"n\"",
                                                "line 12: \"\u0142\" became \"l\""};
        QTest::newRow("French") << QStringList{"ligne 12 : \u00ab \u0142 \u00bb est devenu \u00ab l \u00bb",
                                               "ligne 3 : \u00ab 7 \u00bb est devenu \u00ab 7 \u00bb"}
                                << QStringList{"ligne 3 : \u00ab 7 \u00bb est devenu \u00ab 7 \u00bb",
                                               "ligne 12 : \u00ab \u0142 \u00bb est devenu \u00ab l \u00bb"};
        QTest::newRow("words of another length") << QStringList{"[xx]line 12: a", "[xx]line 3: b"}
                                                 << QStringList{"[xx]line 3: b", "[xx]line 12: a"};
        QTest::newRow("German") << QStringList{"Zeile 100: aus a wurde b", "Zeile 20: aus c wurde d",
                                               "Zeile 9: aus e wurde f"}
                                << QStringList{"Zeile 9: aus e wurde f", "Zeile 20: aus c wurde d",
                                               "Zeile 100: aus a wurde b"};
    }
    void changesAreSortedByTheirLineInEveryLanguage()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, sorted);
        ImportReport report;
        report.replacements = listed;
        SortByLine(report);
        QCOMPARE(report.replacements, sorted);
    }

    // Lists of formats read as a sentence in the language: "a, b and c".
    void formatListsAreJoinedInTheLanguage()
    {
        QCOMPARE(importFormatNames(), QStringLiteral("GIFT, Aiken, Moodle XML or CSV"));
        Speaking speaking;
        QCOMPARE(importFormatNames(), QStringLiteral("[xx]GIFT, Aiken, Moodle XML or CSV"));
    }
};

QTEST_GUILESS_MAIN(TestQuestionTexts)
#include "test_questiontexts.moc"
