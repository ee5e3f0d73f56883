/*
 * Runs the editors' print and preview commands through Prompts: the print dialog chooses the
 * printer, PrintListing lays the listing out for that printer's page and draws it, and the outcome
 * is reported. The printer confirmed in the dialog stays the run's current printer, which the
 * preview also draws for.
 */
#include "shell/printing.h"

#include "shell/printrender.h"
#include "shell/prompts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>

bool ShowPrinter(Prompts &prompts, QWidget *owner, int printFlags)
{
    return prompts.showPrinter(owner, printFlags);
}

PrintOutcome PrintWithDialog(Prompts &prompts, QWidget *owner, const DisplayFont &font,
                             const std::function<Printout(const PageMetrics &)> &layout)
{
    if (!ShowPrinter(prompts, owner, 0))
        return PrintOutcome::Cancelled;
    QPrinter &printer = prompts.currentPrinter();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Counts as printed only when at least one page was drawn and the printer then reports neither
    // an error nor an abort; PrintListing gives 0 for a printout that is not whole.
    const bool printed = PrintListing(font, printer, layout) > 0 &&
                         printer.printerState() != QPrinter::Error &&
                         printer.printerState() != QPrinter::Aborted;
    // The cursor is restored before the failure message, so that box is not shown under the wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    if (printed)
        return PrintOutcome::Printed;
    prompts.message(owner, messages::printFailed);
    return PrintOutcome::Failed;
}

void PreviewWithDialog(Prompts &prompts, QWidget *owner, const DisplayFont &font,
                       const std::function<Printout(const PageMetrics &)> &layout)
{
    // The preview may call this painter more than once, and font and layout are captured by
    // reference, which holds because the preview dialog runs modally inside this call.
    prompts.showPrintPreview(owner, [&](QPrinter &printer) { PrintListing(font, printer, layout); });
}
