/*
 * Draws the pictures of five games with QPainter on one fixed 289 by 258 canvas and scales them to
 * whatever size is asked for. paintGamePicture saves the painter, turns on antialiasing, scales
 * and clips it to the canvas, then hands it to one drawing routine chosen by GameKind and restores
 * it afterwards. drawGamePicture runs the same path into a white pixmap, and GamePictureLabel runs
 * it on every paint event at the label's current size. All words are drawn as filled or outlined
 * paths cut from one 64-pixel Verdana by textPath. drawHorse keeps its own save and restore around
 * a local transform.
 */
#include "shell/gamepictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

// Every picture is drawn on a canvas of this size and scaled to the size asked for.
constexpr double kWidth = 289.0;
// paintGamePicture divides the target size by these, so a 578 by 516 target doubles every
// coordinate below and a 289 by 129 one halves only the heights.
constexpr double kHeight = 258.0;

// The pictures' words are shapes cut from one Verdana at one size and scaled
// to the size wanted, so that drawing them loads one font, not one for each
// size.
constexpr int kTextPixels = 64;

// Text in Verdana of the given pixel height as a path, placed in the box:
// flags choose left or centred across, and top or centred down.
QPainterPath textPath(const QRectF &box, const QString &text, double pixels, int flags, bool bold = true)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kTextPixels);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    // The path is built at 64 pixels and scaled by k, so a 16-pixel label gives k = 0.25 and every
    // metric below is multiplied by it.
    const double k = pixels / kTextPixels;
    // Any flags without AlignLeft centre the text across the box, using its scaled advance, half
    // to each side of the centre.
    const double x =
        (flags & Qt::AlignLeft) ? box.left() : box.center().x() - metrics.horizontalAdvance(text) * k / 2;
    // Flags without AlignTop centre the text down the box. The text spans baseline minus ascent to
    // baseline plus descent, so putting its middle on the box centre gives baseline = centre +
    // (ascent − descent)·k/2.
    const double baseline = (flags & Qt::AlignTop)
                                ? box.top() + metrics.ascent() * k
                                : box.center().y() + (metrics.ascent() - metrics.descent()) * k / 2;
    QPainterPath path;
    // addText at (0, 0) puts the left edge at x = 0 and the baseline at y = 0, so the translation
    // in the transform below lands them exactly on x and baseline.
    path.addText(0, 0, font, text);
    // Scales by k and then moves to (x, baseline). Pen widths are not scaled, because the pen is
    // applied only when the returned path is drawn.
    return QTransform(k, 0, 0, k, x, baseline).map(path);
}

// With no pen, only the glyph shapes are filled, so the text is no larger than its metrics say.
void plainText(QPainter &p, const QRectF &box, const QString &text, double pixels, const QColor &colour,
               int flags = Qt::AlignCenter, bool bold = true)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(textPath(box, text, pixels, flags, bold));
}

// The outline is stroked centred on the glyph edge, so half of outlineWidth spreads outside the
// text. Round joins keep sharp glyph corners from spiking.
void outlinedText(QPainter &p, const QRectF &box, const QString &text, double pixels, const QColor &fill,
                  const QColor &outline, double outlineWidth, int flags = Qt::AlignCenter)
{
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(textPath(box, text, pixels, flags));
}

// ---------------------------------------------------------------------------
// Millionaire: the studio's dark blue, a gold pound coin, the prize and the
// four answer lozenges, one chosen and one right.

QPainterPath lozenge(const QRectF &r)
{
    QPainterPath path;
    // The points take half the height, giving 45-degree ends. A 134 by 32 box has tips of 16 and a
    // flat top 102 long. A box narrower than it is tall would cross its own points.
    const double tip = r.height() / 2;
    path.moveTo(r.left(), r.center().y());
    path.lineTo(r.left() + tip, r.top());
    path.lineTo(r.right() - tip, r.top());
    path.lineTo(r.right(), r.center().y());
    path.lineTo(r.right() - tip, r.bottom());
    path.lineTo(r.left() + tip, r.bottom());
    path.closeSubpath();
    return path;
}

