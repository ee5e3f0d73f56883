// Whole files on the disk: a write is known to be there before it replaces
// the old file, a save of several files is all old or all new after a cut at
// any point, and a stamp tells a file someone else has written.
#include "questions/fileread.h"
#include "questions/stagedsave.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class FileWriteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A full disk (a cap on the size of files this process writes): the
    // write fails, the old file is whole and nothing temporary is left; once
    // there is room the same write goes through.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("newSize");
        QTest::newRow("small file over a small one") << QByteArray("old quiz\r\n") << 5000;
        QTest::newRow("first write of a file") << QByteArray() << 3000;
        QTest::newRow("large file") << QByteArray(20000, 'o') << 60000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, newSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quiz.pdg"));
        if (!old.isEmpty())
            put(path, old);
        const QByteArray wanted(newSize, 'n');
        {
            FileSizeLimit limit(old.size() + 100);
            if (!limit.isReady())
                QSKIP("no file-size limit on this system");
            QVERIFY(!writeWholeFile(path, wanted));
        }
        QCOMPARE(namesIn(dir.path()),
                 old.isEmpty() ? QStringList() : QStringList{QStringLiteral("quiz.pdg")});
        if (!old.isEmpty())
            QCOMPARE(bytesOf(path), old);
        QVERIFY(writeWholeFile(path, wanted));
        QCOMPARE(bytesOf(path), wanted);
        QCOMPARE(namesIn(dir.path()), QStringList{QStringLiteral("quiz.pdg")});
    }

    // The same on a real full disk, with nothing free and with one page free.
    void realFullDiskKeepsTheOldFile()
    {
        for (const qint64 spare : {qint64(0), qint64(4096)}) {
            FullFolder disk;
            if (!disk.isReady())
                QSKIP("a memory file system can be mounted only as root");
            const QString path = disk.filePath(QStringLiteral("quiz.pdg"));
            const QByteArray old = "3 \r\nold\r\n";
            put(path, old);
            QVERIFY(disk.fill(spare));
            QVERIFY(!writeWholeFile(path, QByteArray(12000, 'n')));
            QCOMPARE(bytesOf(path), old);
            QCOMPARE(namesIn(disk.path()),
                     (QStringList{QStringLiteral("filler"), QStringLiteral("quiz.pdg")}));
        }
    }

    void writeRefusesAFolderAndAMissingFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        QVERIFY(!writeWholeFile(dir.filePath(QStringLiteral("taken")), "x"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
        QVERIFY(!writeWholeFile(dir.filePath(QStringLiteral("none/quiz.pdg")), "x"));
        QVERIFY(!writeWholeFile(QString(), "x"));
    }

    // A stamp changes with any write by someone else, even one of the same
    // size within the same second.
    void stampTellsAnotherWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quiz.pdg"));
        QVERIFY(FileStamp::of(path).isNull());
        put(path, "first");
        const FileStamp first = FileStamp::of(path);
        QVERIFY(!first.isNull());
        QCOMPARE(FileStamp::of(path), first);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime when = f.fileTime(QFileDevice::FileModificationTime);
        f.write("fir5t");
        f.setFileTime(when, QFileDevice::FileModificationTime);
        f.close();
        QVERIFY(FileStamp::of(path) != first);
        QVERIFY(QFile::remove(path));
        QVERIFY(FileStamp::of(path) != first);
    }

    // A save of three files cut at every step: what the folder holds then,
    // once the save is finished or undone, is all old or all new, with no
    // plan or temporary file left.
    void cutSaveIsAllOldOrAllNew()
    {
        const QStringList names{QStringLiteral("APicture 1.bmp"), QStringLiteral("APicture 2.bmp"),
                                QStringLiteral("A.pdt")};
        const QList<QByteArray> oldBytes{"old 1", "old 2", "old test"};
        const QList<QByteArray> newBytes{"new 1", "new picture 2", "new test"};
        const auto putOldFiles = [&](const QTemporaryDir &dir) {
            // Picture 2 is new: there was no file of that name before.
            put(dir.filePath(names[0]), oldBytes[0]);
            put(dir.filePath(names[2]), oldBytes[2]);
        };
        int steps = 0;
        {
            QTemporaryDir dir;
            putOldFiles(dir);
            StagedSave save;
            for (int i = 0; i < 3; ++i)
                save.addBytes(dir.filePath(names[i]), newBytes[i]);
            save.setStepWatch([&steps] {
                ++steps;
                return true;
            });
            QVERIFY(save.commit());
        }
        QVERIFY(steps > 6);
        QSet<QString> outcomes;
        for (int cut = 1; cut <= steps; ++cut) {
            QTemporaryDir dir;
            putOldFiles(dir);
            {
                StagedSave save;
                for (int i = 0; i < 3; ++i)
                    save.addBytes(dir.filePath(names[i]), newBytes[i]);
                int step = 0;
                save.setStepWatch([&step, cut] { return ++step < cut; });
                save.commit();
            }
            finishInterruptedSave(dir.filePath(names[2]));
            const QStringList found = namesIn(dir.path());
            if (bytesOf(dir.filePath(names[2])) == newBytes[2]) {
                outcomes << QStringLiteral("new");
                QCOMPARE(found, (QStringList{names[2], names[0], names[1]}));
                for (int i = 0; i < 3; ++i)
                    QCOMPARE(bytesOf(dir.filePath(names[i])), newBytes[i]);
            } else {
                outcomes << QStringLiteral("old");
                QCOMPARE(found, (QStringList{names[2], names[0]}));
                QCOMPARE(bytesOf(dir.filePath(names[0])), oldBytes[0]);
                QCOMPARE(bytesOf(dir.filePath(names[2])), oldBytes[2]);
            }
        }
        // The cuts fell on both sides of the moment the save is made.
        QCOMPARE(outcomes, (QSet<QString>{QStringLiteral("old"), QStringLiteral("new")}));
    }

    // A plan cut short, or one naming files outside its folder, is removed
    // and nothing else is touched.
    void brokenPlanTouchesNothing_data()
    {
        QTest::addColumn<QByteArray>("plan");
        QTest::newRow("cut short") << QByteArray("pondera-save 1\nA.pdt\tA.pdt.new-1.tmp\t");
        QTest::newRow("another folder") << QByteArray("pondera-save 1\n../B.pdt\tA.pdt\t\nend\n");
        QTest::newRow("not a plan") << QByteArray("\x89PNG\r\n");
    }
    void brokenPlanTouchesNothing()
    {
        QFETCH(QByteArray, plan);
        QTemporaryDir dir;
        const QString test = dir.filePath(QStringLiteral("A.pdt"));
        put(test, "test");
        put(dir.filePath(QStringLiteral("A.pdt.new-1.tmp")), "other");
        put(savePlanPath(test), plan);
        finishInterruptedSave(test);
        QCOMPARE(namesIn(dir.path()),
                 (QStringList{QStringLiteral("A.pdt"), QStringLiteral("A.pdt.new-1.tmp")}));
        QCOMPARE(bytesOf(test), QByteArray("test"));
    }
};

QTEST_GUILESS_MAIN(FileWriteTest)
#include "test_filewrite.moc"
