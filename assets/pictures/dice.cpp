#include "dice.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

const QColor kMatte(192, 192, 192); // the board panel behind the dice
const QColor kShadow(150, 150, 150);

// Where the pips of each face stand, on a 3 x 3 grid (column, row from 0).
const std::array<std::vector<std::pair<int, int>>, 6> kPips = {{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

// A die of side `side` centred on `centre`, turned by `angle` degrees and
// squashed to `squash` of its height when it lands.
void drawDie(QPainter &p, QPointF centre, double side, double angle, int face, double squash = 1.0)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(1.0, squash);
    const QRectF body(-side / 2, -side / 2, side, side);
    QRadialGradient shade(QPointF(-side * 0.25, -side * 0.25), side);
    shade.setColorAt(0.0, QColor(255, 255, 252));
    shade.setColorAt(1.0, QColor(214, 210, 200));
    p.setPen(QPen(QColor(70, 70, 70), std::max(1.5, side / 28)));
    p.setBrush(shade);
    p.drawRoundedRect(body, side * 0.18, side * 0.18);
    p.setPen(Qt::NoPen);
    const double step = side * 0.28;
    const double radius = face == 1 ? side * 0.12 : side * 0.085;
    p.setBrush(face == 1 ? QColor(200, 20, 20) : QColor(25, 25, 25));
    for (const auto &[column, row] : kPips[static_cast<size_t>(face - 1)])
        p.drawEllipse(QPointF((column - 1) * step, (row - 1) * step), radius, radius);
    p.restore();
}

// Pixels less than half covered become transparent; the others are laid on
// the panel's grey, so that the edges of the die blend into it.
QImage onMatte(const QImage &drawn)
{
    QImage out = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a < 128) {
                line[x] = 0;
                continue;
            }
            auto mix = [a](int front, int back) { return (front * a + back * (255 - a)) / 255; };
            line[x] = qRgb(mix(qRed(c), kMatte.red()), mix(qGreen(c), kMatte.green()),
                           mix(qBlue(c), kMatte.blue()));
        }
    }
    return out;
}

QImage frame(QPointF centre, double side, double angle, int face, double squash, double lift)
{
    QImage image(kDicePixels, kDicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow on the board stays put while the die rises above it.
    const double shadowWidth = side * (1.05 - 0.012 * lift);
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawEllipse(QPointF(centre.x() + 3, kDicePixels / 2.0 + side * 0.46), shadowWidth / 2, side * 0.12);
    drawDie(p, QPointF(centre.x(), centre.y() - lift), side, angle, face, squash);
    p.end();
    return onMatte(image.convertToFormat(QImage::Format_ARGB32));
}

} // namespace

QImage StillDie(int face)
{
    return frame(QPointF(kDicePixels / 2.0, kDicePixels / 2.0 - 2), 50, 0, face, 1.0, 0);
}

std::vector<GifWriteFrame> DiceRollFrames(int face)
{
    std::vector<GifWriteFrame> frames;
    // Frame 1: the face the roll ends on, where the picture stops. Every frame
    // is cleared before the next is drawn, so no die leaves a trace.
    frames.push_back({StillDie(face), 5, 2});

    // The faces shown while tumbling: a fixed walk for each number, never the
    // same face twice running, ending on the number itself.
    constexpr int kTumble = 18;
    std::array<int, kTumble> faces{};
    unsigned seed = 2654435761u * unsigned(face);
    int last = face;
    for (int i = 0; i < kTumble - 1; ++i) {
        int f = last;
        while (f == last || (i == kTumble - 2 && f == face)) {
            seed = seed * 1103515245u + 12345u;
            f = int((seed >> 16) % 6) + 1;
        }
        faces[static_cast<size_t>(i)] = f;
        last = f;
    }
    faces[kTumble - 1] = face;

    double angle = 0;
    for (int i = 0; i < kTumble; ++i) {
        const double t = double(i) / (kTumble - 1); // 0 to 1 through the roll
        // It spins fast at first and slows to a stop, upright.
        const double spin = 70.0 * (1.0 - t) * (1.0 - t) + 4.0;
        angle += spin;
        const double shownAngle = i == kTumble - 1 ? 0.0 : std::fmod(angle, 90.0) - 45.0 * (1.0 - t);
        // Bounces that die away.
        const double lift = 5.0 * std::abs(std::sin(t * 3.2 * 3.14159265)) * (1.0 - t);
        const double squash = lift < 1.5 && i < kTumble - 1 ? 0.9 : 1.0;
        const double x = kDicePixels / 2.0 + 5.0 * std::sin(t * 5.0) * (1.0 - t);
        const double side = 45.0 + 5.0 * t;
        const int delay = 6 + int(std::lround(10.0 * t * t));
        frames.push_back({frame(QPointF(x, kDicePixels / 2.0 - 2), side, shownAngle,
                                faces[static_cast<size_t>(i)], squash, lift),
                          delay, 2});
    }
    return frames;
}