void drawMillionaire(QPainter &p)
{
    // The light centre sits at y = 70, near the coin, and fades to almost black by a radius of
    // 220.
    QRadialGradient studio(QPointF(kWidth / 2, 70), 220);
    studio.setColorAt(0, QColor(60, 60, 170));
    studio.setColorAt(0.5, QColor(15, 15, 80));
    studio.setColorAt(1, QColor(0, 0, 25));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), studio);

    // Spotlight rays from the coin.
    p.setPen(Qt::NoPen);
    // Twelve rays, 30 degrees apart and 0.16 radians wide, start at the coin's centre. At length
    // 260 they reach past every edge, where paintGamePicture's clip cuts them off.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + 0.1;
        QPainterPath ray;
        ray.moveTo(kWidth / 2, 62);
        ray.lineTo(kWidth / 2 + 260 * std::cos(a - 0.08), 62 + 260 * std::sin(a - 0.08));
        ray.lineTo(kWidth / 2 + 260 * std::cos(a + 0.08), 62 + 260 * std::sin(a + 0.08));
        ray.closeSubpath();
        p.setBrush(QColor(120, 120, 255, 40));
        p.drawPath(ray);
    }

    // The gold coin.
    QRadialGradient gold(QPointF(kWidth / 2 - 12, 48), 50);
    // The gradient's centre is 12 left and 14 above the coin's centre, so the highlight falls to
    // the upper left.
    gold.setColorAt(0, QColor(255, 250, 180));
    gold.setColorAt(0.6, QColor(240, 190, 30));
    gold.setColorAt(1, QColor(170, 110, 0));
    p.setPen(QPen(QColor(120, 80, 0), 3));
    p.setBrush(gold);
    p.drawEllipse(QPointF(kWidth / 2, 62), 44, 44);
    p.setPen(QPen(QColor(200, 140, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kWidth / 2, 62), 36, 36);
    // An 80-pixel box from 22 to 102 is centred on the coin's centre at y = 62, so the sign sits
    // in the middle of the coin.
    outlinedText(p, QRectF(kWidth / 2 - 40, 22, 80, 80), QString::fromUtf8("£"), 54, QColor(150, 90, 0),
                 QColor(110, 60, 0), 1);

    outlinedText(p, QRectF(0, 108, kWidth, 40), QString::fromUtf8("£1,000,000"), 34, QColor(255, 215, 60),
                 QColor(90, 50, 0), 2);

    // The answer lozenges.
    const std::array<QString, 4> letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                            QStringLiteral("D")};
    // Only B and D differ from the dark blue: orange for the one chosen and green for the one
    // right.
    const std::array<QColor, 4> fills = {QColor(0, 0, 60), QColor(255, 150, 30), QColor(0, 0, 60),
                                         QColor(0, 200, 0)};
    p.setPen(QPen(QColor(200, 200, 255), 2));
    // These two lines pass through the middles of the two rows of lozenges: 172 + 16 = 188 and 212
    // + 16 = 228.
    p.drawLine(QPointF(4, 188), QPointF(kWidth - 4, 188));
    p.drawLine(QPointF(4, 228), QPointF(kWidth - 4, 228));
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the column and k / 2 the row. For k = 3 the box starts at (148, 212) and
        // ends at x = 282, inside the 289 width.
        const QRectF box((k % 2) * 140 + 8, 172 + (k / 2) * 40, 134, 32);
        p.setPen(QPen(QColor(210, 210, 255), 2.5));
        p.setBrush(fills[static_cast<size_t>(k)]);
        p.drawPath(lozenge(box));
        // A and C sit on dark blue and take orange and white text. B and D sit on bright fills and
        // take dark text.
        plainText(p, box.adjusted(20, 0, 0, 0), letters[static_cast<size_t>(k)] + ":", 16,
                  k == 0 || k == 2 ? QColor(255, 170, 0) : QColor(0, 0, 40),
                  Qt::AlignVCenter | Qt::AlignLeft);
        plainText(p, box.adjusted(44, 0, 0, 0), QStringLiteral("? ? ?"), 13,
                  k == 0 || k == 2 ? QColor(Qt::white) : QColor(0, 0, 40), Qt::AlignVCenter | Qt::AlignLeft);
    }
}

