#pragma once
// A class's folder of results files for the benchmarks.
#include "mctest/results.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <optional>

// A folder of results files, one a candidate, each of 30 attempts at a test
// of 13 questions (about 4 kB), as a school's year of weekly tests leaves it.
struct ClassFolder
{
    QTemporaryDir dir;
    QString test = dir.filePath(QStringLiteral("Weekly.pdt"));
    qint64 bytes = 0;

    explicit ClassFolder(int candidates)
    {
        const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
        std::optional<QByteArray> file;
        for (int i = 0; i < 30; ++i) {
            MarkResult result;
            result.maximum = 13;
            for (int k = 1; k <= 13; ++k)
                result.outcomes << static_cast<QuestionOutcome>((k * 7 + i) % 5 == 0 ? 0
                                                                : (k + i) % 4 == 0   ? 1
                                                                                     : 2);
            result.score = static_cast<int>(result.outcomes.count(QuestionOutcome::Right));
            file = ResultsFileBytes(file, result, QDateTime(QDate(2024, 9, 2).addDays(7 * i), QTime(9, 30)),
                                    locale);
        }
        QFile(test).open(QIODevice::WriteOnly);
        for (int c = 0; c < candidates; ++c) {
            QFile out(dir.filePath(QStringLiteral("Pupil %1 Weekly.txt").arg(c, 4, 10, QLatin1Char('0'))));
            out.open(QIODevice::WriteOnly);
            out.write(*file);
            bytes += file->size();
        }
    }
};
