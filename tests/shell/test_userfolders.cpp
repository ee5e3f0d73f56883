/*
 * Checks where the program keeps its settings, data and documents: beside the program when its
 * folder can be written, otherwise in the user's standard locations, while sounds and pictures are
 * always read from the program's folder. chooseFolders makes that choice from a writability flag
 * and a UserLocations, canWriteBesideProgram and canWriteIn supply the flag, and PrepareStartup
 * puts it all together on a real temporary tree. Samples are copied into the user's documents
 * once, with a list file recording what was copied so that later starts neither restore deleted
 * samples nor overwrite edited ones. initTestCase points HOME and the XDG variables at a temporary
 * home before any test runs.
 */
#include "shell/settings.h"
#include "shell/sharedstate.h"
#include "shell/startup.h"
#include "shell/userfolders.h"
#include "support/testseams.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString native(const QString &path)
{
    // Expected paths are converted to native separators so they compare equal with those that
    // AppFolders builds.
    return QDir::toNativeSeparators(path);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure too, so a fixture is never left half written.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// Every file and folder under a folder, hidden ones included.
QStringList everythingUnder(const QString &folder)
{
    QStringList found;
    // Hidden and System entries are included so that a leftover probe file, even a dot-file, is
    // counted; the sort makes the comparison independent of the order the directory returns.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// An installed program's folder: the program's files and its samples.
void installSamples(const QString &app)
{
    // Of these, only the three files at the top level named .pdg, .pdt and .bmp are expected as
    // samples; README.txt and the file under Sounds are expected to stay behind.
    writeAll(app + "/English 1.pdg", "quiz one");
    writeAll(app + "/Maths.pdt", "a test");
    writeAll(app + "/MathsPicture 1.bmp", "a picture");
    writeAll(app + "/README.txt", "not a sample");
    writeAll(app + "/Sounds/ding.wav", "a sound");
}

} // namespace

// The declaration lets UserLocations serve as a data column in choosingTheFolders_data.
Q_DECLARE_METATYPE(UserLocations)

class UserFoldersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // Whatever the code asks of the standard locations lands in a
        // temporary home, never the real one.
        QVERIFY(m_home.isValid());
        // These are set before anything asks for a standard location, so every lookup in the tests
        // resolves inside m_home.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(".local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", m_home.filePath(".cache").toUtf8());
    }

    void choosingTheFolders_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<UserLocations>("user");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("documents");

        const QString app = native("/opt/pondera/");
        const UserLocations home{"/home/pupil/.config/Pondera", "/home/pupil/.local/share/Pondera/",
                                 "/home/pupil/Documents"};
        // When writable, config and data both become Data/ beside the program, and documents are
        // the program folder itself.
        QTest::newRow("writable folder: all beside the program")
            << true << home << app + native("Data/") << app + native("Data/") << app;
        // Each user path gains exactly one trailing separator, whether or not it had one, and
        // documents gain a Pondera subfolder that config and data do not.
        QTest::newRow("read-only folder: the user's own folders")
            << false << home << native("/home/pupil/.config/Pondera/")
            << native("/home/pupil/.local/share/Pondera/") << native("/home/pupil/Documents/Pondera/");
        // With no documents folder known, documents fall back to the program folder while config
        // and data still use the user's folders.
        QTest::newRow("read-only, no documents folder known")
            << false << UserLocations{"/c", "/d", QString()} << native("/c/") << native("/d/") << app;
        // With no user folders at all, everything stays beside the program even though it cannot
        // be written.
        QTest::newRow("read-only, no user folder known")
            << false << UserLocations{} << app + native("Data/") << app + native("Data/") << app;
    }

    void choosingTheFolders()
    {
        QFETCH(bool, beside);
        QFETCH(UserLocations, user);
        QFETCH(QString, config);
        QFETCH(QString, data);
        QFETCH(QString, documents);
        const AppFolders folders = chooseFolders(QStringLiteral("/opt/pondera"), beside, user);
        QCOMPARE(folders.config, config);
        QCOMPARE(folders.data, data);
        QCOMPARE(folders.documents, documents);
        QCOMPARE(folders.settingsFile(), config + "winpd.dat");
        // Sounds and pictures are the program's, wherever the settings go.
        QCOMPARE(folders.application, native("/opt/pondera/"));
        QCOMPARE(folders.sounds, native("/opt/pondera/Sounds/"));
        QCOMPARE(folders.pictures, native("/opt/pondera/Pictures/"));
    }

    void writabilityIsTried()
    {
        QTemporaryDir dir;
        const QString app = dir.filePath("app");
        // A program folder that does not exist is not writable, and the check does not create it.
        QVERIFY(!canWriteBesideProgram(app)); // no such folder

        QVERIFY(QDir().mkpath(app));
        QVERIFY(canWriteBesideProgram(app));
        // A successful check leaves the Data folder in place and removes its own probe files, as
        // the one-entry listing shows.
        QVERIFY(QFileInfo(app + "/Data").isDir());           // made as on every first start
        QCOMPARE(everythingUnder(app), QStringList{"Data"}); // the probes are gone

        // A Data that cannot hold the settings sends them elsewhere.
        QVERIFY(QDir(app).rmdir("Data"));
        // A plain file named Data cannot hold the settings, so the check fails even though the
        // folder around it is writable.
        writeAll(app + "/Data", "a file, not a folder");
        QVERIFY(!canWriteBesideProgram(app));
    }

    void aReadOnlyFolderIsNotWritable()
    {
        QTemporaryDir dir;
        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        // Read and execute for the owner only, with no write permission.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        QFile attempt(locked + "/attempt");
        // Some users, such as root, can write regardless of the permission bits, so a real write
        // attempt decides whether the test can say anything.
        if (attempt.open(QIODevice::WriteOnly)) {
            attempt.remove();
            QSKIP("this user writes into read-only folders (root); the install test runs as another user");
        }
        QVERIFY(!canWriteIn(locked));
        QVERIFY(!canWriteBesideProgram(locked));
    }

    void samplesAreCopiedOnceAndNeverOverwritten()
    {
        QTemporaryDir dir;
        const QString app = dir.filePath("app");
        const QString docs = dir.filePath("Documents/Pondera");
        const QString list = dir.filePath("data/samples.lst");
        installSamples(app);
        // An installed file is often read-only.
        QVERIFY(QFile::setPermissions(app + "/English 1.pdg", QFile::ReadOwner | QFile::ReadOther));

        const QStringList samples{"English 1.pdg", "Maths.pdt", "MathsPicture 1.bmp"};
        // The first call copies all three samples and returns their names.
        QCOMPARE(copySamples(app, docs, list), samples);
        QCOMPARE(everythingUnder(docs), samples);
        QCOMPARE(readAll(docs + "/English 1.pdg"), QByteArray("quiz one"));
        QCOMPARE(readAll(docs + "/MathsPicture 1.bmp"), QByteArray("a picture"));
        QVERIFY(QFile::permissions(docs + "/English 1.pdg") & QFile::WriteOwner); // the user's to change

        // The user changes one sample and deletes another; a later version
        // brings a new sample and a sample whose name the user already has.
        writeAll(docs + "/English 1.pdg", "my own questions");
        QVERIFY(QFile::remove(docs + "/Maths.pdt"));
        writeAll(app + "/French 1.pdg", "quiz two");
        writeAll(app + "/Mine.pdg", "the new sample");
        writeAll(docs + "/Mine.pdg", "the user's file");

        // Only French 1.pdg is copied: the edited English file is kept, the deleted Maths.pdt is
        // not brought back, and the user's own Mine.pdg is left as it was.
        QCOMPARE(copySamples(app, docs, list), QStringList{"French 1.pdg"});
        QCOMPARE(readAll(docs + "/English 1.pdg"), QByteArray("my own questions"));
        QVERIFY(!QFile::exists(docs + "/Maths.pdt"));
        QCOMPARE(readAll(docs + "/Mine.pdg"), QByteArray("the user's file"));
        QCOMPARE(readAll(docs + "/French 1.pdg"), QByteArray("quiz two"));
        // Nothing to do on the next start.
        QCOMPARE(copySamples(app, docs, list), QStringList{});
        QCOMPARE(everythingUnder(docs),
                 (QStringList{"English 1.pdg", "French 1.pdg", "MathsPicture 1.bmp", "Mine.pdg"}));
    }

    void aWritableFolderKeepsEverythingBesideTheProgram()
    {
        QTemporaryDir dir;
        const QString app = dir.filePath("app");
        installSamples(app);
        const QString user = dir.filePath("user");
        const UserLocations own{user + "/config", user + "/data", user + "/Documents"};
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);

        PrepareStartup(state, app, own);

        // With a writable program folder, the settings go to Data beside the program and documents
        // are the program folder.
        QCOMPARE(state.folders.settingsFile(), native(app + "/Data/winpd.dat"));
        QCOMPARE(state.folders.documents, state.folders.application);
        QCOMPARE(readAll(app + "/Data/winpd.dat"), QByteArray(" 0 \r\n 0 \r\n 1 \r\n-1 \r\n"));
        // The user's folders are not even created.
        QVERIFY(!QFileInfo::exists(user)); // nothing made in the user's folders
    }

    void aFolderThatCannotBeWrittenUsesTheUsersFolders()
    {
        QTemporaryDir dir;
        const QString app = dir.filePath("app");
        installSamples(app);
        // A Data that is a file stands for any program folder the program
        // cannot write; it works the same for every user, root included.
        writeAll(app + "/Data", "not a folder");
        const QStringList installed = everythingUnder(app);
        const QString user = dir.filePath("user");
        const UserLocations own{user + "/config", user + "/data", user + "/Documents"};
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);

        PrepareStartup(state, app, own);

        // The settings file moves to the user's config folder and the documents to a Pondera
        // folder, while sounds still come from the program.
        QCOMPARE(state.folders.settingsFile(), native(user + "/config/winpd.dat"));
        QCOMPARE(state.folders.documents, native(user + "/Documents/Pondera/"));
        QCOMPARE(state.folders.sounds, native(app + "/Sounds/"));
        QCOMPARE(readAll(user + "/config/winpd.dat"), QByteArray(" 0 \r\n 0 \r\n 1 \r\n-1 \r\n"));
        QCOMPARE(everythingUnder(user + "/Documents/Pondera"),
                 (QStringList{"English 1.pdg", "Maths.pdt", "MathsPicture 1.bmp"}));
        // The sample list is kept in the user's data folder.
        QVERIFY(QFileInfo::exists(user + "/data/samples.lst"));
        QCOMPARE(everythingUnder(app), installed); // nothing written beside the program

        // Settings saved later go to the user's file and are read back on the next start.
        state.settings.tipHidden = -1;
        // The save goes to the user's file, and a fresh start reads tipHidden -1 back from there
        // without writing anything beside the program.
        QVERIFY(WriteSettings(state.folders.settingsFile(), state.settings));
        SharedState next(random, sound, clock);
        PrepareStartup(next, app, own);
        QCOMPARE(int(next.settings.tipHidden), -1);
        QCOMPARE(everythingUnder(app), installed);
    }

    void theStandardLocationsAreTheUsersOwn()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        // These platforms do not take their locations from the XDG variables, so the temporary
        // home would not apply.
        QSKIP("the temporary home is set through the XDG variables");
#endif
        // The real start asks Qt; in this test the home is a temporary folder.
        QCoreApplication::setApplicationName(QStringLiteral("Pondera"));
        const UserLocations standard = UserLocations::standard();
        QCOMPARE(standard.config, m_home.filePath(".config/Pondera"));
        QCOMPARE(standard.data, m_home.filePath(".local/share/Pondera"));
        QCOMPARE(standard.documents, m_home.filePath("Documents"));
    }
};

QTEST_GUILESS_MAIN(UserFoldersTest)
#include "test_userfolders.moc"
