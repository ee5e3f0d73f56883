/*
 * Keeps a live test's journal, an append-only file of one event per line that survives a crash,
 * and reads it back. A journal is written only while its lock file is claimed: create() makes a
 * new one, reopen() continues one with a claim already taken, and remove() deletes it and frees
 * the claim. Each line is flushed at once and synced to disk at most once per sync interval. Names
 * carry the UTC start time, so listing them sorts journals by start.
 */
#include "mctest/livejournal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {

// A larger journal is not read at all, and ReadJournalFile then returns contents with only the
// path set.
constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

// Accepts exactly 64 lowercase hexadecimal characters, so uppercase letters fail.
bool isHashWord(const QByteArray &word)
{
    if (word.size() != 64)
        return false;
    for (char c : word)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Keeps a decimal integer only within [low, high]: "7" with 1..5 gives nullopt, as does "x".
std::optional<int> number(const QByteArray &word, int low, int high)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

// Syncs what was written to a file to the disk.
bool syncToDisk(QFile &file)
{
    // Qt's buffer must reach the system before fsync or _commit can push it to the disk; other
    // systems stop at the flush.
    if (!file.flush())
        return false;
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

// Syncs a folder's entries (a new file's name) to the disk, where the
// system needs it: Windows keeps them with the file.
void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    // The folder is opened only to fsync its descriptor, and a failure to open it is ignored.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

} // namespace

LiveJournal::LiveJournal()
{
    // Single-shot, and append() starts it only when idle, so lines arriving quickly share one
    // sync.
    m_timerSync = new QTimer(this);
    m_timerSync->setObjectName(QStringLiteral("TimerSync"));
    m_timerSync->setSingleShot(true);
    m_timerSync->setInterval(kSyncIntervalMs);
    connect(m_timerSync, &QTimer::timeout, this, [this] { sync(); });
}

LiveJournal::~LiveJournal()
{
    close();
}

void LiveJournal::close()
{
    // Pending lines are synced before closing, so nothing written is left only in the system
    // cache.
    if (m_file.isOpen()) {
        sync();
        m_file.close();
    }
    m_timerSync->stop();
    // The journal stays for the next start; the claim goes with this program.
    m_claim.reset();
}

bool LiveJournal::create(const QString &path)
{
    close();
    m_file.setFileName(path);
    std::shared_ptr<QLockFile> claim = claimJournal(path);
    // NewOnly makes the open fail on an existing file, so no journal is ever truncated; a claim
    // taken but not kept is dropped with the local pointer.
    m_failed = !claim || !m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (m_failed)
        return false;
    m_claim = std::move(claim);
    // The new name in its folder reaches the disk with the folder.
    syncFolderOf(path);
    return true;
}

bool LiveJournal::reopen(const QString &path, std::shared_ptr<QLockFile> claim)
{
    close();
    m_file.setFileName(path);
    // The caller must hand in a claim it holds, and an unlocked one marks the journal failed.
    if (!claim || !claim->isLocked()) {
        m_failed = true;
        return false;
    }
    // A line cut short by a crash is ended, so that it spoils no line after it.
    bool cutShort = false;
    // An empty file has nothing to end; any other file whose last byte is not a newline gets a
    // lone newline before new lines.
    if (QFile old(path); old.open(QIODevice::ReadOnly) && old.size() > 0) {
        old.seek(old.size() - 1);
        cutShort = old.read(1) != "\n";
    }
    // The claim is stored only after the open succeeds, so a failed reopen leaves this journal
    // holding no claim.
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (m_failed)
        return false;
    m_claim = std::move(claim);
    if (cutShort)
        append({});
    return true;
}

void LiveJournal::append(const QByteArray &line)
{
    if (!m_file.isOpen())
        return;
    const QByteArray bytes = line + '\n';
    // A short write or failed flush marks the journal failed, yet later lines are still attempted.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        m_failed = true;
    m_unsynced = true;
    // At most one sync a second, whatever the pace of the answers.
    if (!m_timerSync->isActive())
        m_timerSync->start();
}

void LiveJournal::sync()
{
    m_timerSync->stop();
    // A sync happens only when the file is open and a line came since the last one; m_syncs counts
    // these, failed or not.
    if (!m_file.isOpen() || !m_unsynced)
        return;
    m_unsynced = false;
    if (!syncToDisk(m_file))
        m_failed = true;
    ++m_syncs;
}

void LiveJournal::remove()
{
    m_timerSync->stop();
    m_unsynced = false;
    m_file.close();
    // Only a journal this program claimed is its own to remove.
    if (!m_claim)
        return;
    m_file.remove();
    // The lock is released only after the file is deleted, so no other program can claim this path
    // while the journal still exists.
    m_claim->unlock();
    m_claim.reset();
}

QString journalLockPath(const QString &journalPath)
{
    return journalPath + QStringLiteral(".lock");
}

std::shared_ptr<QLockFile> claimJournal(const QString &journalPath)
{
    auto claim = std::make_shared<QLockFile>(journalLockPath(journalPath));
    // A live test holds its claim for hours: only a claim whose program is
    // gone is stale, never one that is merely old (one from another
    // computer waits until it is dealt with there).
    claim->setStaleLockTime(0);
    // tryLock(0) returns at once, so a claim held elsewhere gives nullptr instead of waiting.
    if (!claim->tryLock(0))
        return nullptr;
    return claim;
}

int JournalContents::unfinishedCount() const
{
    int n = 0;
    for (const JournalPupil &p : pupils)
        n += !p.finished && !p.dropped;
    return n;
}

JournalContents ReadJournal(const QByteArray &bytes, int maxQuestions)
{
    JournalContents out;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != "pondera-live 1")
        return out;
    out.valid = true;
    QHash<QByteArray, qsizetype> byHash;
    // Pupils are found through their index, because pointers into out.pupils would go stale as the
    // list grows.
    auto pupilOf = [&](const QByteArray &word) -> JournalPupil * {
        const auto it = byHash.constFind(word);
        return it == byHash.cend() ? nullptr : &out.pupils[*it];
    };
    // The last piece is empty after a whole line, or a line cut short by a
    // crash: either way it is not read.
    const qsizetype complete = lines.size() - 1;
    // Lines of an unknown kind, a wrong word count or a bad value are skipped; test, port, code
    // and feedback lines overwrite earlier ones.
    for (qsizetype i = 1; i < complete; ++i) {
        const QList<QByteArray> w = lines[i].split(' ');
        const QByteArray &kind = w.first();
        if (kind == "test" && w.size() == 2) {
            out.testPath = QString::fromUtf8(QByteArray::fromPercentEncoding(w[1]));
        } else if (kind == "port" && w.size() == 2) {
            // An out-of-range port such as 70000 becomes 0.
            out.port = number(w[1], 1, 65535).value_or(0);
        } else if (kind == "order" && w.size() == 7) {
            // Order lines must come numbered 1, 2, 3 with no gap, so a k other than order.size()+1
            // is skipped. Each of the five positions must lie in -1..4.
            const auto k = number(w[1], 1, maxQuestions);
            if (!k || *k != out.order.size() + 1)
                continue;
            std::array<int, 5> positions{};
            bool ok = true;
            for (int i2 = 0; i2 < 5; ++i2) {
                const auto p = number(w[2 + i2], -1, 4);
                ok = ok && p.has_value();
                positions[static_cast<size_t>(i2)] = p.value_or(-1);
            }
            if (ok)
                out.order << positions;
        } else if (kind == "code" && w.size() == 2 && w[1].size() == 4 && number(w[1], 1000, 9999)) {
            out.code = QString::fromLatin1(w[1]);
        } else if (kind == "feedback" && w.size() == 2 && (w[1] == "now" || w[1] == "later")) {
            out.feedbackAtOnce = w[1] == "now";
        } else if (kind == "rejoin" && w.size() == 3 && isHashWord(w[2]) && !byHash.contains(w[2])) {
            // The pupil goes on under the new session; the old one is gone.
            const auto it = byHash.constFind(w[1]);
            if (it == byHash.cend())
                continue;
            const qsizetype index = *it;
            byHash.remove(w[1]);
            byHash.insert(w[2], index);
            out.pupils[index].tokenHash = w[2];
        } else if (kind == "start" && w.size() == 1) {
            out.started = true;
        } else if (kind == "stop" && w.size() == 1) {
            out.stopped = true;
        } else if (kind == "join" && w.size() == 4 && isHashWord(w[1]) && !byHash.contains(w[1])) {
            JournalPupil p;
            p.tokenHash = w[1];
            p.address = QString::fromUtf8(QByteArray::fromPercentEncoding(w[2]));
            p.name = QString::fromUtf8(QByteArray::fromPercentEncoding(w[3]));
            p.selected.resize(out.order.size());
            byHash.insert(p.tokenHash, out.pupils.size());
            out.pupils << p;
        } else if (kind == "answer" && w.size() == 4) {
            JournalPupil *p = pupilOf(w[1]);
            // Bits 0..4 mark the five choices: 5, binary 00101, selects choices 0 and 2. A later
            // answer to the same question replaces the earlier one.
            const auto k = number(w[2], 1, static_cast<int>(out.order.size()));
            const auto bits = number(w[3], 0, 31);
            if (!p || !k || !bits)
                continue;
            for (int b = 0; b < 5; ++b)
                p->selected[*k - 1][static_cast<size_t>(b)] = (*bits >> b) & 1;
        } else if (kind == "at" && w.size() == 3) {
            JournalPupil *p = pupilOf(w[1]);
            // qMax keeps the range valid before any order line, letting position 1 through.
            const auto k = number(w[2], 1, qMax(1, static_cast<int>(out.order.size())));
            if (p && k)
                p->current = *k;
        } else if (kind == "finish" && (w.size() == 2 || (w.size() == 3 && w[2] == "unrecorded"))) {
            if (JournalPupil *p = pupilOf(w[1])) {
                p->finished = true;
                p->unrecorded = w.size() == 3;
            }
        } else if (kind == "drop" && w.size() == 2) {
            if (JournalPupil *p = pupilOf(w[1]))
                p->dropped = true;
        }
    }
    return out;
}

