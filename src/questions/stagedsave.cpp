#include "questions/stagedsave.h"

#include "questions/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {

const QByteArray kPlanHeader = "pondera-save 1";
const QByteArray kPlanEnd = "end";
constexpr qint64 kMaxPlanBytes = 1 << 20;

// A free name beside a file, for its new contents or for the old file while
// the new one takes its place.
QString nameBeside(const QString &target, QLatin1String tag)
{
    for (int i = 1;; ++i) {
        const QString candidate = QStringLiteral("%1.%2-%3.tmp").arg(target, tag).arg(i);
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// One line of the plan: the target, its temporary name and the name of the
// old file while it is aside (empty when there was none), as names in the
// plan's folder, separated by tabs.
struct PlanEntry
{
    QString target;
    QString staged;
    QString aside;
};

QByteArray formatPlan(const QList<PlanEntry> &entries, const QDir &folder)
{
    QByteArray out = kPlanHeader + '\n';
    for (const PlanEntry &e : entries) {
        const QStringList names{folder.relativeFilePath(e.target), folder.relativeFilePath(e.staged),
                                e.aside.isEmpty() ? QString() : folder.relativeFilePath(e.aside)};
        out += names.join(u'\t').toUtf8() + '\n';
    }
    return out + kPlanEnd + '\n';
}

// The entries of a whole plan; empty when the plan was cut short or is not
// one of ours.
QList<PlanEntry> readPlan(const QByteArray &bytes, const QDir &folder)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3 || lines.first() != kPlanHeader || !lines.last().isEmpty() ||
        lines[lines.size() - 2] != kPlanEnd)
        return {};
    QList<PlanEntry> entries;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QStringList names = QString::fromUtf8(lines[i]).split(u'\t');
        if (names.size() != 3 || names[0].isEmpty() || names[1].isEmpty())
            return {};
        // Only names beside the plan: a plan never reaches another folder.
        for (const QString &name : names)
            if (name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".."))
                return {};
        entries.append(PlanEntry{folder.filePath(names[0]), folder.filePath(names[1]),
                                 names[2].isEmpty() ? QString() : folder.filePath(names[2])});
    }
    return entries;
}

// A file written straight to its (temporary) name, synced and checked.
bool writeStaged(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && syncFile(file) && file.size() == bytes.size();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(path);
        return false;
    }
    return true;
}

} // namespace

QString savePlanPath(const QString &last)
{
    return last + QStringLiteral(".saving");
}

StagedSave::~StagedSave()
{
    if (m_abandoned)
        return;
    for (const File &f : m_files)
        if (f.written && !f.placed)
            QFile::remove(f.staged);
    if (!m_plan.isEmpty())
        QFile::remove(m_plan);
}

void StagedSave::addBytes(const QString &target, const QByteArray &bytes)
{
    m_files.append(File{target, bytes, {}, {}, {}});
}

void StagedSave::addCopy(const QString &target, const QString &source)
{
    m_files.append(File{target, {}, source, {}, {}});
}

bool StagedSave::step()
{
    if (!m_keepGoing || m_keepGoing())
        return true;
    m_abandoned = true;
    return false;
}

bool StagedSave::commit()
{
    if (m_files.isEmpty())
        return true;
    const QString last = m_files.last().target;
    const QDir folder = QFileInfo(last).absoluteDir();
    // A save of these files that was cut off earlier is dealt with first.
    finishInterruptedSave(last);

    QList<PlanEntry> entries;
    for (File &f : m_files) {
        const QFileInfo old(f.target);
        // Only a file is ever replaced: never a folder in its place; and
        // every file lies beside the last, where the plan can name it.
        if ((old.exists() && !old.isFile() && !old.isSymLink()) || old.absoluteDir() != folder)
            return false;
        f.staged = nameBeside(f.target, QLatin1String("new"));
        f.aside = present(f.target) ? nameBeside(f.target, QLatin1String("old")) : QString();
        entries.append(PlanEntry{f.target, f.staged, f.aside});
    }
    m_plan = savePlanPath(last);
    if (!writeStaged(m_plan, formatPlan(entries, folder))) {
        m_plan.clear();
        return false;
    }
    syncFolder(folder.path());
    if (!step())
        return false;

    for (File &f : m_files) {
        QByteArray bytes = f.bytes;
        if (!f.source.isEmpty()) {
            const auto copied = readWholeFile(f.source, std::numeric_limits<qint64>::max());
            if (!copied)
                return false;
            bytes = *copied;
        }
        f.written = writeStaged(f.staged, bytes);
        if (!f.written)
            return false;
        if (!step())
            return false;
    }
    syncFolder(folder.path());
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (!place(m_files[i])) {
            if (!m_abandoned)
                rollBack(i);
            return false;
        }
    }
    syncFolder(folder.path());
    for (const File &f : m_files) {
        if (!f.aside.isEmpty()) {
            QFile::remove(f.aside);
            if (!step())
                return false;
        }
    }
    QFile::remove(m_plan);
    m_plan.clear();
    syncFolder(folder.path());
    step();
    return true;
}

bool StagedSave::place(File &f)
{
    if (!f.aside.isEmpty()) {
        if (!QFile::rename(f.target, f.aside))
            return false;
        if (!step())
            return false;
    }
    if (!QFile::rename(f.staged, f.target))
        return false;
    f.placed = true;
    return step();
}

// Puts back the old files of entries 0 to last, the newest first.
void StagedSave::rollBack(qsizetype last)
{
    for (qsizetype i = last; i >= 0; --i) {
        File &f = m_files[i];
        if (f.placed)
            QFile::remove(f.target);
        if (!f.aside.isEmpty() && present(f.aside))
            QFile::rename(f.aside, f.target);
        f.placed = false;
    }
}

void finishInterruptedSave(const QString &last)
{
    const QString planPath = savePlanPath(last);
    if (!present(planPath))
        return;
    const QDir folder = QFileInfo(last).absoluteDir();
    const auto bytes = readWholeFile(planPath, kMaxPlanBytes);
    const QList<PlanEntry> entries = bytes ? readPlan(*bytes, folder) : QList<PlanEntry>{};
    // Every new file is written in full before the first old one is moved,
    // and a new file leaves its temporary name only to take its place: while
    // any temporary file is there, the last file has not taken its place.
    bool made = true;
    for (const PlanEntry &e : entries)
        if (present(e.staged))
            made = false;
    if (made) {
        for (const PlanEntry &e : entries)
            if (!e.aside.isEmpty())
                QFile::remove(e.aside);
    } else {
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            const PlanEntry &e = entries[i];
            if (present(e.staged)) {
                // Never placed: its old file, if moved aside, goes back.
                QFile::remove(e.staged);
                if (!e.aside.isEmpty() && present(e.aside) && !present(e.target))
                    QFile::rename(e.aside, e.target);
            } else if (!e.aside.isEmpty()) {
                if (present(e.aside)) {
                    QFile::remove(e.target);
                    QFile::rename(e.aside, e.target);
                }
            } else {
                // A new file where there was none: gone again.
                QFile::remove(e.target);
            }
        }
    }
    syncFolder(folder.path());
    QFile::remove(planPath);
    syncFolder(folder.path());
}
