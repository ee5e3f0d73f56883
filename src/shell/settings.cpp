/*
 * Builds the program's folder paths and reads and writes the four-number settings file.
 * ReadSettings fills an AppSettings item by item and puts out-of-range colours back to their
 * defaults. WriteSettings writes the same items in the same order, one per line. playerColour
 * turns a colour index into a colour.
 */
#include "shell/settings.h"

#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

AppFolders AppFolders::under(const QString &applicationFolder)
{
    const QString sep = QDir::separator();
    QString app = QDir::toNativeSeparators(applicationFolder);
    if (!app.endsWith(sep))
        app += sep;
    const QString data = app + QStringLiteral("Data") + sep;
    // The braces fill the fields in declaration order, so config also gets the Data folder and
    // documents gets the application folder; for C:/Pondera on Windows, sounds becomes
    // C:\Pondera\Sounds\.
    return {app, app + QStringLiteral("Sounds") + sep, app + QStringLiteral("Pictures") + sep, data, data,
            app};
}

QString AppFolders::settingsFile() const
{
    return config + QStringLiteral("winpd.dat");
}

bool ReadSettings(const QString &path, AppSettings &settings)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The file holds four short numbers; anything longer is not ours to read.
    ItemReader reader(textcodec::decodeFile(file.read(4096)));
    // The list follows the file order; a number that cannot be read leaves that field as it was,
    // and the loop goes on to the next one.
    for (qint16 *value : {&settings.tipHidden, &settings.colour1, &settings.colour2, &settings.soundOn}) {
        if (const auto n = reader.readNumber())
            *value = *n;
    }
    // A colour outside the seven would pick no colour at all.
    if (settings.colour1 < 0 || settings.colour1 >= kPlayerColourCount)
        settings.colour1 = 0;
    if (settings.colour2 < 0 || settings.colour2 >= kPlayerColourCount)
        settings.colour2 = 1;
    return true;
}

bool WriteSettings(const QString &path, const AppSettings &settings)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (qint16 v : {settings.tipHidden, settings.colour1, settings.colour2, settings.soundOn})
        bytes += formatNumber(v).toLatin1() + "\r\n";
    return writeWholeFile(path, bytes);
}

QColor playerColour(int index)
{
    static const QColor colours[kPlayerColourCount] = {
        QColor(255, 0, 0),   QColor(0, 0, 255), QColor(255, 0, 255), QColor(255, 255, 0),
        QColor(0, 255, 255), QColor(0, 192, 0), QColor(255, 128, 0)};
    // An index outside 0 to 6, such as 9 or -1, falls back to the first colour.
    return colours[(index >= 0 && index < kPlayerColourCount) ? index : 0];
}
