#pragma once

#include "questions/questionbank.h"
#include "shell/printlayout.h"

#include <QFont>

#include <QMarginsF>

class QPaintDevice;
class QPagedPaintDevice;

// The margins of every printout, in millimetres, whatever it goes to (a
// printer, the preview, a PDF file): the left one a little narrower than the
// right, since every line starts a few characters in and a ragged right edge
// leaves some white of its own, so that the text stands in the middle of the
// sheet on A4 and Letter alike.
QMarginsF ListingMargins();

// Sets the listings' margins on the device, keeping its paper and its
// orientation. A printer that cannot print so near the edge keeps the
// margins it needs.
void UseListingMargins(QPagedPaintDevice &device);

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

// Gives the device the listings' margins, lays out a listing for its page and
// draws it there. The pages printed, or 0 when the printout is not whole.
int PrintListing(const DisplayFont &font, QPagedPaintDevice &device,
                 const std::function<Printout(const PageMetrics &)> &layout);
