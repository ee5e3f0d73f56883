// `pondera --print-pdf OUT.pdf FILE`: the built program, run without a
// display, prints every sample quiz and test to a PDF whose pages and text
// (read back with poppler's pdfinfo and pdftotext) are the listing's.
#include "app/printcommand.h"
#include "mctest/testfile.h"
#include "questions/questionbank.h"
#include "shell/printrender.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the path of the built program from the PONDERA_APP_DIR macro, adding ".exe" only on
// Windows, so the tests run the real executable rather than calling its code in-process.
QString ponderaProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral(PONDERA_APP_DIR "/pondera.exe");
#else
    return QStringLiteral(PONDERA_APP_DIR "/pondera");
#endif
}

// A child process's outcome; exitCode stays -1 when the process does not finish in time or does
// not exit normally.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects both output streams; the print tests pass withoutDisplay
// so the program must work headless.
Run run(const QString &program, const QStringList &arguments, bool withoutDisplay = false)
{
    QProcess process;
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves the child with no display or
    // chosen platform, so a command that needs a window would fail here.
    if (withoutDisplay) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    Run result;
    // Waits at most 120000 ms (two minutes); on timeout the result keeps exitCode -1 and empty
    // output, which fails any later comparison.
    if (!process.waitForFinished(120000))
        return result;
    // A crash yields -1 instead of whatever exitCode() reports, so a crash never passes as exit 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The text a PDF shows, without blanks or line ends, and with ligatures
// ("ffi") written out, so that it can be searched for the questions' texts
// however the lines were broken.
QString pdfText(const QString &pdf)
{
    // The "-" argument makes pdftotext write to standard output, which is read back from Run.out.
    const Run text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return QString::fromUtf8(text.out)
        .normalized(QString::NormalizationForm_KC)
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

int pdfPages(const QString &pdf)
{
    // pdfinfo reports a "Pages: N" line; -1 comes back when that line is absent, such as when the
    // PDF is missing or unreadable.
    const Run info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Removes all whitespace, as pdfText does, so expected strings and extracted text compare equal
// however lines were padded or broken.
QString squeezed(const QString &text)
{
    return QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The texts each question must show, in the file's order.
QStringList questionTexts(const QString &path)
{
    QStringList texts;
    // ".pdt" files are read as tests; every other file is opened as a question bank.
    if (path.endsWith(QStringLiteral(".pdt"))) {
        const TestReadResult read = ReadTestFile(path, TestReader::Runner);
        for (const TestQuestion &q : read.test.questions)
            texts << q.text;
    } else {
        QuestionBank bank;
        OpenQuestionBank(bank, path);
        // Records are numbered from 1 to questionCount; any record ReadQuestionRecord gives
        // nothing for is skipped, and each expected text is the question followed by ", " and its
        // first answer.
        for (int k = 1; k <= bank.questionCount; ++k)
            if (const auto q = ReadQuestionRecord(bank, k))
                texts << q->text + QStringLiteral(", ") + q->answers[0];
    }
    return texts;
}

} // namespace

class TestPrintCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only pdftotext is looked for; pdfinfo is assumed to come with it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext and pdfinfo (poppler-utils) are needed: ./pondera.sh installs them");
    }

    void everySample_printsEveryQuestionInOrder_data()
    {
        QTest::addColumn<QString>("path");
        const QDir samples(QStringLiteral(PONDERA_SAMPLES_DIR));
        const QStringList files =
            samples.entryList({QStringLiteral("*.pdg"), QStringLiteral("*.pdt")}, QDir::Files);
        // Requiring at least 12 files keeps a wrong or empty samples folder from yielding no rows
        // and passing silently.
        QVERIFY(files.size() >= 12);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << samples.filePath(file);
    }
    void everySample_printsEveryQuestionInOrder()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const Run printed = run(ponderaProgram(), {QStringLiteral("--print-pdf"), pdf, path}, true);
        QCOMPARE(printed.exitCode, 0);
        QVERIFY(QFile::exists(pdf));

        // The pages the listing takes on the same page, laid out here.
        const PrintableFile file = ReadPrintableFile(path);
        QVERIFY(file.ok);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The same page layout and the file's own font are measured here, so the page count only
        // matches if the program lays out the listing with the same PdfPageLayout and MeasurePage.
        writer.setPageLayout(PdfPageLayout());
        const int pages = pdfPages(pdf);
        QCOMPARE(pages, file.layout(MeasurePage(file.font, writer)).pageCount);

        const QString text = pdfText(pdf);
        // Takes the name before the first dot, e.g. "Football.pdg" gives "Football", so the text
        // must start with "Filename:Football".
        const QString name = QFileInfo(path).fileName().section(u'.', 0, 0);
        QVERIFY2(text.startsWith(squeezed(QStringLiteral("Filename: ") + name)), qPrintable(text.left(80)));
        // Each search starts one past the previous match, so questions must appear in the file's
        // order; a repeated text matches its next occurrence.
        qsizetype from = 0;
        const QStringList texts = questionTexts(path);
        QVERIFY(!texts.isEmpty());
        for (const QString &question : texts) {
            const qsizetype at =
                text.indexOf(squeezed(question).normalized(QString::NormalizationForm_KC), from);
            QVERIFY2(at >= 0, qPrintable(question));
            from = at + 1;
        }
        // A long file takes more than one page, and no page is empty.
        if (texts.size() > 40)
            QVERIFY(pages > 1);
        // The -f and -l options limit pdftotext to one page, so every page must carry some
        // non-blank text.
        for (int page = 1; page <= pages; ++page) {
            const Run one = run(QStringLiteral("pdftotext"),
                                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                 QString::number(page), pdf, QStringLiteral("-")});
            QVERIFY2(!squeezed(QString::fromUtf8(one.out)).isEmpty(), qPrintable(QString::number(page)));
        }
    }

    void unreadableFile_exitsOneWithItsMessage()
    {
        QTemporaryDir dir;
        const QString garbled = dir.filePath(QStringLiteral("garbled.pdg"));
        QFile file(garbled);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes content that is not a readable question file, to check the error path.
        file.write("3\r\nnot a question file\r\n");
        file.close();
        // Both a garbled file and a missing one must exit with 1, print "Invalid file !" to
        // standard error and leave no PDF behind.
        for (const QString &path : {garbled, dir.filePath(QStringLiteral("missing.pdt"))}) {
            const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
            const Run printed = run(ponderaProgram(), {QStringLiteral("--print-pdf"), pdf, path}, true);
            QCOMPARE(printed.exitCode, 1);
            QVERIFY2(printed.err.contains("Invalid file !"), printed.err.constData());
            QVERIFY(!QFile::exists(pdf));
        }
        // Without the file to print.
        QCOMPARE(run(ponderaProgram(), {QStringLiteral("--print-pdf"), dir.filePath(QStringLiteral("o.pdf"))},
                     true)
                     .exitCode,
                 2);
    }

    // A quiz too small for any game (a category empty, another of one
    // question) prints whole, as the games editor prints it.
    void quizWithAnEmptyCategory_printsEveryQuestion()
    {
        QTemporaryDir dir;
        const QString quiz = dir.filePath(QStringLiteral("Draft.pdg"));
        // Two Easy questions and one Difficult one, with no Medium question; the expected lines
        // end in the letters A and C for those categories.
        const QList<GameQuestion> questions = {
            {QStringLiteral("Easy one"),
             {QStringLiteral("a1"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
             Category::Easy},
            {QStringLiteral("Easy two"),
             {QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
             Category::Easy},
            {QStringLiteral("Hard one"),
             {QStringLiteral("a3"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
             Category::Difficult},
        };
        QCOMPARE(WriteQuestionFile(quiz, questions, DisplayFont{}), WriteStatus::Ok);
        const QString pdf = dir.filePath(QStringLiteral("draft.pdf"));
        const Run printed = run(ponderaProgram(), {QStringLiteral("--print-pdf"), pdf, quiz}, true);
        QCOMPARE(printed.exitCode, 0);
        // Three short lines fit on one page.
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        // Squeezing drops the number's padding, so "1 Easy one" matches however the number was
        // aligned.
        QVERIFY2(text.contains(squeezed(QStringLiteral("1 Easy one, a1, b, c, d, A"))), qPrintable(text));
        QVERIFY(text.contains(squeezed(QStringLiteral("2 Easy two, a2, b, c, d, A"))));
        QVERIFY(text.contains(squeezed(QStringLiteral("3 Hard one, a3, b, c, d, C"))));
    }

    void unwritablePdf_isAFailure()
    {
        // Calls printPdfCommand in-process; the target folder does not exist, so the write fails,
        // exitCode must be 1 and the error must name the PDF's path.
        const PrintCommandResult result =
            printPdfCommand(QStringLiteral("/nonexistent-folder/out.pdf"),
                            QStringLiteral(PONDERA_SAMPLES_DIR "/Football.pdg"));
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.error.contains(QStringLiteral("/nonexistent-folder/out.pdf")));
    }
};

QTEST_MAIN(TestPrintCommand)
#include "test_printcommand.moc"
