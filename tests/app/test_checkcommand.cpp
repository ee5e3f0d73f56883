// `pondera --check` on pictures: each picture the program reads gets its line
// of JSON, with its size and frames, or why it would not load; one that
// would not load makes the command fail.
#include "app/checkcommand.h"
#include "widgets/gifbuilder.h"
#include "widgets/gifdecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The colour table shared by every built GIF; a frame's index 0, 1 or 2 picks red, green or blue.
const QList<QRgb> kTable{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

// Encodes a solid picture through Qt's image writers in the named format, and aborts the run if
// the format cannot be written, so a missing writer cannot pass as a wrong row.
QByteArray encoded(const char *format, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

// One full-size frame whose width*height palette indices all equal index, with delayCs set to 10.
BuiltFrame solid(int width, int height, int index)
{
    BuiltFrame f;
    f.width = width;
    f.height = height;
    f.indices = QByteArray(qsizetype(width) * height, char(index));
    f.delayCs = 10;
    return f;
}

// A 6 by 4 GIF of three differently coloured frames, so a reader that counts frames sees 3.
QByteArray threeFrameGif()
{
    GifBuilder gif(6, 4, kTable);
    for (int i = 0; i < 3; ++i)
        gif.frame(solid(6, 4, i));
    return gif.bytes();
}

// Many frames of 2000 x 2000 pixels of one colour, a few kilobytes each.
QByteArray manyLargeFrames()
{
    GifBuilder gif(2000, 2000, kTable);
    BuiltFrame f;
    f.width = 2000;
    f.height = 2000;
    // rawData is given directly instead of indices, so the file stays a few kilobytes while each
    // of the 40 frames still declares 2000*2000 = 4,000,000 pixels.
    f.rawData = GifBuilder::oneColourData(qint64(2000) * 2000, 1, 2);
    for (int i = 0; i < 40; ++i)
        gif.frame(f);
    return gif.bytes();
}

// True only when the file opened and every byte went in; callers wrap it in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class CheckCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describesPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("message"); // a part of it

        QTest::newRow("animated GIF") << "Dice1.gif" << threeFrameGif() << "ok"
                                      << "gif" << QSize(6, 4) << 3 << "";
        QTest::newRow("BMP") << "Picture 1.bmp" << encoded("BMP", 40, 30) << "ok"
                             << "bmp" << QSize(40, 30) << 1 << "";
        QTest::newRow("PNG, upper case") << "PHOTO.PNG" << encoded("PNG", 20, 50) << "ok"
                                         << "png" << QSize(20, 50) << 1 << "";
        QTest::newRow("JPEG") << "photo.jpeg" << encoded("JPEG", 33, 17) << "ok"
                              << "jpeg" << QSize(33, 17) << 1 << "";
        QTest::newRow("JPG") << "photo.jpg" << encoded("JPEG", 8, 8) << "ok"
                             << "jpeg" << QSize(8, 8) << 1 << "";
        QTest::newRow("icon") << "tile.ico" << encoded("ICO", 32, 32) << "ok"
                              << "ico" << QSize(32, 32) << 1 << "";
        // The content decides the format, not the extension: GIF bytes under a .bmp name still
        // report gif with 3 frames.
        QTest::newRow("a GIF named as a bitmap") << "odd.bmp" << threeFrameGif() << "ok"
                                                 << "gif" << QSize(6, 4) << 3 << "";

        const QByteArray gif = threeFrameGif();
        // Cutting the last 20 bytes keeps the format recognisable, but the picture is reported
        // invalid with a zero size and no frames.
        QTest::newRow("truncated GIF") << "cut.gif" << gif.left(gif.size() - 20) << "invalid"
                                       << "gif" << QSize(0, 0) << 0 << "";
        QTest::newRow("GIF of many large frames")
            << "huge.gif" << manyLargeFrames() << "invalid"
            << "gif" << QSize(0, 0) << 0 << "frames that take more memory than the program allows";
        const QByteArray png = encoded("PNG", 20, 20);
        QTest::newRow("truncated PNG") << "cut.png" << png.left(png.size() / 2) << "invalid"
                                       << "png" << QSize(0, 0) << 0 << "";
        // Content that no reader recognises reports an empty format.
        QTest::newRow("text named as a picture")
            << "notes.jpg" << QByteArray("Take the register.\r\n") << "invalid"
            << "" << QSize(0, 0) << 0 << "not a picture the program reads";
        QTest::newRow("empty file") << "empty.ico" << QByteArray() << "invalid"
                                    << "" << QSize(0, 0) << 0 << "not a picture the program reads";
    }

    void describesPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QFETCH(QString, message);
        // Each row writes its bytes under its own name in a fresh temporary folder, so the name's
        // extension reaches the check as it would from a user.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));

        const CheckReport report = checkFiles({path});
        // One path in gives one line out; allOpened is true only for the ok rows.
        QCOMPARE(report.lines.size(), 1);
        QCOMPARE(report.allOpened, status == QStringLiteral("ok"));
        const QString line = report.lines.first();
        // Each line must be a single JSON object that starts with the file key, so output can be
        // split on newlines one file at a time.
        QVERIFY2(line.startsWith(QStringLiteral("{\"file\":")) && !line.contains(u'\n'), qPrintable(line));
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        QCOMPARE(o.value("file").toString(), path);
        QCOMPARE(o.value("kind").toString(), QStringLiteral("picture"));
        QCOMPARE(o.value("status").toString(), status);
        QCOMPARE(o.value("format").toString(), format);
        const QJsonObject s = o.value("size").toObject();
        // toInt(-1) makes an absent field read as -1, so a missing size or frames field fails
        // instead of passing as 0.
        QCOMPARE(QSize(s.value("width").toInt(-1), s.value("height").toInt(-1)), size);
        QCOMPARE(o.value("frames").toInt(-1), frames);
        const QString said = o.value("message").toString();
        // An ok row must carry no message; any other needs a non-empty one containing the expected
        // fragment, and an empty fragment demands only that it is non-empty.
        if (status == QStringLiteral("ok"))
            QCOMPARE(said, QString());
        else
            QVERIFY2(!said.isEmpty() && said.contains(message), qPrintable(said));
    }

    // Pictures among other files: one that would not load fails the whole
    // command, as a file that would not open does.
    void aPictureThatWouldNotLoadFailsTheCommand()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        const QString missing = dir.filePath(QStringLiteral("gone.gif"));
        QVERIFY(writeFile(good, encoded("PNG", 4, 4)));
        // A sample game question file from the build's sample folder, reported with kind game
        // rather than picture.
        const QString quiz = QStringLiteral(PONDERA_SAMPLES_DIR) + QStringLiteral("/Football.pdg");

        CheckReport report = checkFiles({quiz, good});
        QVERIFY(report.allOpened);
        QCOMPARE(QJsonDocument::fromJson(report.lines[0].toUtf8()).object().value("kind").toString(),
                 QStringLiteral("game"));

        // A missing picture between two files that open: lines keep the given order, the middle
        // one is invalid with the message no such file, and allOpened turns false.
        report = checkFiles({good, missing, quiz});
        QVERIFY(!report.allOpened);
        QCOMPARE(report.lines.size(), 3);
        const QJsonObject gone = QJsonDocument::fromJson(report.lines[1].toUtf8()).object();
        QCOMPARE(gone.value("status").toString(), QStringLiteral("invalid"));
        QCOMPARE(gone.value("message").toString(), QStringLiteral("no such file"));
    }
};

// A main with no GUI, since the check needs no display.
QTEST_GUILESS_MAIN(CheckCommandTest)
#include "test_checkcommand.moc"
