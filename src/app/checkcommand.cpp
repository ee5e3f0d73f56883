/*
 * Implements --check by sending each path, by its name, to one of three readers: the test reader
 * for ".pdt", the picture readers for the picture suffixes, and the question bank reader for
 * anything else. Each reader gives one line of JSON, built by jsonLine with its fields in a fixed
 * order: file, kind, status and message first, then what that reader found. Each reader also sets
 * a flag saying whether the file opened, and checkFiles combines these into the report's
 * allOpened.
 */
#include "app/checkcommand.h"

#include "mctest/testfile.h"
#include "questions/fileread.h"
#include "questions/questionbank.h"
#include "widgets/gifdecoder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject fontObject(const DisplayFont &font)
{
    return QJsonObject{{QStringLiteral("name"), font.name},
                       {QStringLiteral("bold"), font.bold},
                       {QStringLiteral("italic"), font.italic},
                       {QStringLiteral("size"), font.size}};
}

// Invalid, and any value not listed, falls through to "invalid".
QString statusName(OpenStatus status)
{
    switch (status) {
    case OpenStatus::Ok:
        return QStringLiteral("ok");
    case OpenStatus::Warning:
        return QStringLiteral("warning");
    case OpenStatus::Invalid:
        break;
    }
    return QStringLiteral("invalid");
}

QString jsonValue(const QJsonValue &value)
{
    // A one-element array, less its brackets: the value in JSON form.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For the value 12 the document is [12], and mid(1, 4 - 2) leaves 12; a string keeps its
    // quotes and escapes, so a becomes "a".
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

} // namespace

// Built by hand because a QJsonObject would sort its keys; each key and value goes through
// jsonValue, so both are escaped as JSON, as in {"file":"q.pdg","kind":"game"}.
QString jsonLine(const QList<std::pair<QString, QJsonValue>> &fields)
{
    QStringList parts;
    for (const auto &[key, value] : fields)
        parts << jsonValue(key) + u':' + jsonValue(value);
    return u'{' + parts.join(u',') + u'}';
}

QJsonObject checkFontObject(const DisplayFont &font)
{
    return fontObject(font);
}

namespace {

} // namespace

QString checkGameFile(const QString &path, bool *opened)
{
    QuestionBank bank;
    const OpenResult result = OpenQuestionBank(bank, path);
    // Anything short of Invalid counts as opened, so a file that opens with a warning does not
    // make the exit code fail.
    if (opened)
        *opened = result.status != OpenStatus::Invalid;
    // The counts and the font come from the bank whatever the status, so an invalid file still
    // reports what the bank holds after the open.
    return jsonLine({{QStringLiteral("file"), path},
                     {QStringLiteral("kind"), QStringLiteral("game")},
                     {QStringLiteral("status"), statusName(result.status)},
                     {QStringLiteral("message"), result.message},
                     {QStringLiteral("questions"), bank.questionCount},
                     {QStringLiteral("easy"), bank.categoryCounts[0]},
                     {QStringLiteral("medium"), bank.categoryCounts[1]},
                     {QStringLiteral("difficult"), bank.categoryCounts[2]},
                     {QStringLiteral("font"), fontObject(bank.font)}});
}

