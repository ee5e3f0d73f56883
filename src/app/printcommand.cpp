#include "app/printcommand.h"

#include "editor/questionlisting.h"
#include "mctest/testfile.h"
#include "mctest/testlisting.h"
#include "shell/printrender.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The name the games editor gives a list: the file name cut before its first dot.
QString documentName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

PrintableFile readTest(const QString &path)
{
    PrintableFile file;
    // The runner's reader keeps a test of no questions empty; started from the
    // editor's font, it gives the font the editor shows the test in.
    const TestReadResult read = ReadTestFile(path, TestReader::Runner, editorDefaultFont());
    if (!read.ok) {
        file.message = read.message.isEmpty() ? messages::invalidFile : read.message;
        return file;
    }
    file.ok = true;
    file.font = read.test.font;
    const TestFile test = read.test;
    file.layout = [test](const PageMetrics &metrics) {
        return LayoutTestListing(test, test.questionCount(), metrics);
    };
    return file;
}

PrintableFile readGameFile(const QString &path)
{
    PrintableFile file;
    QuestionBank bank;
    const OpenResult opened = OpenQuestionBank(bank, path);
    if (opened.status == OpenStatus::Invalid) {
        file.message = opened.message.isEmpty() ? messages::invalidFile : opened.message;
        return file;
    }
    QList<GameQuestion> questions;
    const int count = bank.questionCount;
    for (int k = 1; k <= count; ++k) {
        const auto question = ReadQuestionRecord(bank, k);
        if (!question) {
            file.message = messages::invalidFile;
            return file;
        }
        questions.append(*question);
    }
    file.ok = true;
    file.font = bank.font;
    const QString name = documentName(path);
    file.layout = [questions, name](const PageMetrics &metrics) {
        return LayoutQuestionListing(questions, name, metrics);
    };
    return file;
}

} // namespace

PrintableFile ReadPrintableFile(const QString &path)
{
    if (path.endsWith(QStringLiteral(".pdt"), Qt::CaseInsensitive))
        return readTest(path);
    return readGameFile(path);
}

QPageLayout PdfPageLayout()
{
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

PrintCommandResult printPdfCommand(const QString &pdfPath, const QString &filePath)
{
    PrintCommandResult result;
    const PrintableFile file = ReadPrintableFile(filePath);
    if (!file.ok) {
        result.error = file.message.trimmed();
        return result;
    }
    QSaveFile out(pdfPath);
    if (!out.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("Cannot write %1").arg(pdfPath);
        return result;
    }
    Printout printout;
    {
        QPdfWriter writer(&out);
        writer.setCreator(QStringLiteral("Pondera"));
        writer.setTitle(QFileInfo(filePath).completeBaseName());
        writer.setPageLayout(PdfPageLayout());
        printout = file.layout(MeasurePage(file.font, writer));
        if (!RenderPrintout(printout, file.font, writer)) {
            result.error = QStringLiteral("Cannot write %1").arg(pdfPath);
            return result;
        }
    }
    if (!out.commit()) {
        result.error = QStringLiteral("Cannot write %1").arg(pdfPath);
        return result;
    }
    result.exitCode = 0;
    result.pages = printout.pageCount;
    return result;
}
