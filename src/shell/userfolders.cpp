/*
 * Decides where the program keeps its settings, data and documents, and prepares those folders at
 * start-up. prepareFolders first checks whether the application folder and its Data folder can be
 * written, by actually creating a temporary file in each. If they can, every folder stays under
 * the application folder. Otherwise chooseFolders moves config, data and documents to the system's
 * per-user locations, and those folders are made. The samples are then copied into the documents
 * folder, and a list file in the data folder records each name once it has been offered.
 */
#include "shell/userfolders.h"

#include "questions/fileread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// A folder path in the platform's form, ending in one separator.
QString folderPath(const QString &path)
{
    // Appends a separator only when one is missing, so there is never a double one; chooseFolders
    // relies on the trailing separator when it appends "Pondera".
    const QString sep = QDir::separator();
    QString folder = QDir::toNativeSeparators(path);
    if (!folder.endsWith(sep))
        folder += sep;
    return folder;
}

QStringList readNames(const QString &path)
{
    QFile file(path);
    // A missing or unreadable list gives an empty list, so every sample counts as not yet offered.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A list of a few dozen names; anything longer is not ours.
    QStringList names = QString::fromUtf8(file.read(1 << 20)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Trimming also removes a "\r" left by a Windows line ending, so the names compare equal to
    // the names from entryList.
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

bool writeNames(const QString &path, const QStringList &names)
{
    // The folder's creation is not checked on its own; only the result of the write is returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Names are joined with '\n' plus one final newline, and readNames splits with SkipEmptyParts,
    // so the same list is read back.
    return writeWholeFile(path, names.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

UserLocations UserLocations::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

AppFolders chooseFolders(const QString &applicationFolder, bool besideTheProgram, const UserLocations &user)
{
    AppFolders folders = AppFolders::under(applicationFolder);
    // Beside the program, the user locations are ignored entirely.
    if (besideTheProgram)
        return folders;
    // Each user location left empty by the system keeps that folder's default from under(),
    // independently of the other two.
    if (!user.config.isEmpty())
        folders.config = folderPath(user.config);
    if (!user.data.isEmpty())
        folders.data = folderPath(user.data);
    // For example, "/home/u/Documents" becomes "/home/u/Documents/Pondera/" on a Unix-like system.
    if (!user.documents.isEmpty())
        folders.documents = folderPath(user.documents) + QStringLiteral("Pondera") + QDir::separator();
    return folders;
}

bool canWriteIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // QTemporaryFile replaces the XXXXXX with characters of its own, so the probe does not collide
    // with an existing file.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".pondera-XXXXXX")));
    return probe.open(); // removed again when the probe goes
}

bool canWriteBesideProgram(const QString &applicationFolder)
{
    if (!canWriteIn(applicationFolder))
        return false;
    const QString data = QDir(applicationFolder).filePath(QStringLiteral("Data"));
    // The Data folder is made first and then probed itself, because being able to write its parent
    // does not prove it can be written.
    return QDir().mkpath(data) && canWriteIn(data);
}

QStringList copySamples(const QString &applicationFolder, const QString &documentsFolder,
                        const QString &listFile)
{
    const QDir from(applicationFolder);
    const QStringList samples = from.entryList(
        {QStringLiteral("*.pdg"), QStringLiteral("*.pdt"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    QStringList offered = readNames(listFile);
    QStringList copied;
    bool listChanged = false;
    // When the documents folder cannot be made, nothing is copied and the list file is left
    // untouched.
    if (!QDir().mkpath(documentsFolder))
        return copied;
    const QDir to(documentsFolder);
    for (const QString &name : samples) {
        // A name already on the list was offered before, so a sample the user deleted stays
        // deleted.
        if (offered.contains(name))
            continue;
        const QString target = to.filePath(name);
        if (QFileInfo::exists(target)) {
            // The user's own file of that name stays as it is.
            offered << name;
            listChanged = true;
            continue;
        }
        // Written anew, the copy is the user's to change even where the
        // installed file is read-only.
        if (!copyWholeFile(from.filePath(name), target))
            continue; // tried again on the next start
        offered << name;
        copied << name;
        listChanged = true;
    }
    // The list is rewritten only when it gained a name, so a start with nothing new writes
    // nothing.
    if (listChanged)
        writeNames(listFile, offered);
    return copied;
}

AppFolders prepareFolders(const QString &applicationFolder, const UserLocations &user)
{
    const bool beside = canWriteBesideProgram(applicationFolder);
    const AppFolders folders = chooseFolders(applicationFolder, beside, user);
    if (!beside) {
        QDir().mkpath(folders.config);
        QDir().mkpath(folders.data);
        // When documents resolved to the application folder itself, the samples would be copied
        // onto themselves, so copying is skipped.
        if (folders.documents != folders.application)
            copySamples(folders.application, folders.documents, folders.data + QStringLiteral("samples.lst"));
    }
    return folders;
}
