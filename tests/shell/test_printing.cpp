// The editors' "Print" through the print dialog: a cancel prints nothing, a
// confirmed dialog prints to the chosen printer and keeps it for the run, and
// a printout that fails is told.
#include "shell/printing.h"
#include "shell/prompts.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Printout twoPages(const PageMetrics &metrics)
{
    PrintHead head(metrics);
    head.print({QStringLiteral("Filename: Quiz"), 5, 8});
    head.newPage();
    head.print({QStringLiteral("  1 Question"), 5, 8});
    return head.finish();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void cancelPrintsNothingAndKeepsThePrinter()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
        ScriptedPrompts prompts;
        prompts.currentPrinter().setOutputFileName(pdf);
        prompts.printerAnswers = {false};
        bool acted = false;
        prompts.onPrinter = [&](QPrinter &) { acted = true; };
        int laidOut = 0;
        const PrintOutcome outcome =
            PrintWithDialog(prompts, nullptr, DisplayFont{}, [&](const PageMetrics &m) {
                ++laidOut;
                return twoPages(m);
            });
        QCOMPARE(outcome, PrintOutcome::Cancelled);
        QCOMPARE(prompts.log, QStringList{QStringLiteral("printer")});
        QVERIFY(!acted);
        QCOMPARE(laidOut, 0);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(prompts.currentPrinter().outputFileName(), pdf);
    }

    void confirmedPrintsAndTheChoiceStaysForTheRun()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
        ScriptedPrompts prompts;
        prompts.printerAnswers = {true, true};
        prompts.onPrinter = [&](QPrinter &printer) {
            // The user chooses a PDF file and Letter, landscape, once.
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Landscape);
            prompts.onPrinter = nullptr;
        };
        PageMetrics seen;
        const auto layout = [&](const PageMetrics &m) {
            seen = m;
            return twoPages(m);
        };
        QCOMPARE(PrintWithDialog(prompts, nullptr, DisplayFont{}, layout), PrintOutcome::Printed);
        const QByteArray first = contents(pdf);
        QVERIFY(first.startsWith("%PDF"));
        QVERIFY(first.contains("/Count 2"));
        // Laid out for the chosen page: landscape Letter is wider than high.
        QVERIFY(seen.width > seen.height);
        QVERIFY(prompts.messages.isEmpty());

        QFile::remove(pdf);
        QCOMPARE(PrintWithDialog(prompts, nullptr, DisplayFont{}, layout), PrintOutcome::Printed);
        QVERIFY(contents(pdf).startsWith("%PDF"));
        QVERIFY(seen.width > seen.height);
    }

    void failedPrintIsTold()
    {
        ScriptedPrompts prompts;
        prompts.printerAnswers = {true};
        prompts.onPrinter = [](QPrinter &printer) {
            printer.setOutputFileName(QStringLiteral("/nonexistent-folder/out.pdf"));
        };
        QCOMPARE(PrintWithDialog(prompts, nullptr, DisplayFont{}, twoPages), PrintOutcome::Failed);
        QCOMPARE(prompts.messages, QStringList{messages::printFailed});
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
