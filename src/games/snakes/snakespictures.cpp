/*
 * Paints the Snakes and Ladders board into a pixmap of any size. It draws pastel cells placed from
 * the tokens' resting positions, ladders along each climb path, snakes along each slide path, and
 * the numbers and words of the squares on top. Board places are in twips and are scaled to pixels
 * by the play area's twip size; tokenCentrePixels turns a token's top-left place into its centre
 * in pixels. squareTexts() works out each text's room and fitted font, and both drawSquareTexts()
 * (to paint) and boardTextPlaces() (to measure where the texts lie) use it.
 */
#include "games/snakes/snakespictures.h"

#include "games/snakes/snakesboard.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <array>
#include <cmath>

namespace {

// The play area in twips; cellOf's divisors 1293 and 1180.5 are a tenth of these, one board column
// or row.
constexpr double kBoardWidthTw = 12930;
constexpr double kBoardHeightTw = 11805;

// Pastels are chosen by (column + 2 * row) % 5, so cells side by side differ by 1 and cells above
// and below differ by 2, and neither pair shares a colour. For example, column 3, row 4 gives 11 %
// 5 = 1, the second pastel.
const std::array<QColor, 5> kPastels = {QColor(255, 214, 214), QColor(210, 232, 255), QColor(222, 250, 212),
                                        QColor(255, 245, 200), QColor(234, 220, 255)};

struct SnakeLook
{
    QColor body;
    QColor band;
};

// Snakes take these looks in turn, wrapping after the fifth.
const std::array<SnakeLook, 5> kSnakeLooks = {{
    {QColor(60, 160, 60), QColor(30, 100, 30)},
    {QColor(230, 130, 30), QColor(150, 70, 10)},
    {QColor(150, 80, 190), QColor(90, 40, 130)},
    {QColor(200, 50, 50), QColor(120, 20, 20)},
    {QColor(40, 120, 200), QColor(20, 60, 130)},
}};

// A zero-length vector yields straight up instead of dividing by zero.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, -1);
}

// Turns a direction a quarter turn, (x, y) to (-y, x), for offsets across a rail or a body.
QPointF normal(QPointF v)
{
    return QPointF(-v.y(), v.x());
}

// The square's cell on the picture, and its pastel.
QRectF cellOf(int square, QSize size, QColor *pastel = nullptr)
{
    const double w = size.width() / 10.0;
    const double h = size.height() / 10.0;
    // The square's column and row on the screen, from the token's resting place.
    const QPointF rest = restingPosition(square);
    // For example, a resting x of 2586 twips gives column 2; the clamps keep any place within the
    // ten columns and rows.
    const int column = std::clamp(int(rest.x() / 1293.0), 0, 9);
    const int rowFromTop = std::clamp(int(rest.y() / 1180.5), 0, 9);
    if (pastel)
        *pastel = kPastels[static_cast<size_t>((column + 2 * rowFromTop) % 5)];
    return QRectF(column * w, rowFromTop * h, w, h);
}

void drawSquares(QPainter &p, QSize size)
{
    for (int square = 1; square <= kSnakesFinish; ++square) {
        QColor pastel;
        const QRectF cell = cellOf(square, size, &pastel);
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(pastel);
        p.drawRect(cell);
    }
}

// One text of a square: where it goes in the cell, its font and colour.
struct SquareText
{
    int square;
    QRectF room;
    int flags;
    QFont font;
    QColor colour;
    QString text;
};

