#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <array>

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
//   join <token hash> <address> <name>
//   answer <token hash> <k> <selected positions as bits>
//   at <token hash> <k>
//   finish <token hash> | drop <token hash>
class LiveJournal
{
public:
    ~LiveJournal();
    // Starts a new journal at path (an old one there is replaced).
    bool create(const QString &path);
    // Goes on appending to the journal at path.
    bool reopen(const QString &path);
    // Appends a line and flushes it to the disk.
    void append(const QByteArray &line);
    // Closes the journal and removes its file.
    void remove();
    bool isOpen() const { return m_file.isOpen(); }
    bool failed() const { return m_failed; }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
    bool m_failed = false;
};

// What a journal holds, read back.
struct JournalPupil
{
    QByteArray tokenHash;
    QString address;
    QString name;
    QList<std::array<bool, 5>> selected; // by question, 1 first
    int current = 1;
    bool finished = false;
    bool dropped = false;
};

struct JournalContents
{
    bool valid = false; // the journal's first line was there
    QString testPath;
    int port = 0;
    QList<std::array<int, 5>> order; // by question, 1 first
    bool started = false;
    bool stopped = false;
    QList<JournalPupil> pupils;

    int unfinishedCount() const;
};

// Reads a journal. A line that cannot be understood (the last one, cut short
// by a crash, for instance) is left out.
JournalContents ReadJournal(const QByteArray &bytes, int maxQuestions = 100);
JournalContents ReadJournalFile(const QString &path);

// The journal of the live test, in the user's Data folder.
QString liveJournalPath(const QString &dataFolder);
