// The printed listings of a game question file and of a test, checked as
// lines and positions: the rules of each listing with a font whose characters
// are all one width, and real fonts on real page sizes.
#include "app/printcommand.h"
#include "editor/questionlisting.h"
#include "mctest/testlisting.h"
#include "shell/printlayout.h"
#include "shell/printrender.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QtTest>

namespace {

constexpr int kChar = 100; // twips a character in the fixed-pitch font
constexpr int kLine = 300; // twips a line
// A page wide enough for any line of the listings' own rules, and taller than
// the listings' page end, so that only their own rules apply.
PageMetrics widePage()
{
    return FixedPitchMetrics(200 * kChar, 16000, kLine, kChar);
}

int x(int position)
{
    return (position - 1) * kChar;
}

GameQuestion gameQuestion(const QString &text, Category category = Category::Easy)
{
    return GameQuestion{
        text,
        {QStringLiteral("Right"), QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")},
        category};
}

TestQuestion multipleChoice(const QString &text, const QStringList &options, int correct, bool tell)
{
    TestQuestion q;
    q.kind = QuestionKind::MultipleChoice;
    q.text = text;
    q.optionCount = static_cast<qint16>(options.size());
    for (int i = 0; i < options.size(); ++i)
        q.options[static_cast<size_t>(i)] = options.at(i);
    q.correctCount = static_cast<qint16>(correct);
    q.tellCandidate = tell;
    return q;
}

// A text of n characters: words of 9 letters and a blank, with blanks put
// where a case asks for them and taken away where it asks for none.
QString textOf(int n, const QList<int> &blanksAt = {}, bool wordsElsewhere = false)
{
    QString s(n, u'x');
    if (wordsElsewhere)
        for (int i = 9; i < n; i += 10)
            s[i] = u' ';
    for (int p : blanksAt)
        s[p - 1] = u' '; // positions count from 1
    return s;
}

QStringList textsOn(const Printout &printout, int page)
{
    QStringList texts;
    for (const PrintedLine &line : printout.lines)
        if (line.page == page)
            texts << line.text;
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(TestQuestion)

class TestPrintouts : public QObject
{
    Q_OBJECT

private slots:
    void questionLine_numberPaddingAndCategoryLetter_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7 easy") << 7 << 1 << "  7 Q?, Right, W1, W2, W3, A";
        QTest::newRow("9 medium") << 9 << 2 << "  9 Q?, Right, W1, W2, W3, B";
        QTest::newRow("12 difficult") << 12 << 3 << "12 Q?, Right, W1, W2, W3, C";
        QTest::newRow("100") << 100 << 1 << "100 Q?, Right, W1, W2, W3, A";
    }
    void questionLine_numberPaddingAndCategoryLetter()
    {
        QFETCH(int, k);
        QFETCH(int, category);
        QFETCH(QString, expected);
        QCOMPARE(QuestionListingLine(k, gameQuestion(QStringLiteral("Q?"), static_cast<Category>(category))),
                 expected);
    }

    void questionLineSplit_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("firstLength");
        QTest::addColumn<int>("restFrom"); // position of the rest's first character; 0: no rest
        QTest::newRow("110 printed whole") << textOf(110, {50}) << 110 << 0;
        QTest::newRow("111, blank at 108") << textOf(111, {108}) << 107 << 109;
        QTest::newRow("150, no blank in 106-113") << textOf(150, {50, 105, 114}) << 113 << 114;
        QTest::newRow("blank at 106") << textOf(130, {106, 110}) << 105 << 107;
        QTest::newRow("111 without blanks") << textOf(111) << 111 << 0;
    }
    void questionLineSplit()
    {
        QFETCH(QString, line);
        QFETCH(int, firstLength);
        QFETCH(int, restFrom);
        const ListingSplit split = SplitQuestionListingLine(line);
        QCOMPARE(split.first, line.left(firstLength));
        QCOMPARE(split.rest, restFrom == 0 ? QString() : line.mid(restFrom - 1));
    }

    void questionListing_headingLegendAndPositions()
    {
        const QString longText = textOf(120, {}, true);
        const QList<GameQuestion> questions{gameQuestion(QStringLiteral("First?"), Category::Difficult),
                                            gameQuestion(longText, Category::Medium)};
        const Printout printout = LayoutQuestionListing(questions, QStringLiteral("Quiz"), widePage());
        const QString second = QuestionListingLine(2, questions.at(1));
        const ListingSplit split = SplitQuestionListingLine(second);
        QVERIFY(!split.rest.isEmpty());
        const QList<PrintedLine> expected{
            {0, x(5), 3 * kLine, QStringLiteral("Filename: Quiz")},
            {0, x(5), 5 * kLine, QStringLiteral("A = Easy, B = Medium, C = Difficult")},
            {0, x(5), 7 * kLine, QStringLiteral("  1 First?, Right, W1, W2, W3, C")},
            {0, x(5), 8 * kLine, split.first},
            {0, x(8), 9 * kLine, split.rest},
        };
        QCOMPARE(printout.lines, expected);
        QCOMPARE(printout.pageCount, 1);

        // On a page too narrow for the first part, the whole line is broken
        // at the printable width, going on at position 8.
        const PageMetrics narrow = FixedPitchMetrics(60 * kChar, 16000, kLine, kChar);
        const Printout narrowOut = LayoutQuestionListing(questions, QStringLiteral("Quiz"), narrow);
        QStringList secondLines;
        for (const PrintedLine &line : narrowOut.lines.mid(3)) {
            secondLines << line.text;
            QCOMPARE(line.x, secondLines.size() == 1 ? x(5) : x(8));
        }
        QCOMPARE(secondLines, PrintHead(narrow).wrap(second, x(5), x(8)));
        QCOMPARE(secondLines.size(), 3);
        // A list without a name still has its heading.
        QCOMPARE(LayoutQuestionListing({}, QString(), widePage()).lines.first().text,
                 QStringLiteral("Filename: "));
    }

    void questionListing_longListGoesOnWithoutHeading()
    {
        QList<GameQuestion> questions;
        for (int k = 1; k <= 100; ++k)
            questions << gameQuestion(QStringLiteral("Question %1").arg(k), static_cast<Category>(1 + k % 3));
        const Printout printout = LayoutQuestionListing(questions, QStringLiteral("Long"), widePage());
        // Page 1: heading of 7 lines, then questions until one ends below
        // 15300 twips: question 45 ends at (7 + 45) * 300 = 15600.
        const QStringList first = textsOn(printout, 0);
        QCOMPARE(first.size(), 2 + 45);
        QVERIFY(first.last().startsWith(QStringLiteral("45 Question 45,")));
        const QStringList secondPage = textsOn(printout, 1);
        QVERIFY(secondPage.first().startsWith(QStringLiteral("46 Question 46,")));
        QVERIFY(!secondPage.join(u'\n').contains(QStringLiteral("Filename")));
        QVERIFY(!secondPage.join(u'\n').contains(kCategoryLegend));
        QCOMPARE(printout.pageCount, 3);
        // Every question once, in the list's order, and no line below the page.
        int k = 0;
        for (const PrintedLine &line : printout.lines) {
            QVERIFY(line.y + kLine <= 16000);
            if (line.text.contains(QStringLiteral("Question ")))
                QVERIFY2(line.text.contains(QStringLiteral("Question %1,").arg(++k)), qPrintable(line.text));
        }
        QCOMPARE(k, 100);
    }

    void testLine_andNote_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<TestQuestion>("question");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("note");
        TestQuestion primes = multipleChoice(
            QStringLiteral("Which of these are prime?"),
            {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("15")}, 2, true);
        primes.hasPicture = true; // printed whether its file is there or not
        QTest::newRow("picture, two correct, told")
            << 7 << primes << "  7 (picture) Which of these are prime? [3 / 7 / 9 / 15]"
            << "(You should choose 2 answers)";
        TestQuestion trueFalse;
        trueFalse.kind = QuestionKind::TrueFalse;
        trueFalse.text = QStringLiteral("The Sun is a star.");
        trueFalse.correctCount = 2; // a true/false question never has a note
        QTest::newRow("true/false") << 12 << trueFalse << "12 The Sun is a star. [True / False]"
                                    << "";
        QTest::newRow("one correct") << 3
                                     << multipleChoice(QStringLiteral("Pick"),
                                                       {QStringLiteral("a"), QStringLiteral("b")}, 1, true)
                                     << "  3 Pick [a / b]"
                                     << "";
        QTest::newRow("two correct, not told")
            << 3
            << multipleChoice(QStringLiteral("Pick"),
                              {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2, false)
            << "  3 Pick [a / b / c]"
            << "(You may select more than one answer)";
    }
    void testLine_andNote()
    {
        QFETCH(int, k);
        QFETCH(TestQuestion, question);
        QFETCH(QString, line);
        QFETCH(QString, note);
        QCOMPARE(TestListingLine(k, question), line);
        QCOMPARE(TestListingNote(question), note);
    }

    void testLineSplit_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("firstLength");
        QTest::addColumn<int>("restFrom");
        QTest::newRow("86 printed whole") << textOf(86, {}, true) << 86 << 0;
        QTest::newRow("87, no blank after 80") << textOf(87, {}, true) << 87 << 0;
        QTest::newRow("95, word crossing 80") << textOf(95, {}, true) << 89 << 91;
        QTest::newRow("breaks after the word over 80") << textOf(100, {75, 84}) << 83 << 85;
        QTest::newRow("blank at 81") << textOf(100, {81}) << 80 << 82;
        QTest::newRow("no blank after 80") << textOf(120, {10, 70}) << 120 << 0;
    }
    void testLineSplit()
    {
        QFETCH(QString, line);
        QFETCH(int, firstLength);
        QFETCH(int, restFrom);
        const TestListingSplit split = SplitTestListingLine(line);
        QCOMPARE(split.first, line.left(firstLength));
        QCOMPARE(split.rest, restFrom == 0 ? QString() : line.mid(restFrom - 1));
    }

