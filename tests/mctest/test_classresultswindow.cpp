// The class results window: opened from the runner for the loaded test, the
// table of candidates with their attempts, its sorting, the summary, the
// chart, the questions the class found hardest, the notes and the CSV export.
#include "mctest/classresultswindow.h"
#include "mctest/mctestwindow.h"
#include "mctest/results.h"
#include "mctest/testdialogs.h"
#include "mctestfixtures.h"
#include "mctestworld.h"
#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "support/testseams.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace fixtures;

namespace {

struct Env : McTestWorld
{

    QString folder() const { return dir.path() + QDir::separator(); }
    QString writeTest(const TestFile &test, const QString &name = QStringLiteral("Maths"))
    {
        const QString path = folder() + name + QStringLiteral(".pdt");
        if (WriteTestFile(test, path).status != WriteStatus::Ok)
            qFatal("cannot write the test");
        return path;
    }
    // An attempt at Maths (4 questions, or as many as the maximum) by the
    // runner's own writer.
    void attempt(const QString &name, int score, const QList<int> &wrong, int day, int maximum = 4)
    {
        MarkResult r;
        r.score = score;
        r.maximum = maximum;
        for (int k = 1; k <= maximum; ++k)
            r.outcomes << (wrong.contains(k) ? QuestionOutcome::Wrong : QuestionOutcome::Right);
        const QDateTime when(QDate(2025, 11, day), QTime(9, 0, 0));
        if (WriteResults(folder(), name, QStringLiteral("Maths"), r, when, QLocale::system()).status !=
            ResultsStatus::Ok)
            qFatal("cannot write results");
    }
};

// Each top-level row: "candidate|percent|earlier percents".
QStringList rows(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        QStringList earlier;
        for (int j = 0; j < item->childCount(); ++j)
            earlier << item->child(j)->text(ClassResultsWindow::Percent);
        out << item->text(ClassResultsWindow::Candidate) + u'|' + item->text(ClassResultsWindow::Percent) +
                   u'|' + earlier.join(u' ');
    }
    return out;
}

void clickHeader(QTreeWidget *tree, int column)
{
    QHeaderView *header = tree->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

} // namespace

class ClassResultsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The road from the runner: a candidate sits the test, and the teacher
    // opens the class's results for the loaded test.
    void opensFromTheRunnerForTheLoadedTest()
    {
        Env env;
        SharedDialogs dialogs(env.state);
        McTestWindow runner(env.state, dialogs);
        runner.show();
        QVERIFY(!runner.resultsAction->isEnabled()); // no test yet
        QCOMPARE(runner.resultsAction->text(), QStringLiteral("Class &results\u2026"));

        env.attempt(QStringLiteral("Ann"), 4, {}, 19);
        env.prompts.fileAnswers = {env.writeTest(numberedTest(4), QStringLiteral("Maths"))};
        runner.loadAction->trigger();
        QVERIFY(runner.resultsAction->isEnabled());

        env.prompts.onModal = [](QWidget *w) {
            if (auto *name = qobject_cast<GetName2Dialog *>(w)) {
                name->text1->setText(QStringLiteral("Bo Li"));
                name->pressOk();
            } else if (auto *feedback = qobject_cast<FeedBackFormDialog *>(w)) {
                feedback->pressOk();
            } else if (auto *ignore = w->findChild<QPushButton *>(QStringLiteral("Command1"))) {
                ignore->click(); // unanswered questions: Ignore
            }
        };
        runner.startAttempt();
        // Not while a candidate is sitting the test.
        emit runner.fileMenu->aboutToShow();
        QVERIFY(!runner.resultsAction->isEnabled());
        runner.showClassResults();
        QVERIFY(!env.prompts.log.contains(QStringLiteral("modal: ClassResults")));
        runner.finish();
        emit runner.fileMenu->aboutToShow();
        QVERIFY(runner.resultsAction->isEnabled());

        QStringList seen;
        env.prompts.onModal = [&seen](QWidget *w) {
            auto *window = qobject_cast<ClassResultsWindow *>(w);
            QVERIFY(window);
            QVERIFY(window->isVisible());
            seen = rows(window->candidates);
            seen << window->titleLabel->text() << window->summaryLabel->text();
            seen << window->candidates->topLevelItem(1)->text(ClassResultsWindow::Unanswered);
        };
        runner.resultsAction->trigger();
        QCOMPARE(env.prompts.log.last(), QStringLiteral("modal: ClassResults"));
        QCOMPARE(seen, (QStringList{"Ann|100.0|", "Bo Li|0.0|", "Class results: Maths",
                                    "2 candidates     Mean 50.0%     Median 50.0%     (latest attempts)",
                                    "1 2 3 4"}));

        // A game question file writes no results: nothing to show.
        QList<GameQuestion> qs{GameQuestion{QStringLiteral("Q"), {"a", "b", "c", "d"}, Category::Easy}};
        const QString game = env.folder() + QStringLiteral("Quiz.pdg");
        QCOMPARE(WriteQuestionFile(game, qs, DisplayFont{}), WriteStatus::Ok);
        env.prompts.fileAnswers = {game};
        runner.loadAction->trigger();
        QVERIFY(runner.closeAction->isEnabled());
        QVERIFY(!runner.resultsAction->isEnabled());
    }

    void showsTheClass()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Cy"), 1, {2, 3, 4}, 18);
        env.attempt(QStringLiteral("Cy"), 2, {3, 4}, 19);
        env.attempt(QStringLiteral("Cy"), 3, {4}, 20);
        env.attempt(QStringLiteral("ann"), 4, {}, 20);
        env.attempt(QStringLiteral("Bea & Co"), 2, {1, 4}, 20);
        QVERIFY(
            writeBytes(env.folder() + QStringLiteral("Dee Maths.txt"), "\r\nDate: x\r\nTime: y\r\nrubbish"));

        ClassResultsWindow w(env.state);
        w.showResults(test, 4, 4);
        w.show();
        QCOMPARE(w.objectName(), QStringLiteral("ClassResults"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Class results: Maths"));
        QCOMPARE(rows(w.candidates), (QStringList{"ann|100.0|", "Bea & Co|50.0|", "Cy|75.0|50.0 25.0"}));
        const QTreeWidgetItem *cy = w.candidates->topLevelItem(2);
        QCOMPARE(cy->text(ClassResultsWindow::Score), QStringLiteral("3"));
        QCOMPARE(cy->text(ClassResultsWindow::OutOf), QStringLiteral("4"));
        QCOMPARE(cy->text(ClassResultsWindow::Wrong), QStringLiteral("4"));
        QCOMPARE(cy->child(1)->text(ClassResultsWindow::Wrong), QStringLiteral("2 3 4"));
        QCOMPARE(cy->child(1)->text(ClassResultsWindow::Date),
                 QLocale::system().toString(QDate(2025, 11, 18), QLocale::ShortFormat));
        QVERIFY(cy->child(0)->text(ClassResultsWindow::Candidate).isEmpty());

        QCOMPARE(w.summaryLabel->text(),
                 QStringLiteral("3 candidates     Mean 75.0%     Median 75.0%     (latest attempts)"));
        QCOMPARE(w.chart->bands(), (std::array<int, 10>{0, 0, 0, 0, 0, 1, 0, 1, 0, 1}));
        QVERIFY(w.chart->barRect(9).height() > 0);
        QCOMPARE(w.chart->barRect(9).height(), w.chart->barRect(5).height());
        QVERIFY(w.chart->barRect(0).isEmpty());

        // The hardest question first: 4 (Bea, Cy), then 1 (Bea), then 2 and 3.
        QStringList columns;
        for (int c = 0; c < w.questions->columnCount(); ++c)
            columns << w.questions->horizontalHeaderItem(c)->text() + u'=' + w.questions->item(2, c)->text();
        QCOMPARE(columns, (QStringList{"Q4=2", "Q1=1", "Q2=0", "Q3=0"}));

        QVERIFY(w.notes->isVisibleTo(&w));
        QCOMPARE(w.notes->toPlainText(),
                 QStringLiteral("Dee Maths.txt: line 4 could not be read; the attempt at line 2 had no score "
                                "and was left out."));
        QVERIFY(w.help->text().contains(QStringLiteral("\"Maths\" beside \"Advanced Maths\"")));
        QCOMPARE(w.help->textFormat(), Qt::PlainText);
        QCOMPARE(w.summaryLabel->textFormat(), Qt::PlainText);

        // A new attempt and a mended file appear on Refresh.
        env.attempt(QStringLiteral("Bea & Co"), 4, {}, 21);
        QFile::remove(env.folder() + QStringLiteral("Dee Maths.txt"));
        QTest::mouseClick(w.refreshButton, Qt::LeftButton);
        QCOMPARE(rows(w.candidates), (QStringList{"ann|100.0|", "Bea & Co|100.0|50.0", "Cy|75.0|50.0 25.0"}));
        QVERIFY(!w.notes->isVisibleTo(&w));
    }

    // Numbers sort as numbers, and earlier attempts stay under their
    // candidate, the latest first, whichever way the table is sorted.
    void sortsByAnyColumn()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Al"), 1, {2, 3, 4}, 17); // 25.0
        env.attempt(QStringLiteral("Al"), 2, {3, 4}, 18);    // 50.0
        env.attempt(QStringLiteral("Al"), 4, {}, 19);        // 100.0
        env.attempt(QStringLiteral("Bo"), 3, {4}, 18);       // 75.0
        env.attempt(QStringLiteral("Cy"), 0, {1, 2, 3, 4}, 18);
        QVERIFY(writeBytes(env.folder() + QStringLiteral("Di Maths.txt"),
                           "\r\nDate: 1/1/2025\r\nTime: 9:00\r\nScore:  1  out of  10 "));

        ClassResultsWindow w(env.state);
        w.showResults(test, 4, 4);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        clickHeader(w.candidates, ClassResultsWindow::Percent);
        QCOMPARE(w.candidates->sortColumn(), int(ClassResultsWindow::Percent));
        const Qt::SortOrder first = w.candidates->header()->sortIndicatorOrder();
        const QStringList rising{"Cy|0.0|", "Di|10.0|", "Bo|75.0|", "Al|100.0|50.0 25.0"};
        QStringList falling = rising;
        std::reverse(falling.begin(), falling.end());
        QCOMPARE(rows(w.candidates), first == Qt::AscendingOrder ? rising : falling);
        clickHeader(w.candidates, ClassResultsWindow::Percent);
        QCOMPARE(rows(w.candidates), first == Qt::AscendingOrder ? falling : rising);

        // By date: the latest attempts' dates as dates, equal ones by name.
        // (Di's date is read or not depending on this computer's forms, so
        // only the others' order is certain.)
        clickHeader(w.candidates, ClassResultsWindow::Date);
        QStringList byDate;
        for (const QString &row : rows(w.candidates))
            if (!row.startsWith(u'D'))
                byDate << row.section(u'|', 0, 0);
        QCOMPARE(byDate, w.candidates->header()->sortIndicatorOrder() == Qt::AscendingOrder
                             ? (QStringList{"Bo", "Cy", "Al"})
                             : (QStringList{"Al", "Cy", "Bo"}));

        // By wrong answers; then refreshed, the table keeps its sorting.
        w.candidates->sortByColumn(ClassResultsWindow::Wrong, Qt::DescendingOrder);
        QCOMPARE(w.candidates->topLevelItem(0)->text(ClassResultsWindow::Candidate), QStringLiteral("Cy"));
        w.refresh();
        QCOMPARE(w.candidates->topLevelItem(0)->text(ClassResultsWindow::Candidate), QStringLiteral("Cy"));
        QCOMPARE(w.candidates->sortColumn(), int(ClassResultsWindow::Wrong));
    }

    void exportsCsv()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Zoë"), 3, {4}, 18);
        ClassResultsWindow w(env.state);
        w.showResults(test, 4, 4);
        QVERIFY(w.exportButton->isEnabled());
        QCOMPARE(w.exportButton->text(), QStringLiteral("Export CSV\u2026"));

        // Cancelled: nothing is written.
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        QCOMPARE(env.prompts.log.last(),
                 "save: Export CSV|CSV files (*.csv)|" + env.folder() + "|Maths results.csv");
        const QStringList before = QDir(env.folder()).entryList(QDir::Files);

        // A name without ".csv" gets it, so a results file is never overwritten.
        env.prompts.fileAnswers = {env.folder() + QStringLiteral("Zoë Maths.txt")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        QCOMPARE(readBytes(env.folder() + QStringLiteral("Zoë Maths.txt.csv")), ClassResultsCsv(w.results()));
        QVERIFY(ClassResultsCsv(w.results()).contains("Zo\xC3\xAB,"));
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files).size(), before.size() + 1);
        QVERIFY(env.prompts.messages.isEmpty());

        env.prompts.fileAnswers = {env.folder() + QStringLiteral("no such folder/class.csv")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        QCOMPARE(env.prompts.messages, QStringList{QStringLiteral("  Can't write to drive !  ")});

        // No one yet: nothing to export.
        QFile::remove(env.folder() + QStringLiteral("Zoë Maths.txt"));
        w.refresh();
        QVERIFY(!w.exportButton->isEnabled());
        QCOMPARE(w.summaryLabel->text(), QStringLiteral("No results yet for this test."));
        QCOMPARE(w.candidates->topLevelItemCount(), 0);
    }

    // Attempts at an earlier version of the test (another maximum) are
    // marked, and left out of the summary, the chart and the question counts
    // unless asked for, with a line that says how many and why.
    void attemptsAtAnotherVersionAreLeftOut()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Al"), 2, {1, 2, 5}, 17, 5); // the test had 5 questions then
        env.attempt(QStringLiteral("Al"), 3, {4}, 19);
        env.attempt(QStringLiteral("Bo"), 1, {2, 3, 4, 5}, 17, 5);
        env.attempt(QStringLiteral("Cy"), 2, {3, 4}, 19);
        env.attempt(QStringLiteral("Di"), 2, {1}, 16, 3);

        ClassResultsWindow w(env.state);
        w.showResults(test, 4, 4);
        QVERIFY(!w.reading());
        QCOMPARE(w.summary().candidates, 2);
        QCOMPARE(w.summaryLabel->text(),
                 QStringLiteral("2 candidates     Mean 62.5%     Median 62.5%     (latest attempts)"));
        QCOMPARE(w.chart->bands(), (std::array<int, 10>{0, 0, 0, 0, 0, 1, 0, 1, 0, 0}));
        QStringList columns;
        for (int c = 0; c < w.questions->columnCount(); ++c)
            columns << w.questions->horizontalHeaderItem(c)->text() + u'=' + w.questions->item(2, c)->text();
        QCOMPARE(columns, (QStringList{"Q4=2", "Q3=1", "Q1=0", "Q2=0"}));
        QVERIFY(w.versionsLabel->isVisibleTo(&w));
        QCOMPARE(
            w.versionsLabel->text(),
            QStringLiteral("3 attempts are left out of the summary, the chart and the question counts: they "
                           "were marked out of 3 or 5, and the test as it is now is marked out of 4, so they "
                           "were attempts at another version of it."));

        // Every attempt is still listed; those at another version are marked.
        QCOMPARE(rows(w.candidates), (QStringList{"Al|75.0|40.0", "Bo|20.0|", "Cy|50.0|", "Di|66.7|"}));
        const QTreeWidgetItem *al = w.candidates->topLevelItem(0);
        QVERIFY(!al->font(ClassResultsWindow::Score).italic());
        QVERIFY(al->child(0)->font(ClassResultsWindow::Score).italic());
        QVERIFY(al->child(0)->toolTip(ClassResultsWindow::OutOf).contains(QStringLiteral("out of 5")));
        QVERIFY(w.candidates->topLevelItem(1)->font(ClassResultsWindow::Candidate).italic());

        // Counted all the same when asked for: every latest attempt.
        w.versionsBox->setChecked(true);
        QCOMPARE(w.summary().candidates, 4);
        QVERIFY(w.versionsLabel->text().startsWith(QStringLiteral("3 attempts at other versions")));
        bool q5 = false;
        for (int c = 0; c < w.questions->columnCount(); ++c)
            q5 = q5 || w.questions->horizontalHeaderItem(c)->text() == QStringLiteral("Q5");
        QVERIFY(q5);
        w.versionsBox->setChecked(false);
        QCOMPARE(w.summary().candidates, 2);

        // Only attempts at another version: no result yet for this one.
        const QString other = env.writeTest(numberedTest(2), QStringLiteral("Maths"));
        w.showResults(other, 2, 2);
        QCOMPARE(w.summary().candidates, 0);
        QCOMPARE(w.summaryLabel->text(), QStringLiteral("No results yet for this version of the test."));
        QVERIFY(w.versionsLabel->text().startsWith(QStringLiteral("5 attempts are left out")));
    }

    // A test with no questions says so, rather than "out of 0".
    // Opened from a runner that fills a projector, the window is drawn at
    // its scale: its words, its rows, the chart and the question table grow
    // alike, and so does the window.
    void drawnAtTheOpenersScale()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Al"), 1, {2, 3, 4}, 17);
        env.attempt(QStringLiteral("Al"), 3, {4}, 18);
        env.attempt(QStringLiteral("Bo"), 2, {1, 2}, 18, 5); // another version: italic
        ClassResultsWindow one(env.state);
        one.showResults(test, 4, 4);
        ClassResultsWindow big(env.state);
        big.drawAtScale(1.6);
        big.showResults(test, 4, 4);

        const auto points = [](const QFont &f) { return f.pointSizeF(); };
        QCOMPARE(points(big.titleLabel->font()), points(one.titleLabel->font()) * 1.6);
        QCOMPARE(points(big.summaryLabel->font()), points(one.summaryLabel->font()) * 1.6);
        QCOMPARE(points(big.candidates->font()), points(one.candidates->font()) * 1.6);
        for (int row = 0; row < 2; ++row) {
            const QFont name = big.candidates->topLevelItem(row)->font(ClassResultsWindow::Candidate);
            QVERIFY(name.bold());
            QCOMPARE(points(name), points(one.candidates->font()) * 1.6);
        }
        QVERIFY(big.candidates->topLevelItem(1)->font(ClassResultsWindow::Percent).italic());
        QCOMPARE(points(big.questions->item(2, 0)->font()), points(one.candidates->font()) * 1.6);
        QCOMPARE(big.chart->sizeHint().height(), qRound(one.chart->sizeHint().height() * 1.6));
        QVERIFY(big.questions->sizeHint().height() > one.questions->sizeHint().height() * 1.4);
        QCOMPARE(big.size(), one.size() * 1.6);

        // Back at 1, as the runner leaves full screen.
        big.drawAtScale(1.0);
        QCOMPARE(points(big.titleLabel->font()), points(one.titleLabel->font()));
        QCOMPARE(big.questions->sizeHint().height(), one.questions->sizeHint().height());
        QCOMPARE(big.size(), one.size());
    }

    // The count over the tallest bar stays below the chart's title, at the
    // runner's scales; and on a screen too small for the window (the system
    // makes it smaller than its layout asks), the chart is drawn lower, its
    // zero line and labels in sight, and no part of the window lies over
    // another.
    void theChartStaysClearOfTheTitleAndTheTable()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        // The most in the first band, under the title.
        for (const char *name : {"Al", "Bo", "Cy"})
            env.attempt(QString::fromLatin1(name), 0, {1, 2, 3, 4}, 17);
        env.attempt(QStringLiteral("Di"), 4, {}, 17);
        for (double scale : {1.0, 1.6}) {
            ClassResultsWindow w(env.state);
            w.drawAtScale(scale);
            w.showResults(test, 4, 4);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QRect count = w.chart->countRect(0);
            QVERIFY(!count.isEmpty());
            QVERIFY2(!count.intersects(w.chart->titleRect()),
                     qPrintable(QStringLiteral("scale %1").arg(scale)));
            QVERIFY(w.chart->rect().contains(count));

            // Squeezed, as a window manager squeezes a window taller than the screen.
            w.layout()->setSizeConstraint(QLayout::SetNoConstraint);
            w.setMinimumSize(0, 0);
            w.resize(w.width(), w.height() * 2 / 3);
            QApplication::processEvents();
            QList<QWidget *> parts;
            for (int i = 0; i < w.layout()->count(); ++i)
                if (QWidget *part = w.layout()->itemAt(i)->widget(); part && part->isVisible())
                    parts << part;
            QVERIFY(parts.contains(w.chart) && parts.contains(w.candidates));
            for (qsizetype i = 1; i < parts.size(); ++i)
                QVERIFY2(parts[i - 1]->geometry().bottom() < parts[i]->geometry().top(),
                         qPrintable(parts[i - 1]->objectName() + QStringLiteral(" over ") +
                                    parts[i]->objectName()));
            QVERIFY(w.chart->barRect(0).bottom() < w.chart->height());
        }
    }

    void anEmptyTestSaysSo()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        env.attempt(QStringLiteral("Al"), 0, {}, 17, 0);
        ClassResultsWindow w(env.state);
        w.showResults(test, 0, 0);
        QCOMPARE(w.summaryLabel->text(),
                 QStringLiteral("This test has no questions, so there are no marks to sum up."));
        QVERIFY(!w.versionsLabel->isVisibleTo(&w));
        QCOMPARE(w.candidates->topLevelItemCount(), 1);
        QCOMPARE(w.questions->columnCount(), 0);
    }

    // A folder too large to read at once is read a slice at a time; the
    // window shows how far it has come once half a second has gone by.
    void readsALargeFolderAPieceAtATime()
    {
        Env env;
        const QString test = env.writeTest(numberedTest(4));
        for (const char *name : {"Al", "Bo", "Cy", "Di"})
            env.attempt(QString::fromLatin1(name), 2, {1, 2}, 17);
        ClassResultsWindow w(env.state);
        w.readSliceMs = 0; // one file a slice
        w.showResults(test, 4, 4);
        w.show();
        QVERIFY(w.reading());
        QVERIFY(!w.refreshButton->isEnabled());
        QVERIFY(!w.progressBar->isVisibleTo(&w));
        QVERIFY(fireTimer(&w, QStringLiteral("TimerProgress")));
        QVERIFY(w.progressBar->isVisibleTo(&w));
        QCOMPARE(w.progressBar->maximum(), 4);
        QCOMPARE(w.progressBar->value(), 1);
        QVERIFY(fireTimer(&w, QStringLiteral("TimerRead")));
        QCOMPARE(w.progressBar->value(), 2);
        while (w.reading())
            QVERIFY(fireTimer(&w, QStringLiteral("TimerRead")));
        QVERIFY(!w.progressBar->isVisibleTo(&w));
        QVERIFY(w.refreshButton->isEnabled());
        QCOMPARE(w.candidates->topLevelItemCount(), 4);
        QCOMPARE(w.summary().candidates, 4);

        // Closed while reading: the reading stops with the window.
        w.refresh();
        QVERIFY(w.reading());
        w.closeButton->click();
        QVERIFY(!w.reading());
        QVERIFY(!w.findChild<QTimer *>(QStringLiteral("TimerRead"))->isActive());
    }
};

QTEST_MAIN(ClassResultsWindowTest)
#include "test_classresultswindow.moc"
