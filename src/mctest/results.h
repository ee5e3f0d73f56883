#pragma once

#include "mctest/marking.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The largest results file the runner writes and Class results reads: far
// more than any class's attempts, so that a file the runner has written is
// always one Class results can read.
inline constexpr qint64 kMaxResultsFileBytes = 16LL << 20;

// A candidate's name may become part of a file name only when it cannot lead
// anywhere but the test's folder and every system can store it: no path
// separator, no "..", no control character and none of < > : " | ? *.
bool isSafeCandidateName(const QString &name);

// The results file of a candidate at a test: folder, name, a blank, the test
// name and ".txt". Empty when the name is not safe.
QString ResultsFilePath(const QString &folder, const QString &candidateName, const QString &testName);

// The system's time form with seconds and without a time zone.
QString resultsTimeFormat(const QLocale &locale);

// The lines of one attempt as they are appended: date, time, score, and the
// wrong and unanswered questions when there are any. The last line has no
// line end.
QString FormatAttempt(const MarkResult &result, const QDateTime &when, const QLocale &locale);

// The whole new content of a results file: the earlier content (empty when
// there is no file) line by line, each without its leading and trailing
// blanks and ended by CR LF, then an empty line, then the attempt. The
// earlier content is read as Windows-1252, as it was written, so any bytes an
// editor left there are carried over; it is split at line ends only, so a
// comma in a line a teacher typed stays. Empty when the attempt cannot be
// stored in Windows-1252.
std::optional<QByteArray> ResultsFileBytes(const std::optional<QByteArray> &earlier, const MarkResult &result,
                                           const QDateTime &when, const QLocale &locale);

enum class ResultsStatus {
    Ok,
    CannotWrite,
    LockHeld, // another program held the file's lock all the time it was waited for
};

struct ResultsWrite
{
    ResultsStatus status = ResultsStatus::CannotWrite;
    QString path;        // the results file (empty for a name that is not safe)
    QString message;     // "  Can't write to drive !  " when nothing was written
    QString heldBy = {}; // who held the lock, when its lock file tells: "Pondera on ROOM2-PC"
};

// Who holds a lock, as its lock file tells: the program and the computer
// ("Pondera on ROOM2-PC", "Pondera on this computer"). Empty when it does not tell.
QString LockHolder(const QString &lockPath);

// Appends an attempt to the candidate's results file, creating it when it is
// missing. The file is read and rewritten under a lock file beside it and
// replaced in one step, so that two candidates finishing together, a full
// disk or a crash never lose an earlier attempt. Nothing is written for a
// name that is not safe. The lock is waited for at most lockWaitMs (the
// caller's thread waits); LockHeld when it was held all that time.
ResultsWrite WriteResults(const QString &folder, const QString &candidateName, const QString &testName,
                          const MarkResult &result, const QDateTime &when,
                          const QLocale &locale = QLocale::system(), int lockWaitMs = 15000);

// Appends an attempt to the results file at `path` (one the user chose), in
// the same way.
ResultsWrite AppendResults(const QString &path, const MarkResult &result, const QDateTime &when,
                           const QLocale &locale = QLocale::system(), int lockWaitMs = 15000);