    void testListing_positionsNotesAndPending()
    {
        TestFile test;
        test.name = QStringLiteral("Primes");
        const QString longText = textOf(95, {20, 40, 60, 79, 85});
        test.questions << multipleChoice(longText, {QStringLiteral("a"), QStringLiteral("b")}, 2, true)
                       << multipleChoice(QStringLiteral("Short"), {QStringLiteral("a"), QStringLiteral("b")},
                                         1, true)
                       << multipleChoice(QStringLiteral("Pending"),
                                         {QStringLiteral("a"), QStringLiteral("b")}, 1, true);
        const Printout printout = LayoutTestListing(test, 2, widePage());
        const TestListingSplit split = SplitTestListingLine(TestListingLine(1, test.questions.at(0)));
        QVERIFY(!split.rest.isEmpty());
        const QList<PrintedLine> expected{
            {0, x(5), 3 * kLine, QStringLiteral("Filename: Primes")},
            {0, x(5), 6 * kLine, split.first},
            {0, x(9), 7 * kLine, split.rest},
            {0, x(8), 8 * kLine, QStringLiteral("(You should choose 2 answers)")},
            {0, x(5), 10 * kLine, QStringLiteral("  2 Short [a / b]")},
        };
        QCOMPARE(printout.lines, expected);
    }

