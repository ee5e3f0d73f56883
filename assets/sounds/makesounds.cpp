// Synthesises every sound the program plays as a 16-bit mono PCM wave file.
// Usage: makesounds OUTPUT_FOLDER
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A note with a soft attack and an exponential fade, and a few harmonics for a
// bell-like or reedy colour.
Samples tone(double freq, double seconds, double decay = 6.0, std::vector<double> harmonics = {1.0, 0.3, 0.1})
{
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(2 * kPi * freq * double(h + 1) * t);
        const double attack = std::min(1.0, t / 0.005);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        s[static_cast<size_t>(i)] = v * attack * release * std::exp(-decay * t);
    }
    return s;
}

// A sweep from one frequency to another (a slide up or down).
Samples sweep(double from, double to, double seconds, double level = 0.6)
{
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double f = from * std::pow(to / from, t);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t * 40) * std::min(1.0, (1 - t) * 20);
        s[static_cast<size_t>(i)] = level * env * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
    return s;
}

Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

void mixAt(Samples &into, const Samples &add, double atSeconds, double gain = 1.0)
{
    const auto start = static_cast<size_t>(atSeconds * kRate);
    if (into.size() < start + add.size())
        into.resize(start + add.size(), 0.0);
    for (size_t i = 0; i < add.size(); ++i)
        into[start + i] += gain * add[i];
}

Samples sequence(const std::vector<std::pair<double, double>> &notes, double step, double length,
                 double decay = 5.0)
{
    Samples out;
    double at = 0;
    for (const auto &[freq, gain] : notes) {
        mixAt(out, tone(freq, length, decay), at, gain);
        at += step;
    }
    return out;
}

// A murmuring crowd: noise shaped by slow swells, with a cheer on top.
Samples crowd(double seconds)
{
    std::mt19937 gen(1234);
    std::normal_distribution<double> noise(0.0, 1.0);
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    double low = 0, band = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double white = noise(gen);
        low += 0.08 * (white - low); // a soft low-pass
        band += 0.5 * (low - band);
        const double swell =
            0.55 + 0.25 * std::sin(2 * kPi * 0.7 * t) + 0.2 * std::sin(2 * kPi * 1.9 * t + 1);
        const double fade = std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 0.5);
        s[static_cast<size_t>(i)] = 2.2 * (low - 0.6 * band) * swell * fade;
    }
    return s;
}

// The crowd at the races, long enough to last until it is played again: the
// murmur of the stands rising and falling, voices calling out in it, and two
// great roars as the horses go by, with hands clapping.
Samples raceCrowd(double seconds)
{
    std::mt19937 gen(2026);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Samples s = crowd(seconds);
    for (double &v : s)
        v *= 0.6;

    // Voices: short vowel-like calls at random pitches, buried in the murmur.
    for (double at = 0.4; at < seconds - 1.0; at += 0.25 + 0.5 * unit(gen)) {
        const double pitch = 160 + 260 * unit(gen);
        const double length = 0.25 + 0.45 * unit(gen);
        const double rise = 0.9 + 0.4 * unit(gen);
        const int m = static_cast<int>(length * kRate);
        Samples voice(static_cast<size_t>(m));
        double phase = 0;
        for (int i = 0; i < m; ++i) {
            const double t = double(i) / m;
            phase += 2 * kPi * pitch * (1.0 + (rise - 1.0) * t) / kRate;
            const double env = std::sin(kPi * t);
            voice[static_cast<size_t>(i)] =
                env * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase));
        }
        mixAt(s, voice, at, 0.05 + 0.06 * unit(gen));
    }

    // Two roars that swell and die away, and the clapping that goes with them.
    const std::array<std::pair<double, double>, 2> roars = {{{3.0, 4.5}, {10.0, 5.0}}};
    for (const auto &[from, length] : roars) {
        const int m = static_cast<int>(length * kRate);
        Samples roar(static_cast<size_t>(m));
        double low = 0, high = 0;
        for (int i = 0; i < m; ++i) {
            const double t = double(i) / m;
            const double white = noise(gen);
            low += 0.15 * (white - low);
            high += 0.6 * (low - high);
            const double env = std::pow(std::sin(kPi * std::pow(t, 0.7)), 2.0);
            roar[static_cast<size_t>(i)] = env * (low - 0.4 * high);
        }
        mixAt(s, roar, from, 1.6);
        for (double at = from + 0.5; at < from + length - 0.5; at += 0.02 + 0.06 * unit(gen)) {
            Samples clap(static_cast<size_t>(0.025 * kRate));
            for (size_t i = 0; i < clap.size(); ++i)
                clap[i] = noise(gen) * std::exp(-double(i) / (0.004 * kRate));
            mixAt(s, clap, at, 0.12 + 0.12 * unit(gen));
        }
    }
    // A soft start and end, so that the sound can follow itself.
    const int edge = static_cast<int>(0.4 * kRate);
    for (int i = 0; i < edge && i < int(s.size()); ++i) {
        const double g = double(i) / edge;
        s[static_cast<size_t>(i)] *= g;
        s[s.size() - 1 - static_cast<size_t>(i)] *= g;
    }
    return s;
}

