// Draws the program's icon for the desktop: PNG files of the usual sizes and a
// scalable SVG, in the layout of the hicolor icon theme, from the same drawing
// as the window icon.
// Usage: makeicons OUTPUT_FOLDER   (writes OUTPUT_FOLDER/hicolor/...)
#include "widgets/uikit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>
#include <cstdio>

namespace {

// Fixed two decimals keep the path data short, e.g. 127.456 becomes "127.46".
QString number(qreal v)
{
    return QString::number(v, 'f', 2);
}

// The outline as SVG path data: moves, lines and cubic curves.
QString svgPathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // A move after the first one starts a new subpath, so the previous one is closed with
            // Z first.
            if (i > 0)
                parts << QStringLiteral("Z");
            parts << QStringLiteral("M") + number(e.x) + ' ' + number(e.y);
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L") + number(e.x) + ' ' + number(e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // In a QPainterPath a curve element holds the first control point, and the next two
            // elements hold the second control point and the end point; i += 2 skips those two.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C") + number(e.x) + ' ' + number(e.y) + ' ' + number(c2.x) + ' ' +
                         number(c2.y) + ' ' + number(end.x) + ' ' + number(end.y);
            i += 2;
        }
    }
    // Closes the last subpath; an empty path gives just "Z".
    parts << QStringLiteral("Z");
    return parts.join(' ');
}

QByteArray svgIcon()
{
    // Drawn at 256 units to match the viewBox; the circle's radius of 127.5 stays half a unit
    // inside the edge.
    const qreal side = 256;
    const QPainterPath mark = appIconMark(side);
    // All four arguments replace %1 to %4 in one pass, and the mark's fill rule is carried over so
    // that its holes come out the same as in the window icon.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <title>Pondera</title>\n"
                          "  <circle cx=\"128\" cy=\"128\" r=\"127.5\" fill=\"%1\"/>\n"
                          "  <path fill=\"%2\" fill-rule=\"%3\" d=\"%4\"/>\n"
                          "</svg>\n")
        .arg(colours::Red.name(), colours::White.name(),
             mark.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd"),
             svgPathData(mark))
        .toUtf8();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // mkpath creates any missing parent folders. QSaveFile replaces the target only on commit, and
    // the result is false if opening, the full write or the commit fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication takes the Qt options out of argv and argc, so the count is checked after it
    // is built.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicons OUTPUT_FOLDER\n");
        // Exit codes: 2 for wrong usage, 1 for a file that cannot be written, 0 for success.
        return 2;
    }
    registerFontSubstitutes();
    const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // For example, side 48 gives hicolor/48x48/apps/pondera.png.
        const QString path = theme.filePath(QStringLiteral("%1x%1/apps/pondera.png").arg(side));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The first PNG that fails to save stops the run.
        if (!appIconImage(side).save(path, "PNG")) {
            std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString svg = theme.filePath(QStringLiteral("scalable/apps/pondera.svg"));
    if (!writeFile(svg, svgIcon())) {
        std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    return 0;
}
