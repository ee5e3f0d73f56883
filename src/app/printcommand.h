#pragma once

#include "questions/questionbank.h"
#include "shell/printlayout.h"

#include <QPageLayout>
#include <QString>

// What a file prints as: its font and its listing laid out for a page.
struct PrintableFile
{
    bool ok = false;
    QString message; // why the file cannot be printed
    DisplayFont font;
    std::function<Printout(const PageMetrics &)> layout;
};

// Reads a test (".pdt") as the test editor holds it, or a game question file
// as the games editor holds it, for printing.
PrintableFile ReadPrintableFile(const QString &path);

struct PrintCommandResult
{
    int exitCode = 1;
    QString error; // for standard error when the exit code is not 0
    int pages = 0;
};

// The page of a PDF printout: A4, or Letter where the system's measures are
// American, upright, with the margins of every printout.
QPageLayout PdfPageLayout();

// `pondera --print-pdf OUT.pdf FILE`: writes FILE's printout, laid out as the
// editors print it, to the PDF file OUT.pdf (A4, or Letter where the system's
// measures are American). An unreadable FILE gives exit code 1 and its
// message; OUT.pdf is then not touched.
PrintCommandResult printPdfCommand(const QString &pdfPath, const QString &filePath);