JournalContents ReadJournalFile(const QString &path)
{
    QFile file(path);
    JournalContents contents;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxJournalBytes)
        contents = ReadJournal(file.read(kMaxJournalBytes));
    contents.path = path;
    return contents;
}

namespace {
const QString kJournalPrefix = QStringLiteral("live-");
const QString kJournalSuffix = QStringLiteral(".journal");
const QString kStartFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// The one journal of an earlier Pondera, which kept one at a time.
const QString kEarlierJournal = QStringLiteral("Live test.journal");
} // namespace

QString newLiveJournalPath(const QString &dataFolder, const QDateTime &start)
{
    const QDir folder(dataFolder);
    // UTC keeps the names sorting by start time whatever the local time zone.
    QDateTime at = start.toUTC();
    // While the name or its lock is taken, the stamp moves on one millisecond, so an ending of
    // -123 becomes -124.
    for (;;) {
        const QString path = folder.filePath(kJournalPrefix + at.toString(kStartFormat) + kJournalSuffix);
        if (!QFileInfo::exists(path) && !QFileInfo::exists(journalLockPath(path)))
            return path;
        at = at.addMSecs(1);
    }
}

QStringList liveJournals(const QString &dataFolder)
{
    const QDir folder(dataFolder);
    QStringList names = folder.entryList({kJournalPrefix + u'*' + kJournalSuffix}, QDir::Files);
    // Names whose stamp does not parse, such as live-notes.journal, are dropped.
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return !liveJournalStart(name).isValid(); }),
                names.end());
    // The fixed-width stamp makes alphabetical order chronological.
    std::sort(names.begin(), names.end());
    QStringList paths;
    if (folder.exists(kEarlierJournal))
        paths << folder.filePath(kEarlierJournal);
    for (const QString &name : names)
        paths << folder.filePath(name);
    return paths;
}

QDateTime liveJournalStart(const QString &journalPath)
{
    const QString name = QFileInfo(journalPath).fileName();
    if (!name.startsWith(kJournalPrefix) || !name.endsWith(kJournalSuffix))
        return {};
    const QString stamp =
        name.mid(kJournalPrefix.size(), name.size() - kJournalPrefix.size() - kJournalSuffix.size());
    // The stamp must be exactly as long as the format, 19 characters, with a dash after the eight
    // date digits.
    if (stamp.size() != kStartFormat.size() || stamp[8] != u'-')
        return {};
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss-zzz"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}