// The words of a square keep to their square: in a language whose words are
// longer, a pixel smaller at a time, down to a size still read at a glance.
QFont fittedAcross(QFont font, const QString &text, double width)
{
    constexpr int kSmallest = 7;
    // The loop stops at the first size that fits or at 7 pixels, so an overlong text may still
    // spill at the smallest size.
    while (font.pixelSize() > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

std::vector<SquareText> squareTexts(QSize size)
{
    const double h = size.height() / 10.0;
    QFont numberFont(QStringLiteral("Verdana"));
    // Font sizes follow the cell height with floors; a 600-pixel board (h = 60) gives 10-pixel
    // numbers, 9-pixel words and a 12-pixel finish.
    numberFont.setPixelSize(std::max(8, int(h * 0.17)));
    numberFont.setBold(true);
    QFont wordFont(QStringLiteral("Verdana"));
    wordFont.setPixelSize(std::max(7, int(h * 0.15)));
    wordFont.setBold(true);
    QFont finishFont(QStringLiteral("Verdana"));
    finishFont.setPixelSize(std::max(8, int(h * 0.2)));
    finishFont.setBold(true);
    std::vector<SquareText> texts;
    for (int square = 1; square <= kSnakesFinish; ++square) {
        const QRectF cell = cellOf(square, size);
        // The number sits in the cell's top-left corner, 4 pixels in from the sides and 2 from the
        // top.
        texts.push_back({square, cell.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, numberFont,
                         QColor(60, 60, 90), QString::number(square)});
        const QString words = squareWords(square);
        const QRectF room = cell.adjusted(2, 2, -2, -3);
        if (!words.isEmpty())
            texts.push_back({square, room, Qt::AlignHCenter | Qt::AlignBottom,
                             fittedAcross(wordFont, words, room.width()), QColor(170, 0, 60), words});
    }
    // The finish square says so.
    const QString finish = QCoreApplication::translate("Snakes", "Finish");
    // The finish text gets its own room, lifted 4 pixels from the cell's bottom edge.
    const QRectF finishRoom = cellOf(kSnakesFinish, size).adjusted(2, 2, -2, -4);
    texts.push_back({kSnakesFinish, finishRoom, Qt::AlignHCenter | Qt::AlignBottom,
                     fittedAcross(finishFont, finish, finishRoom.width()), QColor(0, 110, 0), finish});
    return texts;
}

// The numbers and words of the squares, over the ladders and snakes: each on
// a small patch of its square's pastel, so that what lies under it never
// hides a digit or a letter.
void drawSquareTexts(QPainter &p, QSize size)
{
    for (const SquareText &t : squareTexts(size)) {
        QColor pastel;
        cellOf(t.square, size, &pastel);
        p.setFont(t.font);
        // The patch is the text's own bounding box grown by 2 pixels and painted in the cell's
        // pastel before the text, so a ladder or snake under it never crosses a letter.
        const QRectF at = p.boundingRect(t.room, t.flags, t.text);
        p.setPen(Qt::NoPen);
        p.setBrush(pastel);
        p.drawRoundedRect(at.adjusted(-2, -2, 2, 2), 3, 3);
        p.setPen(t.colour);
        p.drawText(t.room, t.flags, t.text);
    }
}

void drawLadder(QPainter &p, QPointF from, QPointF to, double width)
{
    const QPointF along = unit(to - from);
    const QPointF side = normal(along) * (width / 2);
    // The rails reach a little beyond the token's path at both ends.
    const QPointF a = from - along * width * 0.4;
    const QPointF b = to + along * width * 0.4;
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // One rung per three quarters of a width, counting at least 2. The ends get none, since i runs
    // 1..rungs-1; for example, length 300 at width 40 gives 10, so 9 rungs are drawn.
    const int rungs = std::max(2, int(length / (width * 0.75)));
    QPen rung(QColor(120, 72, 30), std::max(2.0, width * 0.16), Qt::SolidLine, Qt::RoundCap);
    p.setPen(rung);
    for (int i = 1; i < rungs; ++i) {
        const QPointF c = a + (b - a) * (double(i) / rungs);
        p.drawLine(c - side, c + side);
    }
    QPen rail(QColor(150, 95, 40), std::max(3.0, width * 0.22), Qt::SolidLine, Qt::RoundCap);
    QPen shine(QColor(210, 160, 100), std::max(1.0, width * 0.07), Qt::SolidLine, Qt::RoundCap);
    // Each rail is drawn wide and dark, then thin and light along the same line for a shine.
    for (int s : {-1, 1}) {
        p.setPen(rail);
        p.drawLine(a + side * s, b + side * s);
        p.setPen(shine);
        p.drawLine(a + side * s, b + side * s);
    }
}

// A snake along the token's path from its head down to its tail: thickest at
// the head, narrowing to a point, with bands across its back.
void drawSnake(QPainter &p, const std::vector<QPointF> &points, double width, const SnakeLook &look)
{
    if (points.size() < 2)
        return;
    // Smooth the path a little, so that the body bends instead of kinking.
    std::vector<QPointF> smooth = points;
    // Four passes of 1-2-1 averaging round the bends; the first and last points never move.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<QPointF> next = smooth;
        for (size_t i = 1; i + 1 < smooth.size(); ++i)
            next[i] = (smooth[i - 1] + smooth[i] * 2 + smooth[i + 1]) / 4;
        smooth = next;
    }
    const size_t n = smooth.size();
    auto widthAt = [&](size_t i) {
        // The width tapers linearly from full at the head to 15% at the tail.
        const double t = double(i) / double(n - 1); // 0 at the head
        return width * (1.0 - 0.85 * t);
    };
    QPainterPath left;
    QPainterPath right;
    std::vector<QPointF> leftPoints;
    std::vector<QPointF> rightPoints;
    for (size_t i = 0; i < n; ++i) {
        // The direction at each point is the central difference, one-sided at the two ends.
        const QPointF dir = unit(smooth[std::min(i + 1, n - 1)] - smooth[i == 0 ? 0 : i - 1]);
        const QPointF side = normal(dir) * (widthAt(i) / 2);
        leftPoints.push_back(smooth[i] + side);
        rightPoints.push_back(smooth[i] - side);
    }
    QPainterPath body(leftPoints.front());
    for (size_t i = 1; i < n; ++i)
        body.lineTo(leftPoints[i]);
    // The tail ends in a point 0.3 of a width past the last path point, and the outline then
    // returns along the right side.
    body.lineTo(smooth.back() + unit(smooth[n - 1] - smooth[n - 2]) * width * 0.3);
    for (size_t i = n; i-- > 0;)
        body.lineTo(rightPoints[i]);
    body.closeSubpath();
    p.setPen(QPen(look.band.darker(130), 1.2));
    p.setBrush(look.body);
    p.drawPath(body);

    // Bands across the back.
    double travelled = 0;
    // A band is drawn each time the distance travelled along the smoothed path passes another 0.9
    // of a width.
    double nextBand = width * 0.9;
    p.setPen(QPen(look.band, std::max(2.0, width * 0.22), Qt::SolidLine, Qt::FlatCap));
    for (size_t i = 1; i < n; ++i) {
        travelled += std::hypot(smooth[i].x() - smooth[i - 1].x(), smooth[i].y() - smooth[i - 1].y());
        if (travelled >= nextBand) {
            nextBand += width * 0.9;
            const QPointF dir = unit(smooth[std::min(i + 1, n - 1)] - smooth[i - 1]);
            const QPointF side = normal(dir) * (widthAt(i) * 0.42);
            p.drawLine(smooth[i] - side, smooth[i] + side);
        }
    }

    // The head, a little ahead of the path's start, with eyes and a tongue.
    const QPointF back = unit(smooth[std::min<size_t>(4, n - 1)] - smooth[0]);
    const QPointF head = smooth[0] - back * width * 0.15;
    const QPointF side = normal(back);
    p.setPen(QPen(look.band.darker(130), 1.2));
    p.setBrush(look.body);
    p.save();
    p.translate(head);
    // The rotation lays the head ellipse's long axis along the body; it reaches 0.85 of a width
    // ahead of the centre and 0.65 behind.
    p.rotate(qRadiansToDegrees(std::atan2(back.y(), back.x())));
    p.drawEllipse(QRectF(-width * 0.85, -width * 0.62, width * 1.5, width * 1.24));
    p.restore();
    // The tongue points away from the body, out beyond the front of the head, and forks at its
    // tip.
    const QPointF tongueRoot = head - back * width * 0.85;
    p.setPen(QPen(QColor(210, 0, 0), std::max(1.5, width * 0.08), Qt::SolidLine, Qt::RoundCap));
    const QPointF tip = tongueRoot - back * width * 0.45;
    p.drawLine(tongueRoot, tip);
    p.drawLine(tip, tip - back * width * 0.18 + side * width * 0.14);
    p.drawLine(tip, tip - back * width * 0.18 - side * width * 0.14);
    p.setPen(Qt::NoPen);
    for (int s : {-1, 1}) {
        const QPointF eye = head - back * width * 0.35 + side * (width * 0.3 * s);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, width * 0.16, width * 0.16);
        p.setBrush(Qt::black);
        p.drawEllipse(eye - back * width * 0.04, width * 0.08, width * 0.08);
    }
}

} // namespace

