#pragma once

#include "questions/questionbank.h"
#include "shell/printlayout.h"

#include <QFont>

class QPaintDevice;
class QPagedPaintDevice;

// The printer font of a listing: the display font's name, bold, italic and
// size in points (at least one point).
QFont PrinterFont(const DisplayFont &font);

// The printable area of the device's page and the measures of the font on
// it, in twips.
PageMetrics MeasurePage(const DisplayFont &font, QPaintDevice &device);

// Draws the printout on the device page by page, each line at its place
// (counted from the top left of the printable area). False when the device
// refuses to start, to begin a page or to finish: the printout is then not
// whole.
bool RenderPrintout(const Printout &printout, const DisplayFont &font, QPagedPaintDevice &device);

// Lays out a listing for the device's page and draws it there.
bool PrintListing(const DisplayFont &font, QPagedPaintDevice &device,
                  const std::function<Printout(const PageMetrics &)> &layout);