QString checkTestFile(const QString &path, bool *opened)
{
    // Read as the test runner reads it, from a fresh start.
    const TestReadResult result = ReadTestFile(path, TestReader::Runner, DisplayFont{});
    if (opened)
        *opened = result.ok;
    QJsonArray missing;
    // Questions are numbered from 1, and only those marked as having a picture are looked for; one
    // whose picture file is absent or does not decode is listed by number.
    for (int k = 1; k <= result.test.questionCount(); ++k) {
        if (!result.test.question(k)->hasPicture)
            continue;
        QImageReader picture(PicturePath(result.test.folder, result.test.name, k));
        if (picture.read().isNull())
            missing.append(k);
    }
    // A test has no warning state here, so its status is only ok or invalid.
    return jsonLine({{QStringLiteral("file"), path},
                     {QStringLiteral("kind"), QStringLiteral("test")},
                     {QStringLiteral("status"), result.ok ? QStringLiteral("ok") : QStringLiteral("invalid")},
                     {QStringLiteral("message"), result.message},
                     {QStringLiteral("questions"), result.test.questionCount()},
                     {QStringLiteral("savePerformance"), result.test.savePerformance},
                     {QStringLiteral("immediateFeedback"), result.test.immediateFeedback},
                     {QStringLiteral("marking"), static_cast<int>(result.test.marking)},
                     {QStringLiteral("font"), fontObject(result.test.font)},
                     {QStringLiteral("missingPictures"), missing}});
}

bool isPictureFile(const QString &path)
{
    static const QStringList suffixes{QStringLiteral("gif"),  QStringLiteral("bmp"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("ico")};
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString checkPictureFile(const QString &path, bool *opened)
{
    QString format;
    QString why;
    // When nothing is read, width and height stay 0 and frames stays 0, so an invalid line still
    // has every field.
    QSize size(0, 0); // nothing read
    int frames = 0;
    const QFileInfo info(path);
    if (const auto bytes = readWholeFile(path, kMaxPictureFileBytes); !bytes) {
        // The reason is chosen in order: a path that is no file, then a file over
        // kMaxPictureFileBytes, then any other read failure.
        if (!info.isFile())
            why = QStringLiteral("no such file");
        else if (info.size() > kMaxPictureFileBytes)
            why = QStringLiteral("a file larger than the program reads");
        else
            why = QStringLiteral("the file cannot be read");
    } else if (bytes->left(4).toLower() == "gif8" ||
               info.suffix().compare(QStringLiteral("gif"), Qt::CaseInsensitive) == 0) {
        // Either the GIF signature, compared in lower case, or the .gif suffix selects ReadGif, so
        // a GIF named .png and a .gif holding something else both come here.
        format = QStringLiteral("gif");
        QString error;
        if (const auto picture = ReadGif(*bytes, &error)) {
            size = picture->size;
            frames = static_cast<int>(picture->frames.size());
        } else {
            why = error;
        }
    } else {
        QBuffer source;
        source.setData(*bytes);
        source.open(QIODevice::ReadOnly);
        QImageReader reader(&source);
        // The format is detected from the bytes, not the name; when no format is recognised, the
        // message says so instead of giving the reader's error text.
        format = QString::fromLatin1(reader.format().toLower());
        const QImage image = reader.read();
        if (image.isNull()) {
            why = format.isEmpty() ? QStringLiteral("not a picture the program reads") : reader.errorString();
        } else {
            size = image.size();
            frames = 1;
        }
    }
    if (opened)
        *opened = why.isEmpty();
    return jsonLine(
        {{QStringLiteral("file"), path},
         {QStringLiteral("kind"), QStringLiteral("picture")},
         {QStringLiteral("status"), why.isEmpty() ? QStringLiteral("ok") : QStringLiteral("invalid")},
         {QStringLiteral("message"), why},
         {QStringLiteral("format"), format},
         {QStringLiteral("size"),
          QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}}},
         {QStringLiteral("frames"), frames}});
}

// A .pdt name makes a test before anything else is tried, a picture suffix comes next, and any
// other name is read as a game question file. One file that fails to open leaves allOpened false
// for the rest of the run.
CheckReport checkFiles(const QStringList &paths)
{
    CheckReport report;
    for (const QString &path : paths) {
        bool opened = false;
        if (path.endsWith(QStringLiteral(".pdt"), Qt::CaseInsensitive))
            report.lines << checkTestFile(path, &opened);
        else if (isPictureFile(path))
            report.lines << checkPictureFile(path, &opened);
        else
            report.lines << checkGameFile(path, &opened);
        report.allOpened = report.allOpened && opened;
    }
    return report;
}