QPointF tokenCentrePixels(QPointF tokenPlace, QSize size)
{
    const double half = kTokenSize / 2.0;
    return QPointF((tokenPlace.x() + half) * size.width() / kBoardWidthTw,
                   (tokenPlace.y() + half) * size.height() / kBoardHeightTw);
}

std::vector<std::pair<int, QRect>> boardTextPlaces(QSize size)
{
    // A one-pixel scratch pixmap gives a painter whose boundingRect() measures the texts without
    // painting the board.
    QPixmap scratch(1, 1);
    QPainter p(&scratch);
    std::vector<std::pair<int, QRect>> places;
    for (const SquareText &t : squareTexts(size)) {
        p.setFont(t.font);
        places.emplace_back(t.square, p.boundingRect(t.room, t.flags, t.text).toAlignedRect());
    }
    return places;
}

QPixmap drawSnakesBoard(QSize size, bool withSnakesAndLadders)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawSquares(p, size);
    if (!withSnakesAndLadders) {
        drawSquareTexts(p, size);
        return pixmap;
    }
    // Ladder and snake widths scale with the board's width alone.
    const double scale = size.width() / kBoardWidthTw;

    // Ladders first, snakes over them.
    for (const auto &[foot, top] : ladders()) {
        const std::vector<QPointF> path = SnakesBoard::climbPath(foot);
        // Each ladder runs from its climb path's second point to its last; a path of fewer than
        // three points draws nothing.
        if (path.size() < 3)
            continue;
        drawLadder(p, tokenCentrePixels(path[1], size), tokenCentrePixels(path.back(), size), 420 * scale);
    }
    size_t look = 0;
    for (const auto &[head, tail] : snakes()) {
        const std::vector<QPointF> path = SnakesBoard::slidePath(head);
        std::vector<QPointF> points;
        // Every other slide point, plus the end, feeds the snake, so smoothing works on fewer
        // points.
        for (size_t i = 0; i < path.size(); i += 2)
            points.push_back(tokenCentrePixels(path[i], size));
        points.push_back(tokenCentrePixels(path.back(), size));
        drawSnake(p, points, 330 * scale, kSnakeLooks[look++ % kSnakeLooks.size()]);
    }
    // The texts come last so that their pastel patches lie over the ladders and snakes.
    drawSquareTexts(p, size);
    p.end();
    return pixmap;
}
