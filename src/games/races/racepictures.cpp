#include "games/races/racepictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

const QColor kCoat(150, 88, 46);    // a bay horse
const QColor kCoatFar(112, 64, 34); // the legs on the far side, in shadow
const QColor kPoints(62, 40, 26);   // lower legs
const QColor kMane(42, 27, 18);     // mane and tail
const QColor kOutline(70, 40, 22);
const QColor kHoof(34, 30, 28);
const QColor kShadow(96, 205, 96); // the horse's shadow on the track

// One leg: where it leaves the body, and its two segments' angles from the
// vertical, in degrees, positive forward (towards the horse's head).
struct LegPose
{
    double upper = 0;
    double lower = 0;
};

struct HorsePose
{
    // Legs: far hind, far fore, near hind, near fore.
    std::array<LegPose, 4> legs;
    double rise = 0; // the body's lift, in pixels (upwards)
    double neck = 0; // the neck's turn about the withers, degrees (positive lowers the head)
    double tail = 0; // how far the tail streams out behind, 0 to 1
    double lean = 1; // the jockey's crouch, 0 upright to 1 crouched
};

QPointF along(QPointF from, double degrees, double length)
{
    const double r = qDegreesToRadians(degrees);
    return from + QPointF(length * std::sin(r), length * std::cos(r));
}

