#pragma once

#include "questions/questionbank.h"
#include "shell/printlayout.h"

#include <QString>
#include <functional>

class Prompts;
class QWidget;

namespace messages {
inline const QString printFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "  The printout could not be finished.  "));
} // namespace messages

// The system print dialog owned by `owner`, preset with the run's current
// printer; `printFlags` are the dialog's option bits (0: its defaults). True
// when the user confirmed it; what was chosen stays for later printouts.
bool ShowPrinter(Prompts &prompts, QWidget *owner, int printFlags);

enum class PrintOutcome { Cancelled, Printed, Failed };

// The editors' "Print": ShowPrinter with the editor as owner; once confirmed,
// the listing is laid out for the chosen printer's page in the given font and
// sent to it. A printout the printer does not take whole is told in a message.
PrintOutcome PrintWithDialog(Prompts &prompts, QWidget *owner, const DisplayFont &font,
                             const std::function<Printout(const PageMetrics &)> &layout);

// The editors' "Print Preview": the same listing laid out for the current
// printer's page, shown in a preview window that can also print it.
void PreviewWithDialog(Prompts &prompts, QWidget *owner, const DisplayFont &font,
                       const std::function<Printout(const PageMetrics &)> &layout);