double noteFrequency(int semitonesAboveC5)
{
    return 523.25 * std::pow(2.0, semitonesAboveC5 / 12.0);
}

bool writeWave(const QString &path, Samples s)
{
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? 0.8 / peak : 0.0;
    QByteArray data;
    data.reserve(static_cast<qsizetype>(s.size() * 2));
    for (double v : s) {
        const auto sample = static_cast<qint16>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767));
        char b[2];
        qToLittleEndian(sample, b);
        data.append(b, 2);
    }
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    u32(static_cast<quint32>(36 + data.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2); // bytes a second
    u16(2);         // bytes a frame
    u16(16);        // bits a sample
    out.append("data");
    u32(static_cast<quint32>(data.size()));
    out.append(data);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    std::vector<std::pair<QString, std::function<Samples()>>> sounds = {
        // A right answer: two bell notes, high then low.
        {QStringLiteral("dingdong.wav"),
         [] {
             return sequence({{987.8, 1.0}, {784.0, 1.0}}, 0.35, 0.9, 3.0);
         }},
        // A wrong answer: a low buzzing pair falling a semitone.
        {QStringLiteral("error.wav"),
         [] {
             Samples s;
             mixAt(s, tone(196.0, 0.35, 2.0, {1.0, 0.6, 0.45, 0.3, 0.2}), 0.0);
             mixAt(s, tone(185.0, 0.55, 2.5, {1.0, 0.6, 0.45, 0.3, 0.2}), 0.3);
             return s;
         }},
        // One short bright ding.
        {QStringLiteral("ding.wav"),
         [] {
             return tone(1318.5, 0.45, 7.0, {1.0, 0.2, 0.05});
         }},
        // A win: a rising major arpeggio ending on a held chord.
        {QStringLiteral("success.wav"),
         [] {
             Samples s = sequence({{523.25, 1}, {659.25, 1}, {783.99, 1}}, 0.13, 0.4, 4.0);
             mixAt(s, tone(1046.5, 1.2, 1.8), 0.39);
             mixAt(s, tone(783.99, 1.2, 1.8), 0.39, 0.6);
             mixAt(s, tone(659.25, 1.2, 1.8), 0.39, 0.5);
             return s;
         }},
        // Time is up: a falling two-note "uh-oh".
        {QStringLiteral("uhu.wav"),
         [] {
             Samples s;
             mixAt(s, tone(440.0, 0.3, 1.5, {1.0, 0.5, 0.3}), 0.0);
             mixAt(s, tone(330.0, 0.5, 1.5, {1.0, 0.5, 0.3}), 0.3);
             return s;
         }},
        // The crowd at the races, played again every 16.5 seconds.
        {QStringLiteral("Crowd.wav"), [] { return raceCrowd(16.0); }},
        {QStringLiteral("slideup.wav"), [] { return sweep(300, 1200, 0.8); }},
        {QStringLiteral("slideupshort.wav"), [] { return sweep(400, 1000, 0.4); }},
        {QStringLiteral("slideuplong.wav"), [] { return sweep(250, 1600, 1.4); }},
        {QStringLiteral("slidedown.wav"), [] { return sweep(1200, 250, 0.9); }},
        {QStringLiteral("slidedownlong.wav"), [] { return sweep(1400, 150, 1.6); }},
        {QStringLiteral("Blank.wav"), [] { return silence(0.1); }},
        // The editors' warning: a soft low double knock.
        {QStringLiteral("Mistake.wav"),
         [] {
             return sequence({{262.0, 1}, {220.0, 1}}, 0.12, 0.25, 9.0);
         }},
    };
    // Notes 1 to 13: a rising major scale from C, one note a step of a move.
    const int scale[13] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};
    for (int i = 0; i < 13; ++i) {
        const double f = noteFrequency(scale[i]);
        sounds.emplace_back(QStringLiteral("Note%1.wav").arg(i + 1), [f] { return tone(f, 0.25, 8.0); });
    }

    for (const auto &[name, make] : sounds) {
        if (!writeWave(QDir(folder).filePath(name), make())) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