    void testListing_fortyQuestionsRunOverPages()
    {
        TestFile test;
        test.name = QStringLiteral("Forty");
        for (int k = 1; k <= 40; ++k)
            test.questions << multipleChoice(QStringLiteral("Question %1").arg(k),
                                             {QStringLiteral("a"), QStringLiteral("b")}, k % 2 + 1, true);
        const Printout printout = LayoutTestListing(test, 40, widePage());
        QVERIFY(printout.pageCount >= 2);
        // Each page ends after the first question whose empty line ends more
        // than 15300 twips down, and the next page starts with a question.
        for (int page = 0; page < printout.pageCount; ++page) {
            int bottom = 0;
            for (const PrintedLine &line : printout.lines)
                if (line.page == page)
                    bottom = line.y + kLine;
            QVERIFY(bottom <= 16000);
            if (page + 1 < printout.pageCount) {
                QVERIFY2(bottom + kLine > PrintHead::kPageEnd, qPrintable(QString::number(bottom)));
                QVERIFY(textsOn(printout, page + 1).first().contains(QStringLiteral("Question")));
            }
        }
    }

    // Lines wider than the page break at their last blank that fits (or in a
    // word with no blank), go on at their continuation position, and a line
    // that would pass the bottom starts a new page; a question's lines stay
    // together.
    void printHead_breaksAtThePrintableWidthAndHeight()
    {
        const PageMetrics page = FixedPitchMetrics(30 * kChar, 10 * kLine, kLine, kChar);
        PrintHead head(page);
        head.print({QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg"), 5, 8}); // 34 characters
        head.print({QString(60, u'w'), 5, 8});
        const Printout first = head.finish();
        const QList<PrintedLine> expected{
            {0, x(5), 0, QStringLiteral("aaaa bbbb cccc dddd eeee")},
            {0, x(8), kLine, QStringLiteral("ffff gggg")},
            {0, x(5), 2 * kLine, QString(26, u'w')},
            {0, x(8), 3 * kLine, QString(23, u'w')},
            {0, x(8), 4 * kLine, QString(11, u'w')},
        };
        QCOMPARE(first.lines, expected);

        // Five one-line questions fill the rest; the next, of two lines,
        // goes whole onto page 2.
        for (int i = 0; i < 5; ++i)
            head.printQuestion({{QStringLiteral("q"), 5, 8}});
        head.printQuestion({{QStringLiteral("two"), 5, 8}, {QStringLiteral("lines"), 8, 8}});
        const Printout second = head.finish();
        QCOMPARE(second.pageCount, 2);
        QCOMPARE(second.lines.at(second.lines.size() - 2), (PrintedLine{1, x(5), 0, QStringLiteral("two")}));
        // An empty line at the end does not begin a page of its own.
        PrintHead tail(page);
        for (int i = 0; i < 10; ++i)
            tail.printQuestion({{QStringLiteral("q"), 5, 8}, {}});
        QCOMPARE(tail.finish().pageCount, 2);
        for (const PrintedLine &line : tail.finish().lines)
            QVERIFY(line.y + kLine <= page.height);
    }

    // The samples, and a file of long lines, in real fonts on A4 and Letter in
    // both orientations: no line passes the printable width or height, and
    // every question is printed once, in order.
    void realPages_noLinePassesTheEdges_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("points");
        for (const auto &[size, sizeName] :
             {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}})
            for (const auto &[orientation, orientationName] :
                 {std::pair{QPageLayout::Portrait, "portrait"},
                  std::pair{QPageLayout::Landscape, "landscape"}})
                for (int points : {8, 16, 28})
                    QTest::addRow("%s %s %d pt", sizeName, orientationName, points)
                        << static_cast<int>(size) << static_cast<int>(orientation) << points;
    }
    void realPages_noLinePassesTheEdges()
    {
        QFETCH(int, pageSize);
        QFETCH(int, orientation);
        QFETCH(int, points);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(static_cast<QPageSize::PageSizeId>(pageSize)),
                                         static_cast<QPageLayout::Orientation>(orientation),
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        DisplayFont font;
        font.size = static_cast<qint16>(points);
        const PageMetrics metrics = MeasurePage(font, writer);
        QVERIFY(metrics.width > 0 && metrics.height > 0 && metrics.lineHeight > 0);

        QList<GameQuestion> questions;
        for (int k = 1; k <= 30; ++k)
            questions << GameQuestion{
                textOf(40 + 7 * k, {}, k % 3 != 0) + QString::number(k),
                {QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis%1").arg(k),
                 QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
                Category::Medium};
        TestFile test;
        test.name = QStringLiteral("Long");
        for (int k = 1; k <= 40; ++k)
            test.questions << multipleChoice(textOf(30 + 5 * k, {}, k % 4 != 0) + QString::number(k),
                                             {QString(k, u'o'), QStringLiteral("p")}, 2, k % 2 == 0);
        const QList<Printout> printouts{LayoutQuestionListing(questions, QStringLiteral("Long"), metrics),
                                        LayoutTestListing(test, 40, metrics)};
        for (const Printout &printout : printouts) {
            int lastPage = 0;
            for (const PrintedLine &line : printout.lines) {
                QVERIFY2(line.x + metrics.textWidth(line.text) <= metrics.width, qPrintable(line.text));
                QVERIFY2(line.y + metrics.lineHeight <= metrics.height, qPrintable(line.text));
                QVERIFY(line.page == lastPage || line.page == lastPage + 1);
                lastPage = line.page;
            }
        }
        // Nothing is lost in the breaking: the listings' texts, less blanks,
        // read in order are every question's line in order.
        const auto joined = [](const Printout &printout) {
            QString all;
            for (const PrintedLine &line : printout.lines)
                all += line.text;
            return all.remove(u' ');
        };
        QString gameLines;
        for (int k = 1; k <= questions.size(); ++k)
            gameLines += QuestionListingLine(k, questions.at(k - 1));
        QVERIFY(joined(printouts.at(0)).endsWith(gameLines.remove(u' ')));
        QString testLines;
        for (int k = 1; k <= 40; ++k)
            testLines +=
                TestListingLine(k, test.questions.at(k - 1)) + TestListingNote(test.questions.at(k - 1));
        QVERIFY(joined(printouts.at(1)).endsWith(testLines.remove(u' ')));

        // And it draws.
        QVERIFY(RenderPrintout(printouts.at(1), font, writer));
        QVERIFY(buffer.data().startsWith("%PDF"));
    }
};

QTEST_MAIN(TestPrintouts)
#include "test_printouts.moc"
