/*
 * Exercises the settings layer: the folder paths AppFolders::under builds, the four-line settings
 * file that PrepareStartup writes on a first start, how ReadSettings handles short, garbled or
 * out-of-range content, and what happens when nothing can be written. Most tests build a
 * SharedState from a ScriptedRandom, a RecordingSoundPlayer and a SystemClock, then run
 * PrepareStartup against a fresh QTemporaryDir. The defaults checked here are tipHidden 0, colour1
 * 0, colour2 1 and soundOn -1, in that line order. The last test checks that soundOn gates
 * playGameSound.
 */
#include "shell/settings.h"
#include "shell/sharedstate.h"
#include "shell/startup.h"
#include "support/testseams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing settings file shows up as
    // a failed comparison rather than an error here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    // The parent folders are made first because fixtures such as a settings file under Data/ go
    // into a temporary directory that starts empty.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // qFatal stops the whole run, since a fixture that was never written would make every
    // comparison after it meaningless.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture");
    f.write(bytes);
}
} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersEndInOneSeparator()
    {
        const QString sep = QDir::separator();
        const AppFolders plain = AppFolders::under(QStringLiteral("/opt/pondera"));
        // A path given without a trailing separator gains exactly one, in native form, and the
        // subfolders below rely on that when they append their names.
        QCOMPARE(plain.application, QDir::toNativeSeparators(QStringLiteral("/opt/pondera/")));
        QCOMPARE(plain.sounds, plain.application + QStringLiteral("Sounds") + sep);
        QCOMPARE(plain.pictures, plain.application + QStringLiteral("Pictures") + sep);
        QCOMPARE(plain.data, plain.application + QStringLiteral("Data") + sep);
        QCOMPARE(plain.settingsFile(), plain.data + QStringLiteral("winpd.dat"));
        // The root path already ends in a separator, so under() must not add a second one.
        QCOMPARE(AppFolders::under(QDir::rootPath()).application, QDir::toNativeSeparators(QDir::rootPath()));
    }

    void firstRunCreatesTheSettingsFile()
    {
        QTemporaryDir dir;
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);
        PrepareStartup(state, dir.path());
        // Each value takes its own CRLF-ended line with a trailing space, and a non-negative
        // number has a leading space where the minus sign would go, as in " 0 " beside "-1 ".
        QCOMPARE(readAll(state.folders.settingsFile()), QByteArray(" 0 \r\n 0 \r\n 1 \r\n-1 \r\n"));
        QCOMPARE(state.settings, AppSettings{});
        QCOMPARE(state.bank.font, DisplayFont{});
        // These run values come from PrepareStartup and not from the file: lifelines on, 3 passes,
        // a 5-minute limit and starting side 1.
        QVERIFY(state.run.lifelinesOn);
        QCOMPARE(state.run.passes, 3);
        QCOMPARE(state.run.timeLimitMinutes, 5);
        QCOMPARE(state.run.startingSide, 1);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("colour1");
        QTest::addColumn<int>("colour2");
        QTest::addColumn<int>("sound");
        QTest::newRow("all four") << QByteArray("-1 \r\n 3 \r\n 5 \r\n 0 \r\n") << -1 << 3 << 5 << 0;
        // Lines that are missing leave their fields at the defaults, so colour2 stays 1 and
        // soundOn stays -1.
        QTest::newRow("only two lines") << QByteArray("-1 \r\n 4 \r\n") << -1 << 4 << 1 << -1;
        // Unreadable bytes leave every field at its default, and the read still succeeds.
        QTest::newRow("garbage") << QByteArray("\x01\xff garbage\r\nmore") << 0 << 0 << 1 << -1;
        // Only the unparsable "red" falls back to its default of 0; the lines after it are still
        // read in order.
        QTest::newRow("one bad item") << QByteArray("-1 \r\nred\r\n 2 \r\n 0 \r\n") << -1 << 0 << 2 << 0;
        QTest::newRow("colour out of range")
            << QByteArray(" 0 \r\n 9 \r\n-4 \r\n-1 \r\n") << 0 << 0 << 1 << -1;
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 1 << -1;
    }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tip);
        QFETCH(int, colour1);
        QFETCH(int, colour2);
        QFETCH(int, sound);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("winpd.dat"));
        writeAll(path, bytes);
        AppSettings s;
        // ReadSettings reports success for every row, including empty and garbled files; the field
        // values alone show what was accepted.
        QVERIFY(ReadSettings(path, s));
        QCOMPARE(int(s.tipHidden), tip);
        QCOMPARE(int(s.colour1), colour1);
        QCOMPARE(int(s.colour2), colour2);
        QCOMPARE(int(s.soundOn), sound);
    }

    void startupKeepsAnExistingFile()
    {
        QTemporaryDir dir;
        const AppFolders folders = AppFolders::under(dir.path());
        writeAll(folders.settingsFile(), QByteArray("-1 \r\n 2 \r\n"));
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);
        PrepareStartup(state, dir.path());
        QCOMPARE(int(state.settings.tipHidden), -1);
        QCOMPARE(int(state.settings.colour1), 2);
        // PrepareStartup writes the file only when it is absent, so the two-line file keeps its
        // exact bytes and is not padded to four lines.
        QCOMPARE(readAll(folders.settingsFile()), QByteArray("-1 \r\n 2 \r\n")); // not rewritten
    }

    void unwritableSettingsAreKeptForTheRun()
    {
        QTemporaryDir dir;
        // A file where the Data folder should be, and the user's own folders
        // under that file too: the settings can be written nowhere.
        writeAll(dir.filePath(QStringLiteral("Data")), QByteArray("not a folder"));
        const UserLocations nowhere{dir.filePath(QStringLiteral("Data/config")),
                                    dir.filePath(QStringLiteral("Data/data")),
                                    dir.filePath(QStringLiteral("Data/documents"))};
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);
        PrepareStartup(state, dir.path(), nowhere);
        // Settings stay at their defaults in memory even though no file could be made.
        QCOMPARE(state.settings, AppSettings{});
        state.settings.soundOn = 0;
        // The failed write leaves the in-memory choice in place, so the run keeps sound off.
        QVERIFY(!WriteSettings(state.folders.settingsFile(), state.settings));
        QCOMPARE(int(state.settings.soundOn), 0);
    }

    void gameSoundsOnlyWhileSoundIsOn()
    {
        ScriptedRandom random;
        RecordingSoundPlayer sound;
        SystemClock clock;
        SharedState state(random, sound, clock);
        state.playGameSound(QStringLiteral("ding.wav"));
        state.settings.soundOn = 0;
        // With soundOn at 0 this call is dropped, so the recorder holds only the first name.
        state.playGameSound(QStringLiteral("error.wav"));
        QCOMPARE(sound.played, QStringList{QStringLiteral("ding.wav")});
    }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