// ---------------------------------------------------------------------------
// Connections: a board of hexagons with letters, red and blue chains.

QPolygonF hexagon(QPointF centre, double radius)
{
    QPolygonF polygon;
    for (int k = 0; k < 6; ++k) {
        // The vertices start at angle 0, pointing right, which gives flat tops and bottoms.
        // Columns can then interlock with a step of 1.5 r.
        const double a = k * M_PI / 3;
        polygon << QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return polygon;
}

void drawConnections(QPainter &p)
{
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0, QColor(20, 30, 90));
    back.setColorAt(1, QColor(5, 10, 40));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), back);

    // Red joins left to right, blue top to bottom: the sides show whose is whose.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 30));
    p.drawRect(QRectF(0, 20, 12, kHeight - 40));
    p.drawRect(QRectF(kWidth - 12, 20, 12, kHeight - 40));
    p.setBrush(QColor(40, 90, 255));
    p.drawRect(QRectF(20, 0, kWidth - 40, 10));
    p.drawRect(QRectF(20, kHeight - 10, kWidth - 40, 10));

    // With r = 27, dx = 40.5 and dy ≈ 46.77. The board is 5·40.5 + 54 = 256.5 wide, so left = (289
    // − 256.5) / 2 + 27 = 43.25 centres it between the red bars.
    const double r = 27;
    const double dx = r * 1.5;
    const double dy = r * std::sqrt(3.0);
    const int columns = 6;
    const int rows = 4;
    const double left = (kWidth - (dx * (columns - 1) + 2 * r)) / 2 + r;
    const double top = 22 + dy / 2;
    // 0 free (gold), 1 red, 2 blue.
    const int owner[rows][columns] = {
        {0, 2, 0, 0, 1, 0},
        {1, 1, 2, 1, 0, 1},
        {0, 0, 1, 0, 1, 0},
        {2, 0, 2, 0, 2, 0},
    };
    // The 24 letters give one per cell, read as row·columns + col. Row 3, column 5 reads index 23,
    // the last one.
    const char *letters = "ABCDEFGHIJKLMNOPRSTUVWXY";
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Odd columns drop half a row, which makes the honeycomb. Row 3 of an odd column
            // centres near y = 209, clear of the blue bar at 248.
            const QPointF centre(left + col * dx, top + row * dy + (col % 2) * dy / 2);
            const int who = owner[row][col];
            QRadialGradient shade(centre - QPointF(8, 8), r * 1.4);
            // Any value other than 1 or 2 falls through to gold.
            const QColor base = who == 1   ? QColor(235, 30, 30)
                                : who == 2 ? QColor(40, 90, 255)
                                           : QColor(250, 200, 40);
            shade.setColorAt(0, base.lighter(150));
            shade.setColorAt(1, base);
            p.setPen(QPen(QColor(10, 10, 30), 2.5));
            p.setBrush(shade);
            // Hexagons of radius r exactly touch at this spacing. Shrinking them by 1.5 leaves a
            // dark gap between neighbours.
            p.drawPolygon(hexagon(centre, r - 1.5));
            // Only free cells show a letter. The 24-letter string still covers every cell's index.
            if (who == 0) {
                plainText(p, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                          QString(QChar::fromLatin1(letters[row * columns + col])), 20, QColor(60, 30, 0));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// At the races: two horses with their jockeys galloping past the rail.

void drawHorse(QPainter &p, QPointF at, double scale, const QColor &coat, const QColor &silks, double stride)
{
    // The horse is drawn in its own coordinates, about 0 to 108 across and −8 to 56 down. restore
    // at the end hands the caller back its transform and pens.
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    const QColor dark = coat.darker(150);

    // Legs: far pair first, darker; galloping, stretched out front and back.
    auto leg = [&](QPointF hip, QPointF knee, QPointF hoof, const QColor &c) {
        QPainterPath path;
        path.moveTo(hip);
        path.lineTo(knee);
        path.lineTo(hoof);
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // A 6-wide round-capped point in dark brown caps the leg's end as a hoof.
        p.setPen(QPen(QColor(30, 20, 10), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(hoof);
    };
    // The far legs come before the body so that it covers their tops.
    leg(QPointF(72, 40), QPointF(86 + stride, 50), QPointF(98 + stride, 46), dark);
    leg(QPointF(30, 40), QPointF(16 - stride, 50), QPointF(4 - stride, 56), dark);

    // Tail.
    QPainterPath tail;
    tail.moveTo(24, 24);
    tail.cubicTo(10, 22, 4, 34, -4, 42);
    p.setPen(QPen(QColor(40, 25, 10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);

    // Body, neck and head.
    QPainterPath body;
    body.moveTo(24, 26);
    body.cubicTo(26, 14, 60, 14, 70, 18);
    body.lineTo(84, 2);
    body.cubicTo(88, -2, 94, -2, 96, 2);
    body.lineTo(108, 14);
    body.cubicTo(110, 18, 106, 22, 102, 20);
    body.lineTo(90, 14);
    body.cubicTo(86, 22, 82, 32, 76, 40);
    body.cubicTo(64, 46, 40, 46, 28, 42);
    body.cubicTo(22, 38, 22, 30, 24, 26);
    body.closeSubpath();
    // The gradient runs down the body in local coordinates, lighter on the back and darker on the
    // belly, whatever the horse's scale.
    QLinearGradient shine(0, 10, 0, 46);
    shine.setColorAt(0, coat.lighter(130));
    shine.setColorAt(1, coat.darker(120));
    p.setPen(QPen(QColor(30, 20, 10), 1.5));
    p.setBrush(shine);
    p.drawPath(body);
    // Ear, eye and mane.
    p.setBrush(coat);
    p.drawPolygon(QPolygonF{QPointF(88, 0), QPointF(90, -8), QPointF(94, 0)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(96, 7), 1.8, 1.8);
    p.setPen(QPen(QColor(40, 25, 10), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(72, 17), QPointF(86, 1));

    // Near legs.
    leg(QPointF(70, 40), QPointF(80 + stride, 54), QPointF(92 + stride, 56), coat);
    leg(QPointF(34, 40), QPointF(26 - stride, 54), QPointF(14 - stride, 52), coat);

    // Saddle cloth and jockey in the side's silks.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(44, 20, 16, 12));
    p.setBrush(silks);
    QPainterPath jockey;
    jockey.moveTo(46, 20);
    jockey.cubicTo(44, 8, 54, 0, 64, 2);
    jockey.lineTo(68, 8);
    jockey.cubicTo(60, 10, 56, 16, 56, 20);
    jockey.closeSubpath();
    p.drawPath(jockey);
    // The cap is a darker shade of the same silks, so each jockey's colour can be set with one
    // argument.
    p.setBrush(silks.darker(130));
    p.drawEllipse(QPointF(68, -2), 5, 5); // cap
    p.setPen(QPen(silks, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 6), QPointF(78, 12)); // arm on the reins
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.drawLine(QPointF(78, 12), QPointF(98, 14)); // reins
    p.restore();
}

void drawRaces(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 90);
    sky.setColorAt(0, QColor(90, 160, 255));
    sky.setColorAt(1, QColor(200, 230, 255));
    p.fillRect(QRectF(0, 0, kWidth, 90), sky);
    // Distant trees and stand.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 50));
    for (int k = 0; k < 9; ++k)
        p.drawEllipse(QPointF(k * 36 + 10, 88), 24, 16);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(180, 50, 90, 34));
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(QPolygonF{QPointF(174, 52), QPointF(225, 34), QPointF(276, 52)});

    // Turf.
    QLinearGradient turf(0, 90, 0, kHeight);
    turf.setColorAt(0, QColor(70, 170, 60));
    turf.setColorAt(1, QColor(30, 120, 30));
    p.fillRect(QRectF(0, 90, kWidth, kHeight - 90), turf);
    // The pen is still NoPen from the trees. Eight 20-wide pale stripes, 40 apart, band the turf.
    for (int k = 0; k < 8; ++k) {
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawRect(QRectF(k * 40, 90, 20, kHeight - 90));
    }

    // The white rail.
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(QPointF(0, 112), QPointF(kWidth, 112));
    p.setPen(QPen(Qt::white, 4));
    // Posts stand at 6, 36, … 276, ten in all, hanging from the rail at 112.
    for (double x = 6; x < kWidth; x += 30)
        p.drawLine(QPointF(x, 112), QPointF(x, 132));

    // Winning post.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(262, 96, 6, 150));
    p.setBrush(QColor(230, 30, 30));
    p.drawEllipse(QPointF(265, 96), 11, 11);

    // The second horse is lower and larger, so it looks nearer. Being drawn later, it overlaps the
    // first. At scale 1.5 it reaches about x = 222, short of the post at 262.
    drawHorse(p, QPointF(20, 140), 1.35, QColor(150, 80, 30), QColor(0, 0, 255), 4);
    drawHorse(p, QPointF(60, 170), 1.5, QColor(90, 50, 25), QColor(255, 0, 0), -3);
}

// ---------------------------------------------------------------------------
// Snakes and Ladders: a numbered board with a ladder, a snake and a die.

void drawSnakesAndLadders(QPainter &p)
{
    const int cells = 6;
    // Six cells of about 48.17 by 43 fill the canvas exactly, so no white from behind shows.
    const double cw = kWidth / cells;
    const double ch = kHeight / cells;
    const std::array<QColor, 4> squares = {QColor(255, 235, 120), QColor(130, 200, 255),
                                           QColor(255, 170, 150), QColor(170, 235, 150)};
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const QRectF cell(col * cw, row * ch, cw, ch);
            p.setPen(QPen(QColor(90, 70, 40), 1));
            // Even rows alternate colours 0 and 1, and odd rows alternate 2 and 3. Rows 0 and 1 at
            // column 0 take colours 0 and 3.
            p.setBrush(squares[static_cast<size_t>((row + col) % 2 + 2 * (row % 2))]);
            p.drawRect(cell);
            // Numbered boustrophedon from the bottom left, as on a real board.
            const int fromBottom = cells - 1 - row;
            // The top row has fromBottom = 5, which is odd, so it runs right to left: column 0
            // gives 5·6 + 5 + 1 = 36. The bottom row's column 0 gives 1.
            const int n = fromBottom * cells + (fromBottom % 2 == 0 ? col : cells - 1 - col) + 1;
            plainText(p, cell.adjusted(3, 1, 0, 0), QString::number(n), 12, QColor(80, 60, 40),
                      Qt::AlignLeft | Qt::AlignTop, false);
        }
    }

    // The ladder, from near the bottom left up towards the top.
    const QPointF foot(62, 236);
    const QPointF head(150, 30);
    const QPointF along = head - foot;
    const double length = std::hypot(along.x(), along.y());
    // along is (88, −206), about 224 long. Turning it a quarter turn and scaling it to 13 sets the
    // rails 26 apart.
    const QPointF across(-along.y() / length * 13, along.x() / length * 13);
    p.setPen(QPen(QColor(110, 60, 20), 7, Qt::SolidLine, Qt::RoundCap));
    // Rungs sit at eighth ninths along, k = 1 to 8, so none lies on the rails' ends. The rails are
    // drawn afterwards to cover the rung ends.
    for (int k = 1; k < 9; ++k) {
        const QPointF at = foot + along * (k / 9.0);
        p.drawLine(at - across, at + across);
    }
    p.setPen(QPen(QColor(150, 85, 30), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot - across, head - across);
    p.drawLine(foot + across, head + across);

    // The snake: a thick wavy body with stripes, head at the top right.
    QPainterPath snake;
    snake.moveTo(250, 30);
    snake.cubicTo(180, 40, 280, 100, 220, 120);
    snake.cubicTo(160, 140, 260, 190, 200, 215);
    snake.cubicTo(180, 224, 170, 236, 176, 248);
    // The curve is open, so a brush would fill the region it bounds. The three strokes of falling
    // width leave a 2-pixel dark rim each side of the green and a dashed yellow stripe down the
    // middle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 90, 20), 17, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(snake);
    p.setPen(QPen(QColor(60, 190, 40), 13, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(snake);
    p.setPen(QPen(QColor(240, 220, 40), 5, Qt::DashLine, Qt::FlatCap));
    p.drawPath(snake);
    // Head, eyes and tongue.
    p.setPen(QPen(QColor(20, 90, 20), 2));
    p.setBrush(QColor(60, 190, 40));
    p.drawEllipse(QPointF(256, 28), 15, 11);
    p.setPen(QPen(QColor(220, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(270, 30), QPointF(280, 34));
    p.drawLine(QPointF(280, 34), QPointF(285, 30));
    p.drawLine(QPointF(280, 34), QPointF(285, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(258, 23), 4, 4);
    p.drawEllipse(QPointF(262, 31), 3.5, 3.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(259, 23), 2, 2);
    p.drawEllipse(QPointF(263, 31), 1.8, 1.8);

    // A die showing five.
    const QRectF die(14, 150, 44, 44);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(die, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Spots are placed as fractions of the die's size, so the five-spot layout follows the die if
    // it is moved or resized.
    for (QPointF spot : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.5, 0.5), QPointF(0.25, 0.75),
                         QPointF(0.75, 0.75)})
        p.drawEllipse(QPointF(die.left() + spot.x() * die.width(), die.top() + spot.y() * die.height()), 4.5,
                      4.5);
}

// ---------------------------------------------------------------------------
// Vuz Ivu'v aze Zazid: the prize doubles as it climbs into the sky, with no
// limit in sight.

void drawCloud(QPainter &p, QPointF at, double size)
{
    // Four overlapping ellipses, placed and sized in proportion to size, make one cloud shape at
    // any size.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(at, size, size * 0.6);
    p.drawEllipse(at + QPointF(size * 0.8, size * 0.1), size * 0.8, size * 0.5);
    p.drawEllipse(at + QPointF(-size * 0.8, size * 0.15), size * 0.7, size * 0.45);
    p.drawEllipse(at + QPointF(size * 0.2, -size * 0.35), size * 0.6, size * 0.5);
}

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(10, 60, 190));
    sky.setColorAt(0.6, QColor(80, 160, 250));
    sky.setColorAt(1, QColor(190, 230, 255));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    // The sun.
    QRadialGradient sun(QPointF(250, 40), 40);
    sun.setColorAt(0, QColor(255, 255, 200));
    sun.setColorAt(0.5, QColor(255, 230, 80));
    // The outer stop is fully transparent, so the sun's glow fades out with no edge.
    sun.setColorAt(1, QColor(255, 230, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(250, 40), 40, 40);

    drawCloud(p, QPointF(60, 60), 26);
    drawCloud(p, QPointF(200, 120), 22);
    drawCloud(p, QPointF(50, 190), 20);
    drawCloud(p, QPointF(240, 215), 28);

    // The climbing prize: coins growing as the sum doubles, up and off the top.
    const std::array<QString, 6> sums = {QString::fromUtf8("£100"),  QString::fromUtf8("£200"),
                                         QString::fromUtf8("£400"),  QString::fromUtf8("£800"),
                                         QString::fromUtf8("£1600"), QString::fromUtf8("£3200")};
    QPainterPath climb;
    climb.moveTo(26, 246);
    // The curve ends at y = 10. The arrow's tip at y = −6 lies above the canvas, and the clip cuts
    // it off so that it seems to leave the picture.
    climb.cubicTo(120, 230, 150, 150, 170, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::DashLine, Qt::RoundCap));
    p.drawPath(climb);
    // Arrow head leaving the picture.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(158, 14), QPointF(172, -6), QPointF(182, 16)});

    for (int k = 0; k < 6; ++k) {
        // t runs from 0.05 to 0.90 in steps of 0.17, while the radius grows from 12 to 24.5 and
        // the text from 13 to 18 pixels, so the coins swell as they climb.
        const double t = 0.05 + k * 0.17;
        const QPointF at = climb.pointAtPercent(t);
        const double radius = 12 + k * 2.5;
        QRadialGradient gold(at - QPointF(radius / 3, radius / 3), radius * 1.4);
        gold.setColorAt(0, QColor(255, 250, 190));
        gold.setColorAt(0.6, QColor(245, 195, 30));
        gold.setColorAt(1, QColor(180, 120, 0));
        p.setPen(QPen(QColor(130, 80, 0), 1.5));
        p.setBrush(gold);
        p.drawEllipse(at, radius, radius);
        plainText(p, QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), QString::fromUtf8("£"),
                  radius * 0.9, QColor(120, 70, 0));
        // The sum beside its coin.
        const QRectF box(at.x() + radius + 4, at.y() - 12, 90, 24);
        outlinedText(p, box, sums[static_cast<size_t>(k)], 13 + k, QColor(255, 230, 60), QColor(60, 30, 0),
                     1.2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The "x2" sits below the sun, at the right, apart from the climbing sums.
    outlinedText(p, QRectF(196, 62, 90, 50), QStringLiteral("x2"), 34, Qt::white, QColor(10, 40, 130), 2);
}

} // namespace

QPixmap drawGamePicture(GameKind game, QSize size)
{
    // The pixmap is filled white first, so any pixels the picture leaves undrawn come out white.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    paintGamePicture(p, game, size);
    return pixmap;
}

void paintGamePicture(QPainter &p, GameKind game, QSize size)
{
    // save and restore leave the caller's transform, clip and render hints as they were, so a
    // painter can go on to draw other things.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each axis is scaled on its own, so a target of another shape stretches the picture rather
    // than letting it fall short.
    p.scale(size.width() / kWidth, size.height() / kHeight);
    // The clip is set in canvas coordinates after scaling, so drawing that runs past the canvas,
    // such as the rays and the arrow, stays inside the target. A GameKind matched by no case draws
    // nothing here.
    p.setClipRect(QRectF(0, 0, kWidth, kHeight));
    switch (game) {
    case GameKind::Millionaire:
        drawMillionaire(p);
        break;
    case GameKind::Connections:
        drawConnections(p);
        break;
    case GameKind::Races:
        drawRaces(p);
        break;
    case GameKind::Snakes:
        drawSnakesAndLadders(p);
        break;
    case GameKind::Sky:
        drawSky(p);
        break;
    }
    p.restore();
}

// The label keeps only the game and draws its picture fresh on each paint.
GamePictureLabel::GamePictureLabel(GameKind game, QWidget *parent) : QLabel(parent), m_game(game) {}

void GamePictureLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The white ground matches drawGamePicture's pixmap fill, so both ways of showing a picture
    // look the same.
    p.fillRect(rect(), Qt::white);
    // The picture is stretched to the label's current size, so resizing the label rescales it with
    // no cached image.
    paintGamePicture(p, m_game, size());
}
