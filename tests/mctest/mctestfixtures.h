/*
 * Builds test questions, test files, pictures and raw file bytes for the tests of the
 * multiple-choice tests module. trueFalse and choice make single questions, and testOf wraps a
 * list of them with a marking scheme, option flags and the editor's default font. numberedTest
 * feeds testOf with generated questions. picture and encoded produce image bytes in a chosen
 * format, tinyGif supplies ready GIF bytes, and writeBytes, readBytes and crlfLines move bytes to
 * and from files.
 */
#pragma once
// Small builders shared by the tests of the multiple-choice tests module.

#include "mctest/testfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMetaType>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace fixtures {

inline TestQuestion trueFalse(const QString &text, bool answer, bool picture = false, bool fit = false)
{
    TestQuestion q;
    q.kind = QuestionKind::TrueFalse;
    q.text = text;
    q.answerIsTrue = answer;
    q.hasPicture = picture;
    // fitPicture is set only when the question has a picture, so passing fit alone has no effect.
    q.fitPicture = picture && fit;
    return q;
}

// A multiple-choice question; the first `correct` options are the correct ones.
inline TestQuestion choice(const QString &text, const QStringList &options, int correct, bool tell = true,
                           bool picture = false, bool fit = false)
{
    TestQuestion q;
    q.kind = QuestionKind::MultipleChoice;
    q.text = text;
    q.optionCount = static_cast<qint16>(options.size());
    // The loop stops at kMaxOptions, so options is never indexed past its size, even when more
    // strings are given.
    for (int i = 0; i < options.size() && i < kMaxOptions; ++i)
        q.options[static_cast<size_t>(i)] = options[i];
    q.correctCount = static_cast<qint16>(correct);
    q.tellCandidate = tell;
    q.hasPicture = picture;
    q.fitPicture = picture && fit;
    return q;
}

inline TestFile testOf(const QList<TestQuestion> &questions,
                       MarkingScheme marking = MarkingScheme::MarkEachCorrect, bool save = true,
                       bool feedback = true)
{
    TestFile t;
    t.questions = questions;
    t.marking = marking;
    t.savePerformance = save;
    t.immediateFeedback = feedback;
    t.font = editorDefaultFont();
    return t;
}

// n numbered questions of alternating kinds.
inline TestFile numberedTest(int n, const QString &prefix = QStringLiteral("Q"))
{
    QList<TestQuestion> qs;
    for (int k = 1; k <= n; ++k) {
        // Odd k gives a true/false question that is true when k % 4 == 1 (k=1 true, k=3 false, k=5
        // true). Even k gives a three-option choice whose first option is the one correct answer.
        if (k % 2)
            qs << trueFalse(QStringLiteral("%1%2").arg(prefix).arg(k), k % 4 == 1);
        else
            qs << choice(QStringLiteral("%1%2").arg(prefix).arg(k),
                         {QStringLiteral("a%1").arg(k), QStringLiteral("b"), QStringLiteral("c")}, 1);
    }
    return testOf(qs);
}

// A picture with a distinct colour, so that a copy can be told from another.
inline QImage picture(const QColor &colour, int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    // Blacks out the top-left quarter (20 by 15 on the default 40 by 30), so the image is never
    // one flat colour.
    p.fillRect(0, 0, w / 2, h / 2, Qt::black);
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A one-pixel GIF89a, assembled by hand (Qt reads GIF but does not write it).
inline QByteArray tinyGif()
{
    static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01,
                                          0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                          0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01,
                                          0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The unsigned bytes are reinterpreted as char for QByteArray, and sizeof gives their count.
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Succeeds only when the file opens and every byte is written; a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a file, split at CR LF.
inline QStringList crlfLines(const QByteArray &bytes)
{
    // Latin-1 maps each byte to one character, so no byte is lost or rejected.
    QString text = QString::fromLatin1(bytes);
    // Dropping one trailing CR LF keeps split from adding an empty last line; for example,
    // "a\r\nb\r\n" gives a and b.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace fixtures

Q_DECLARE_METATYPE(TestQuestion)
Q_DECLARE_METATYPE(TestFile)
Q_DECLARE_METATYPE(MarkingScheme)
Q_DECLARE_METATYPE(QuestionKind)
