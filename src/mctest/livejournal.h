#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QLockFile;
class QTimer;

// The journal of a live test: one line for each thing that happened (a
// pupil joined, answered, moved, finished), appended and flushed as it
// happens, so that nothing a pupil gave is lost when the program stops.
// Texts are percent-encoded, so a line is always words separated by blanks.
//
//   pondera-live 1
//   test <path>
//   port <n>
//   order <k> <position of option 1> ... <position of option 5>
//   start | stop
//   code <join code>
//   feedback now | feedback later
//   join <token hash> <address> <name>
//   rejoin <old token hash> <new token hash>   (a pupil let back in)
//   answer <token hash> <k> <selected positions as bits>
//   at <token hash> <k>
//   finish <token hash> [unrecorded] | drop <token hash>
//
// Every line goes to the system as it is appended, and to the disk within a
// second (TimerSync), so that a power cut loses at most the last second.
//
// While a program writes a journal it holds a lock file beside it (its
// claim), so that another program started meanwhile leaves it alone; the
// claim of a program that has stopped is taken over.
class LiveJournal final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSyncIntervalMs = 1000;

    LiveJournal();
    ~LiveJournal() override;

    // Starts a new journal at path, claimed. A file already there is never
    // written over: false then, as when the journal cannot be made.
    bool create(const QString &path);
    // Goes on appending to the journal at path under a claim already taken
    // on it (claimJournal).
    bool reopen(const QString &path, std::shared_ptr<QLockFile> claim);
    // Appends a line and flushes it to the system.
    void append(const QByteArray &line);
    // Syncs to the disk what has been appended since the last sync.
    void sync();
    // Closes the journal, removes its file and gives up the claim.
    void remove();
    bool isOpen() const { return m_file.isOpen(); }
    bool failed() const { return m_failed; }
    QString path() const { return m_file.fileName(); }
    // How many times the journal has been synced to the disk.
    int syncCount() const { return m_syncs; }

private:
    void close();

    QFile m_file;
    std::shared_ptr<QLockFile> m_claim;
    QTimer *m_timerSync = nullptr; // TimerSync
    bool m_failed = false;
    bool m_unsynced = false;
    int m_syncs = 0;
};

// The lock file that marks a journal as being written by a running program.
QString journalLockPath(const QString &journalPath);
// Claims a journal for this program, to deal with it or go on writing it.
// Null while another running program holds it; the claim of a program that
// has stopped (its process is gone) is taken over.
std::shared_ptr<QLockFile> claimJournal(const QString &journalPath);

// What a journal holds, read back.
struct JournalPupil
{
    QByteArray tokenHash;
    QString address;
    QString name;
    QList<std::array<bool, 5>> selected; // by question, 1 first
    int current = 1;
    bool finished = false;
    bool unrecorded = false; // finished, but the results could not be written
    bool dropped = false;
};

struct JournalContents
{
    bool valid = false; // the journal's first line was there
    QString path;       // the file it was read from
    QString testPath;
    int port = 0;
    QList<std::array<int, 5>> order; // by question, 1 first
    bool started = false;
    bool stopped = false;
    QString code;                // the join code, empty when the journal does not give it
    bool feedbackAtOnce = false; // each pupil sees the feedback on finishing
    QList<JournalPupil> pupils;
    // This program's claim on the journal while it deals with it (may be null).
    std::shared_ptr<QLockFile> claim;

    int unfinishedCount() const;
};

// Reads a journal. A line that cannot be understood (the last one, cut short
// by a crash, for instance) is left out.
JournalContents ReadJournal(const QByteArray &bytes, int maxQuestions = 100);
JournalContents ReadJournalFile(const QString &path);

// The journals of live tests in the user's Data folder, one a live test,
// named by the time it began (in UTC, so that the names sort as the tests
// began): "live-yyyyMMdd-HHmmss-zzz.journal".
//
// A name for the journal of a live test beginning at `start`, one that no
// file in the folder has: a later millisecond when the first is taken.
QString newLiveJournalPath(const QString &dataFolder, const QDateTime &start);
// Every journal in the folder, the oldest first (the one an earlier Pondera
// kept as "Live test.journal" before them all).
QStringList liveJournals(const QString &dataFolder);
// When the live test of a journal began, from its name (invalid when the
// name does not tell).
QDateTime liveJournalStart(const QString &journalPath);
