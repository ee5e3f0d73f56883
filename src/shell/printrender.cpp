/*
 * Turns a listing into pages on a device: it measures the printable area and the printer font in
 * twips, lets a layout function place the lines, then draws them with a QPainter, starting a new
 * device page whenever a line's page number rises. Twips, at 1440 per inch, are converted through
 * the device's logical DPI in both directions. PrintListing sets the margins first, since the
 * printable area that MeasurePage reads depends on them.
 */
#include "shell/printrender.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;

int toTwips(double pixels, int dpi)
{
    // Rounds up: at 600 dpi, 10.2 pixels give ceil(24.48) = 25 twips, so a measure is never
    // smaller than what is drawn.
    return static_cast<int>(std::ceil(pixels * kTwipsPerInch / dpi));
}

} // namespace

QFont PrinterFont(const DisplayFont &font)
{
    QFont printerFont(font.name);
    printerFont.setPointSize(std::max<int>(1, font.size));
    printerFont.setBold(font.bold);
    printerFont.setItalic(font.italic);
    return printerFont;
}

PageMetrics MeasurePage(const DisplayFont &font, QPaintDevice &device)
{
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    const QFontMetricsF measure(PrinterFont(font), &device);
    PageMetrics metrics;
    // The printable area is rounded down, the font's measures up, so that
    // what the layout finds fits does fit.
    metrics.width = static_cast<int>(std::floor(device.width() * kTwipsPerInch / dpiX));
    metrics.height = static_cast<int>(std::floor(device.height() * kTwipsPerInch / dpiY));
    metrics.lineHeight = toTwips(measure.lineSpacing(), dpiY);
    metrics.averageCharWidth = toTwips(measure.averageCharWidth(), dpiX);
    // The lambda keeps its own copy of the font metrics, so it still works after MeasurePage
    // returns.
    metrics.textWidth = [measure, dpiX](const QString &text) {
        return toTwips(measure.horizontalAdvance(text), dpiX);
    };
    return metrics;
}

bool RenderPrintout(const Printout &printout, const DisplayFont &font, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(PrinterFont(font));
    painter.setPen(Qt::black);
    const double scaleX = device.logicalDpiX() / kTwipsPerInch;
    const double scaleY = device.logicalDpiY() / kTwipsPerInch;
    // drawText places text by its baseline, so the ascent is added to put each line's top at its
    // y.
    const double ascent = QFontMetricsF(painter.font(), &device).ascent();
    int page = 0;
    for (const PrintedLine &line : printout.lines) {
        // A jump of several page numbers begins every page in between, leaving those pages blank.
        while (page < line.page) {
            if (!device.newPage()) {
                // The painter is ended before failing, so the device is not left in the middle of
                // painting.
                painter.end();
                return false;
            }
            ++page;
        }
        painter.drawText(QPointF(line.x * scaleX, line.y * scaleY + ascent), line.text);
    }
    return painter.end();
}

QMarginsF ListingMargins()
{
    return QMarginsF(12, 12, 20, 16);
}

void UseListingMargins(QPagedPaintDevice &device)
{
    device.setPageMargins(ListingMargins(), QPageLayout::Millimeter);
}

int PrintListing(const DisplayFont &font, QPagedPaintDevice &device,
                 const std::function<Printout(const PageMetrics &)> &layout)
{
    UseListingMargins(device);
    const Printout printout = layout(MeasurePage(font, device));
    // A device failure gives 0, which PrintWithDialog reports as a failed printout.
    return RenderPrintout(printout, font, device) ? printout.pageCount : 0;
}
