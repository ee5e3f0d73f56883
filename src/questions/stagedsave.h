#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Several files saved together (a test and the pictures of its questions),
// so that after a failure, or a crash or power cut at any point, the next
// reader finds either all the old files or all the new ones, never a mix.
//
// Before anything is written, a plan naming every file is written and synced
// beside the last file (`<last>.saving`). Each new file is then written in
// full beside its place under a temporary name; commit() moves each old file
// aside and puts the new one in, in the order they were added. The last file
// taking its place is the moment the save is made: after that the old files
// are removed, and then the plan. A failure on the way puts every old file
// back. A save that was cut off is finished or undone by
// finishInterruptedSave(), which every reader of the last file calls first.
class StagedSave
{
public:
    StagedSave() = default;
    StagedSave(const StagedSave &) = delete;
    StagedSave &operator=(const StagedSave &) = delete;
    ~StagedSave();

    void addBytes(const QString &target, const QByteArray &bytes);
    // The new file is a copy of another, byte for byte.
    void addCopy(const QString &target, const QString &source);

    // Called after each step that changes the disk; when it answers false the
    // save stops dead at that point, leaving every file as a power cut would.
    void setStepWatch(std::function<bool()> keepGoing) { m_keepGoing = std::move(keepGoing); }

    bool commit();

private:
    struct File
    {
        QString target;
        QByteArray bytes;
        QString source;
        QString staged;
        QString aside;
        bool written = false;
        bool placed = false;
    };

    bool step();
    bool place(File &f);
    void rollBack(qsizetype last);
    void forget();

    QList<File> m_files;
    QString m_plan;
    std::function<bool()> m_keepGoing;
    bool m_abandoned = false;
};

// The plan of a save of several files whose last file is `last`.
QString savePlanPath(const QString &last);

// Finishes a save that was cut off after its last file took its place, or
// undoes one cut off before; a plan that was itself cut short is removed.
// Nothing is done when there is no plan beside `last`.
void finishInterruptedSave(const QString &last);
