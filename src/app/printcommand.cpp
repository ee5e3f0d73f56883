#include "app/printcommand.h"

#include "editor/gamefiledocument.h"
#include "editor/questionlisting.h"
#include "mctest/testfile.h"
#include "mctest/testlisting.h"
#include "questions/fileread.h"
#include "shell/printrender.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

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
    // Read as the games editor reads a list: every question, however few a
    // category has (a printout needs no minimum).
    PrintableFile file;
    QuestionListRead read = ReadQuestionList(path, kMaxQuestions, editorFileFont());
    if (read.status != ListReadStatus::Ok) {
        const bool missing = read.status == ListReadStatus::CannotRead && !QFileInfo(path).isFile();
        file.message = missing ? QCoreApplication::translate("GameFileDocument",
                                                             messages::cantFindFile.toUtf8().constData())
                               : messages::invalidFile;
        return file;
    }
    file.ok = true;
    file.font = read.font;
    const QString name = documentName(path);
    file.layout = [questions = std::move(read.questions), name](const PageMetrics &metrics) {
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
                       ListingMargins(), QPageLayout::Millimeter);
}

PrintCommandResult printPdfCommand(const QString &pdfPath, const QString &filePath)
{
    PrintCommandResult result;
    const PrintableFile file = ReadPrintableFile(filePath);
    if (!file.ok) {
        result.error = file.message.trimmed();
        return result;
    }
    // The document is made in memory and written whole, so that a full disk
    // never leaves half a PDF behind as if it were done.
    QByteArray pdf;
    int pages = 0;
    {
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setCreator(QStringLiteral("Pondera"));
        writer.setTitle(QFileInfo(filePath).completeBaseName());
        writer.setPageLayout(PdfPageLayout());
        pages = PrintListing(file.font, writer, file.layout);
    }
    if (pages == 0 || !writeWholeFile(pdfPath, pdf)) {
        result.error = QCoreApplication::translate("CommandLine", "Cannot write %1").arg(pdfPath);
        return result;
    }
    result.exitCode = 0;
    result.pages = pages;
    return result;
}
