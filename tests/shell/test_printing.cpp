// The editors' "Print" through the print dialog: a cancel prints nothing, a
// confirmed dialog prints to the chosen printer and keeps it for the run, a
// printout that fails is told, and every way of printing a file puts it on
// the page alike.
#include "app/printcommand.h"
#include "shell/printing.h"
#include "shell/printrender.h"
#include "shell/prompts.h"
#include "support/scriptedprompts.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

// Every word of a PDF's first page with its box, in points, as poppler's
// pdftotext reads it back: "word x y" a line, rounded to a tenth.
QStringList wordPlaces(const QString &pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"),
              {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
               QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(60000))
        return {};
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QStringList places;
    auto it = word.globalMatch(QString::fromUtf8(run.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        places << QStringLiteral("%1 %2 %3 %4")
                      .arg(m.captured(4))
                      .arg(m.captured(1).toDouble(), 0, 'f', 1)
                      .arg(m.captured(2).toDouble(), 0, 'f', 1)
                      .arg(m.captured(3).toDouble(), 0, 'f', 1);
    }
    return places;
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

    // A quiz and a test printed through the print dialog (to a PDF file, on
    // the paper the command line uses) and by `pondera --print-pdf`: every
    // word of the first page stands at the same place, so the margins and
    // the line breaks are the same.
    void dialogAndCommandLinePrintAlike_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("quiz") << QStringLiteral(PONDERA_SAMPLES_DIR "/General Knowledge.pdg");
        QTest::newRow("test") << QStringLiteral(PONDERA_SAMPLES_DIR "/The Solar System.pdt");
    }
    void dialogAndCommandLinePrintAlike()
    {
        QFETCH(QString, file);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        QTemporaryDir dir;
        const QString command = dir.filePath(QStringLiteral("command.pdf"));
        QCOMPARE(printPdfCommand(command, file).exitCode, 0);

        const PrintableFile printable = ReadPrintableFile(file);
        QVERIFY(printable.ok);
        const QString dialog = dir.filePath(QStringLiteral("dialog.pdf"));
        ScriptedPrompts prompts;
        prompts.printerAnswers = {true};
        prompts.onPrinter = [&](QPrinter &printer) {
            printer.setOutputFileName(dialog);
            printer.setPageSize(PdfPageLayout().pageSize());
        };
        QCOMPARE(PrintWithDialog(prompts, nullptr, printable.font, printable.layout), PrintOutcome::Printed);

        const QStringList fromCommand = wordPlaces(command);
        QVERIFY(fromCommand.size() > 20);
        QCOMPARE(wordPlaces(dialog), fromCommand);
        // The printer keeps the listings' margins.
        const QMarginsF margins = prompts.currentPrinter().pageLayout().margins(QPageLayout::Millimeter);
        QCOMPARE(margins, ListingMargins());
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