void drawLeg(QPainter &p, QPointF root, const LegPose &leg, bool hind, const QColor &coat)
{
    const double upperLength = hind ? 20 : 18;
    const double lowerLength = hind ? 16 : 15;
    const QPointF joint = along(root, leg.upper, upperLength);
    const QPointF fetlock = along(joint, leg.lower, lowerLength);
    // The hoof points along the lower leg, turned a little forward.
    const QPointF hoof = along(fetlock, leg.lower + 25, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(coat, hind ? 9 : 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(root, joint);
    p.setPen(QPen(coat, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(joint, joint + (fetlock - joint) * 0.35);
    p.setPen(QPen(kPoints, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(joint + (fetlock - joint) * 0.3, fetlock);
    p.setPen(QPen(kHoof, 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(fetlock, hoof);
}

// The body, neck and head as one outline, the head turned by `neck` degrees
// about the withers.
QPainterPath bodyPath(double neck)
{
    QTransform turn;
    turn.translate(114, 30);
    turn.rotate(neck);
    turn.translate(-114, -30);
    auto n = [&turn](double x, double y) { return turn.map(QPointF(x, y)); };

    QPainterPath path;
    path.moveTo(52, 36);
    path.cubicTo(QPointF(54, 27), QPointF(66, 25), QPointF(76, 28));    // croup
    path.cubicTo(QPointF(86, 31), QPointF(98, 31), QPointF(110, 28));   // back to withers
    path.cubicTo(n(122, 22), n(134, 12), n(145, 9));                    // top of the neck
    path.cubicTo(n(148, 7), n(153, 7), n(156, 9));                      // poll and forehead
    path.cubicTo(n(162, 13), n(168, 19), n(173, 23));                   // face
    path.cubicTo(n(176, 25), n(175, 30), n(171, 31));                   // muzzle
    path.cubicTo(n(166, 32), n(160, 29), n(155, 27));                   // jaw
    path.cubicTo(n(150, 26), n(146, 29), n(142, 34));                   // throat
    path.cubicTo(QPointF(136, 40), QPointF(132, 48), QPointF(128, 53)); // front of the neck to the chest
    path.cubicTo(QPointF(122, 58), QPointF(108, 58), QPointF(96, 57));  // belly
    path.cubicTo(QPointF(84, 57), QPointF(74, 58), QPointF(66, 55));    // flank and stifle
    path.cubicTo(QPointF(58, 53), QPointF(50, 46), QPointF(52, 36));    // quarters
    path.closeSubpath();
    return path;
}

void paintHorse(QPainter &p, const QColor &silks, const HorsePose &pose)
{
    p.save();
    p.translate(0, -pose.rise);
    const QPointF hip(64, 46);
    const QPointF shoulder(120, 49);
    const QPointF farOffset(4, -1);

    // Far legs, in shadow behind the body.
    drawLeg(p, hip + farOffset, pose.legs[0], true, kCoatFar);
    drawLeg(p, shoulder + farOffset, pose.legs[1], false, kCoatFar);

    // Tail: from hanging down (0) to streaming out behind (1).
    QPainterPath tail;
    tail.moveTo(53, 33);
    const double s = pose.tail;
    tail.cubicTo(QPointF(44, 32 - 2 * s), QPointF(36, 38 - 6 * s), QPointF(30 - 6 * s, 56 - 22 * s));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMane, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(kMane.lighter(140), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail.translated(-1, 1));

    // Body with a sheen along the back.
    const QPainterPath body = bodyPath(pose.neck);
    QLinearGradient sheen(0, 22, 0, 58);
    sheen.setColorAt(0.0, kCoat.lighter(125));
    sheen.setColorAt(0.55, kCoat);
    sheen.setColorAt(1.0, kCoat.darker(125));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(sheen);
    p.drawPath(body);

    // Ear, eye, nostril and mane, turned with the head.
    QTransform turn;
    turn.translate(114, 30);
    turn.rotate(pose.neck);
    turn.translate(-114, -30);
    p.save();
    p.setTransform(turn, true);
    p.setBrush(kCoat.darker(110));
    p.setPen(QPen(kOutline, 1.0));
    p.drawPolygon(QPolygonF{QPointF(147, 9), QPointF(148, 1), QPointF(152, 8)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(156, 14), 1.7, 1.7);
    p.drawEllipse(QPointF(171, 26), 1.0, 1.0);
    p.setPen(QPen(kMane, 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mane;
    mane.moveTo(112, 27);
    mane.cubicTo(QPointF(124, 20), QPointF(136, 11), QPointF(146, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mane);
    for (int k = 0; k < 6; ++k) {
        const QPointF at = mane.pointAtPercent(0.1 + 0.15 * k);
        p.setPen(QPen(kMane, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(-4, -1 - pose.tail));
    }
    // Bridle.
    p.setPen(QPen(QColor(40, 30, 25), 1.2));
    p.drawLine(QPointF(152, 10), QPointF(160, 27));
    p.drawLine(QPointF(156, 19), QPointF(172, 24));
    p.restore();

    // Saddle cloth under the jockey.
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(87, 28, 17, 13), 2, 2);
    p.setBrush(silks);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(87.5, 37, 16, 2.5));

    // Near legs, over the body.
    drawLeg(p, hip, pose.legs[2], true, kCoat);
    drawLeg(p, shoulder, pose.legs[3], false, kCoat);

    // The jockey, in the side's colours: crouched over the withers while
    // racing, sitting up when the horse stands.
    const double c = pose.lean;
    const QPointF seat(95, 24);
    const QPointF knee(107 - 2 * (1 - c), 28 + 1 * (1 - c));
    const QPointF boot(102, 39);
    const QPointF neckTop(109 - 6 * (1 - c), 14 - 6 * (1 - c));
    const QPointF head = neckTop + QPointF(4.5 - 2.5 * (1 - c), -4);
    const QPointF hand(122, 25);
    const QPointF elbow = (neckTop + hand) / 2 + QPointF(1, 4);
    const QColor outline = silks.darker(170);
    // Breeches and boot.
    p.setPen(QPen(QColor(245, 245, 240), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(seat, knee);
    p.setPen(QPen(QColor(25, 22, 20), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knee, boot);
    // Body in silks, with a dark edge so that pale colours stand out.
    p.setPen(QPen(outline, 10.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seat, neckTop);
    p.setPen(QPen(silks, 8.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seat, neckTop);
    // Arm to the reins.
    p.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{neckTop, elbow, hand});
    p.setPen(QPen(silks, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{neckTop, elbow, hand});
    // Face and cap.
    p.setPen(QPen(QColor(150, 100, 80), 0.8));
    p.setBrush(QColor(236, 190, 160));
    p.drawEllipse(head + QPointF(1, 1.5), 3.3, 3.3);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(silks);
    p.drawPie(QRectF(head.x() - 4.5, head.y() - 4.5, 9, 9), 0, 180 * 16);
    p.setPen(QPen(outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(3, 0), head + QPointF(7, 0.8)); // peak
    // Reins from the hands to the bit.
    p.setPen(QPen(QColor(45, 30, 20), 1.0));
    p.drawLine(hand, turn.map(QPointF(168, 28)));
    p.restore();
}

// Pixels at least half covered are laid on the track's green at full
// opacity; the others become transparent, so that the picture needs no
// partial transparency.
QImage onTrack(const QImage &drawn)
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
            line[x] = qRgb(mix(qRed(c), kTrackGreen.red()), mix(qGreen(c), kTrackGreen.green()),
                           mix(qBlue(c), kTrackGreen.blue()));
        }
    }
    return out;
}

// The picture files keep at most 256 colours, made from groups of close
// colours; the track's green and the side's colour must come out exactly, so
// every pixel close to one of them is made that colour.
QImage keepExact(QImage image, const std::vector<QColor> &exact)
{
    const auto group = [](QRgb c) {
        return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
    };
    std::vector<std::pair<int, QRgb>> keys;
    for (const QColor &c : exact)
        keys.emplace_back(group(c.rgb()), c.rgb());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const int g = group(line[x]);
            for (const auto &[key, colour] : keys)
                if (g == key)
                    line[x] = colour;
        }
    }
    return image;
}

// The legs of a gallop at time t (0 to 1 through one stride). Each leg swings
// to and fro; while it swings forward it is folded up off the ground.
HorsePose gallopPose(double t)
{
    struct Swing
    {
        double phase, mean, reach, fold;
        bool hind;
    };
    // Far hind, far fore, near hind, near fore: the hind feet land one after
    // the other, then the fore feet.
    const std::array<Swing, 4> swings = {{{0.00, -10, 40, 60, true},
                                          {0.50, 12, 46, 95, false},
                                          {0.09, -10, 40, 60, true},
                                          {0.59, 12, 46, 95, false}}};
    HorsePose pose;
    for (size_t i = 0; i < 4; ++i) {
        const Swing &s = swings[i];
        const double a = 2 * M_PI * (t - s.phase);
        const double upper = s.mean + s.reach * std::sin(a);
        const double fold = s.fold * std::pow(std::max(0.0, std::cos(a)), 0.8);
        // A foreleg folds at the knee (the hoof goes back), a hind leg at
        // the hock (the hoof comes forward under the belly).
        pose.legs[i].upper = upper;
        pose.legs[i].lower = s.hind ? upper + fold * 0.9 - 12 : upper - fold;
    }
    pose.rise = 2.0 + 2.0 * std::sin(2 * M_PI * (t - 0.2));
    pose.neck = 4 * std::sin(2 * M_PI * (t + 0.1));
    pose.tail = 0.75 + 0.2 * std::sin(2 * M_PI * t);
    pose.lean = 1.0;
    return pose;
}

QImage drawHorse(const QColor &silks, const HorsePose &pose, bool shadow)
{
    QImage image(kHorseWidth, kHorseHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        p.drawEllipse(QPointF(100, 84.5), 50 - 3 * pose.rise, 3);
    }
    paintHorse(p, silks, pose);
    p.end();
    return image;
}

} // namespace

std::vector<QImage> RacehorseFrames(const QColor &silks)
{
    constexpr int kFrames = 8;
    std::vector<QImage> frames;
    frames.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i)
        frames.push_back(keepExact(onTrack(drawHorse(silks, gallopPose(double(i) / kFrames), true)),
                                   {kTrackGreen, silks}));
    return frames;
}

QImage StillHorse(const QColor &silks)
{
    HorsePose pose;
    // Standing square, the head up, the tail hanging.
    pose.legs = {{{3, 3}, {-2, -2}, {-4, -2}, {5, 4}}};
    pose.neck = -6;
    pose.tail = 0.0;
    pose.lean = 0.0;
    // Transparent around the horse, as the galloping one is, so that the
    // start line shows beside it.
    return keepExact(onTrack(drawHorse(silks, pose, true)), {kTrackGreen, silks});
}

QImage SmallRacehorse(const QColor &silks, QSize size, const QColor &background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    const QImage horse = drawHorse(silks, gallopPose(0.25), false);
    const QSize fitted = horse.size().scaled(size, Qt::KeepAspectRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(
        QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted),
        horse);
    p.end();
    return image;
}

QImage FenceStrip(QSize size, int period)
{
    // One period is drawn, each figure also one period to the left and right
    // so that it wraps round the tile's edges; the strip repeats the tile.
    const int h = size.height();
    QImage tile(period, h, QImage::Format_ARGB32_Premultiplied);
    const double railTop = h * 0.64;
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        // The stand behind the crowd, and the grass in front of the rail.
        QLinearGradient stand(0, 0, 0, railTop);
        stand.setColorAt(0, QColor(120, 130, 150));
        stand.setColorAt(1, QColor(165, 172, 185));
        p.fillRect(QRectF(0, 0, period, railTop + 2), stand);
        p.fillRect(QRectF(0, railTop, period, h - railTop), kTrackGreen);

        // The crowd, in three rows, the back row smaller.
        std::mt19937 gen(20261213);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const std::array<QColor, 12> shirts = {
            QColor(200, 40, 40),   QColor(40, 80, 190),   QColor(240, 200, 40), QColor(40, 150, 70),
            QColor(240, 240, 240), QColor(120, 60, 150),  QColor(250, 130, 30), QColor(30, 30, 40),
            QColor(90, 170, 220),  QColor(230, 100, 160), QColor(150, 110, 70), QColor(200, 200, 120)};
        const std::array<QColor, 5> skins = {QColor(245, 205, 175), QColor(225, 180, 140),
                                             QColor(190, 140, 100), QColor(140, 95, 65), QColor(100, 70, 50)};
        const std::array<QColor, 5> hair = {QColor(40, 30, 20), QColor(110, 70, 30), QColor(220, 190, 120),
                                            QColor(60, 60, 60), QColor(180, 90, 40)};
        struct Row
        {
            double base, scale, spacing;
        };
        const std::array<Row, 3> rows = {
            {{railTop * 0.48, 0.75, 11.0}, {railTop * 0.74, 0.88, 12.5}, {railTop + 2, 1.0, 14.0}}};
        for (const Row &row : rows) {
            const int count = std::max(1, int(std::lround(period / row.spacing)));
            const double step = double(period) / count;
            for (int k = 0; k < count; ++k) {
                const double x0 = k * step + (unit(gen) - 0.5) * step * 0.5;
                const QColor shirt = shirts[size_t(unit(gen) * shirts.size()) % shirts.size()];
                const QColor skin = skins[size_t(unit(gen) * skins.size()) % skins.size()];
                const QColor hairColour = hair[size_t(unit(gen) * hair.size()) % hair.size()];
                const bool cheering = unit(gen) < 0.25;
                const bool hat = unit(gen) < 0.2;
                const double s = row.scale * (0.9 + 0.2 * unit(gen));
                for (const double shift : {-double(period), 0.0, double(period)}) {
                    const double x = x0 + shift;
                    if (x < -20 || x > period + 20)
                        continue;
                    p.setPen(Qt::NoPen);
                    p.setBrush(shirt);
                    p.drawRoundedRect(QRectF(x - 6 * s, row.base - 13 * s, 12 * s, 16 * s), 4 * s, 4 * s);
                    if (cheering) {
                        p.setPen(QPen(shirt, 2.6 * s, Qt::SolidLine, Qt::RoundCap));
                        p.drawLine(QPointF(x - 5 * s, row.base - 11 * s),
                                   QPointF(x - 8 * s, row.base - 22 * s));
                        p.drawLine(QPointF(x + 5 * s, row.base - 11 * s),
                                   QPointF(x + 8 * s, row.base - 22 * s));
                        p.setPen(Qt::NoPen);
                        p.setBrush(skin);
                        p.drawEllipse(QPointF(x - 8 * s, row.base - 23 * s), 1.6 * s, 1.6 * s);
                        p.drawEllipse(QPointF(x + 8 * s, row.base - 23 * s), 1.6 * s, 1.6 * s);
                    }
                    p.setPen(Qt::NoPen);
                    p.setBrush(skin);
                    p.drawEllipse(QPointF(x, row.base - 17 * s), 4.2 * s, 4.6 * s);
                    p.setBrush(hat ? shirts[size_t(k * 7 + 3) % shirts.size()] : hairColour);
                    if (hat) {
                        p.drawRect(QRectF(x - 4 * s, row.base - 25 * s, 8 * s, 5 * s));
                        p.drawRect(QRectF(x - 6 * s, row.base - 21 * s, 12 * s, 1.6 * s));
                    } else {
                        p.drawChord(QRectF(x - 4.4 * s, row.base - 22 * s, 8.8 * s, 7 * s), 0, 180 * 16);
                    }
                }
            }
        }

        // The white rail on its posts, with a grey shade under it.
        const int posts = 20;
        const double gap = double(period) / posts;
        for (int k = 0; k <= posts; ++k) {
            const double x = k * gap;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 150, 150));
            p.drawRect(QRectF(x - 1.5, railTop + 4, 4.5, h - railTop - 5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x - 2, railTop + 3, 4, h - railTop - 5));
        }
        p.fillRect(QRectF(0, railTop + 5, period, 2), QColor(170, 175, 170));
        p.fillRect(QRectF(0, railTop - 1, period, 6), Qt::white);
        p.fillRect(QRectF(0, railTop + 18, period, 2), QColor(170, 175, 170));
        p.fillRect(QRectF(0, railTop + 14, period, 4), Qt::white);
    }

    QImage strip(size, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int x = 0; x < size.width(); x += period)
        p.drawImage(x, 0, tile);
    p.end();
    return strip;
}

QImage FinishSign(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double r = w / 2 - 1.5;
    const QPointF centre(w / 2, r + 1.5);
    // The post, white with a dark edge, down to the ground.
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w / 2 - 2.5, centre.y(), 5, h - centre.y() - 1));
    // The round sign: a chequered disc in a red rim.
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(QColor(215, 20, 20));
    p.drawEllipse(centre, r, r);
    const double inner = r * 0.72;
    QPainterPath disc;
    disc.addEllipse(centre, inner, inner);
    p.setClipPath(disc);
    p.fillPath(disc, Qt::white);
    const double square = inner / 2;
    for (int row = -2; row < 2; ++row)
        for (int column = -2; column < 2; ++column)
            if ((row + column) % 2 == 0)
                p.fillRect(QRectF(centre.x() + column * square, centre.y() + row * square, square, square),
                           QColor(20, 20, 20));
    p.setClipping(false);
    p.end();
    return image;
}
