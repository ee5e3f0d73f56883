// Draws the pictures the games load from the Pictures folder.
// Usage: makepictures OUTPUT_FOLDER
//   Dice1.gif to Dice6.gif  the roll of each number (animated, plays once)
//   DiceStop.gif            the still die, showing six
//   Horse0.gif to Horse6.gif          the still horse, its jockey in colour i
//   Racehorse0.gif to Racehorse6.gif  the galloping horse, looping without end
#include "dice.h"
#include "games/races/racepictures.h"
#include "gifwriter.h"
#include "shell/settings.h"
//   TwoTokens0.ico to TwoTokens6.ico  the two-tokens marker, by the first
//                                     player's colour
#include "dice.h"
#include "gifwriter.h"
#include "shell/settings.h"
#include "tokens.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "makepictures: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    auto write = [&](const QString &name, const std::vector<GifWriteFrame> &frames, int loops) {
        if (!WriteGifFile(folder.filePath(name), frames, loops)) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(name));
            ok = false;
        }
    };
    for (int face = 1; face <= 6; ++face)
        write(QStringLiteral("Dice%1.gif").arg(face), DiceRollFrames(face), 1);
    write(QStringLiteral("DiceStop.gif"), {{StillDie(6), 0, 1}}, -1);
    for (int colour = 0; colour < kPlayerColourCount; ++colour) {
        const QColor silks = playerColour(colour);
        write(QStringLiteral("Horse%1.gif").arg(colour), {{StillHorse(silks), 0, 1}}, -1);
        // Each frame of the stride is cleared before the next is drawn.
        std::vector<GifWriteFrame> stride;
        for (const QImage &frame : RacehorseFrames(silks))
            stride.push_back({frame, kRacehorseFrameDelayCs, 2});
        write(QStringLiteral("Racehorse%1.gif").arg(colour), stride, 0);
        const QString name = QStringLiteral("TwoTokens%1.ico").arg(colour);
        QImageWriter writer(folder.filePath(name), "ico");
        if (!writer.write(TwoTokensPicture(playerColour(colour)))) {
            std::fprintf(stderr, "makepictures: cannot write %s: %s\n", qPrintable(name),
                         qPrintable(writer.errorString()));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
