/*
 * Reads and writes the test file: a header (question count, save performance, immediate feedback,
 * marking), one record per question, then an optional font trailer, as CRLF lines encoded in
 * CP1252. Reading decodes the bytes and pulls items in file order from an ItemReader; any missing
 * or out-of-range item makes the whole read invalid. Writing builds the same items in the same
 * order with FormatTestFile, which refuses any test it could not read back, and only then writes
 * the file. Game files can also be read as tests. Questions and their numbered picture files can
 * be read from another test to append them.
 */
#include "mctest/testfile.h"

#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/stagedsave.h"
#include "questions/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <limits>

namespace {

// The sound is only given when the editor reads; the runner gets none.
const QString kMistakeSound = QStringLiteral("Mistake.wav");

// Any nonzero number counts as true. flagLine writes true as -1, so both -1 and 1 read back true.
bool isFlag(qint16 value)
{
    return value != 0;
}

// The header: question count, save performance, immediate feedback, marking.
// The count may not exceed maxCount.
std::optional<int> readHeader(ItemReader &in, TestFile &test, int maxCount)
{
    // The four header items must come in this order. A count outside 0..maxCount fails the header.
    const auto n = in.readNumber();
    if (!n || *n < 0 || *n > maxCount)
        return std::nullopt;
    const auto save = in.readNumber();
    if (!save)
        return std::nullopt;
    test.savePerformance = isFlag(*save);
    const auto feedback = in.readNumber();
    if (!feedback)
        return std::nullopt;
    test.immediateFeedback = isFlag(*feedback);
    const auto marking = in.readNumber();
    if (!marking)
        return std::nullopt;
    // Only 1 means one mark for each correct answer; any other number, 0 and 2 included, means all
    // correct answers are needed.
    test.marking = *marking == 1 ? MarkingScheme::MarkEachCorrect : MarkingScheme::MarkAllCorrect;
    return *n;
}

// One question record; empty when the record is incomplete or out of range.
std::optional<TestQuestion> readQuestion(ItemReader &in)
{
    TestQuestion q;
    const auto hasPicture = in.readNumber();
    if (!hasPicture)
        return std::nullopt;
    q.hasPicture = isFlag(*hasPicture);
    // The fit flag is present only when the picture flag is nonzero, which is the same rule
    // FormatTestFile follows.
    if (q.hasPicture) {
        const auto fit = in.readNumber();
        if (!fit)
            return std::nullopt;
        q.fitPicture = isFlag(*fit);
    }
    const auto text = in.readText();
    if (!text)
        return std::nullopt;
    q.text = UnescapeQuotes(*text);
    const auto kind = in.readNumber();
    if (!kind)
        return std::nullopt;
    // 1 means true/false; every other number reads as multiple choice. A true/false record ends
    // with its answer, so no option count, options or tell flag follow it.
    q.kind = *kind == 1 ? QuestionKind::TrueFalse : QuestionKind::MultipleChoice;
    if (q.isTrueFalse()) {
        const auto answer = in.readNumber();
        if (!answer)
            return std::nullopt;
        q.answerIsTrue = isFlag(*answer);
        return q;
    }
    const auto n = in.readNumber();
    if (!n || *n < kMinOptions || *n > kMaxOptions)
        return std::nullopt;
    q.optionCount = *n;
    for (int i = 0; i < *n; ++i) {
        const auto option = in.readText();
        if (!option)
            return std::nullopt;
        q.options[static_cast<size_t>(i)] = UnescapeQuotes(*option);
    }
    const auto c = in.readNumber();
    // The correct count must lie within 1..n. With n = 4, for example, a count of 0 or 5 rejects
    // the record and with it the whole file.
    if (!c || *c < 1 || *c > *n)
        return std::nullopt;
    q.correctCount = *c;
    const auto tell = in.readNumber();
    if (!tell)
        return std::nullopt;
    q.tellCandidate = isFlag(*tell);
    return q;
}

// The font trailer: each item that cannot be read keeps the value it had.
void readFontTrailer(ItemReader &in, DisplayFont &font)
{
    // The trailer may be missing altogether; a read then keeps the font it started with. A blank
    // name, and a size outside 1..500, are also ignored.
    if (const auto name = in.readText(); name && !name->trimmed().isEmpty())
        font.name = *name;
    if (const auto bold = in.readNumber())
        font.bold = isFlag(*bold);
    if (const auto italic = in.readNumber())
        font.italic = isFlag(*italic);
    if (const auto size = in.readNumber(); size && *size > 0 && *size <= 500)
        font.size = *size;
}

// Only ok, message and sound are set. Whatever was already filled in, such as the font and any
// questions appended before the failure, stays in the result.
TestReadResult invalidRead(TestReadResult result, TestReader reader)
{
    result.ok = false;
    result.message = messages::invalidFile;
    result.sound = reader == TestReader::Editor ? kMistakeSound : QString();
    return result;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

QString quoted(const QString &text)
{
    return u'"' + EscapeQuotes(text) + u'"';
}

QString flagLine(bool flag)
{
    return formatNumber(flag ? -1 : 0);
}

// The font name stands bare on its line. A name that would not read back
// whole that way (a comma, blanks at either end, a leading quote) is quoted;
// one that cannot be quoted either is refused.
std::optional<QString> fontNameItem(const QString &name)
{
    if (hasLineBreak(name))
        return std::nullopt;
    // "Arial, Bold" has a comma, so it is written as "\"Arial, Bold\"", and " Arial" is quoted for
    // its leading blank. A name that needs quoting but already holds a quote is refused, and then
    // FormatTestFile fails.
    const bool bareReadsBack = !name.contains(u',') && !name.startsWith(u'"') && name.trimmed() == name &&
                               !name.startsWith(u'\t') && !name.endsWith(u'\t');
    if (bareReadsBack)
        return name;
    if (name.contains(u'"'))
        return std::nullopt;
    return u'"' + name + u'"';
}

bool endsInSeparator(const QString &folder)
{
    // Either '/' or the native separator counts, so a path is not given a second separator.
    return folder.endsWith(u'/') || folder.endsWith(QDir::separator());
}

} // namespace

// Both paths are made absolute and cleaned before they are compared. Case matters everywhere
// except on Windows.
bool samePath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), cs) == 0;
}

QString messages::picturesUnread(const QStringList &questions)
{
    // A single question uses the singular text. Otherwise the numbers are joined, for example "2,
    // 5".
    if (questions.size() == 1)
        return QCoreApplication::translate(
                   "TestFile", " The picture of question %1 could not be read. Its file is kept as it is. ")
            .arg(questions.first());
    return QCoreApplication::translate(
               "TestFile", " The pictures of questions %1 could not be read. Their files are kept as they "
                           "are. ")
        .arg(questions.join(QStringLiteral(", ")));
}

QString markingSchemeText(MarkingScheme scheme)
{
    return scheme == MarkingScheme::MarkEachCorrect
               ? QCoreApplication::translate("TestFile", "give one mark for each correct answer.")
               : QCoreApplication::translate("TestFile",
                                             "give one mark only if all correct answers are selected.");
}

QStringList TestQuestion::correctOptions() const
{
    QStringList out;
    // Bounding the count keeps a corrupt value from indexing past the array. The correct options
    // are the first c entries of options.
    const int c = qBound(0, static_cast<int>(correctCount), kMaxOptions);
    for (int i = 0; i < c; ++i)
        out << options[static_cast<size_t>(i)];
    return out;
}

const TestQuestion *TestFile::question(int k) const
{
    // k counts from 1. A value of 0, or one past the end, gives nullptr.
    return k >= 1 && k <= questions.size() ? &questions[k - 1] : nullptr;
}

TestQuestion *TestFile::question(int k)
{
    return k >= 1 && k <= questions.size() ? &questions[k - 1] : nullptr;
}

DisplayFont editorDefaultFont()
{
    DisplayFont font;
    font.name = QStringLiteral("Comic Sans MS");
    font.size = 16;
    return font;
}

// The question the editor shows when a test has none: multiple choice with four options, one of
// them correct.
TestQuestion emptyTestQuestion()
{
    TestQuestion q;
    q.kind = QuestionKind::MultipleChoice;
    q.optionCount = 4;
    q.correctCount = 1;
    q.tellCandidate = true;
    return q;
}

QString TestName(const QString &path)
{
    // Only a test or question file ending is taken off: a file named
    // "algebra" is the test "algebra", not "alg".
    QString file = QFileInfo(path).fileName();
    // The four characters are removed whatever their case, so "Algebra.PDT" gives "Algebra".
    if (file.endsWith(QStringLiteral(".pdt"), Qt::CaseInsensitive) ||
        file.endsWith(QStringLiteral(".pdg"), Qt::CaseInsensitive))
        return file.left(file.size() - 4);
    return file;
}

QString TestFolder(const QString &path)
{
    // The folder always ends in a separator, so a file name can be appended to it directly.
    QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (!endsInSeparator(folder))
        folder += QDir::separator();
    return folder;
}

// On a system whose separator is '/', folder "/tests", name "algebra" and k = 3 give
// "/tests/algebraPicture 3.bmp". An empty folder gives a relative name.
QString PicturePath(const QString &folder, const QString &name, int k)
{
    QString base = folder;
    if (!base.isEmpty() && !endsInSeparator(base))
        base += QDir::separator();
    return base + name + QStringLiteral("Picture ") + QString::number(k) + QStringLiteral(".bmp");
}

bool isGameFilePath(const QString &path)
{
    return path.endsWith(QStringLiteral(".pdg"), Qt::CaseInsensitive);
}

TestReadResult ReadTestFile(const QString &path, TestReader reader, const DisplayFont &fontInUse)
{
    // A save of this test that a crash cut short is finished or undone
    // first, so that the test is read with its own pictures.
    finishInterruptedSave(path);
    const auto bytes = readWholeFile(path, kMaxTestFileBytes);
    TestReadResult result;
    // invalidRead does not set the font, so it is set here first. Folder and name are filled in
    // below even on failure.
    if (!bytes) {
        result.test.font = reader == TestReader::Editor ? editorDefaultFont() : fontInUse;
        result = invalidRead(std::move(result), reader);
    } else {
        result = ReadTestBytes(*bytes, reader, fontInUse);
    }
    result.test.folder = TestFolder(path);
    result.test.name = TestName(path);
    return result;
}

TestReadResult ReadTestBytes(const QByteArray &bytes, TestReader reader, const DisplayFont &fontInUse)
{
    TestReadResult result;
    result.test.font = reader == TestReader::Editor ? editorDefaultFont() : fontInUse;
    // The size is checked again because the bytes may come from somewhere other than ReadTestFile.
    if (bytes.size() > kMaxTestFileBytes)
        return invalidRead(std::move(result), reader);
    ItemReader in(textcodec::decodeFile(bytes));
    const auto n = readHeader(in, result.test, kTestCapacity);
    if (!n)
        return invalidRead(std::move(result), reader);
    // For the runner an empty test stays empty and its trailer is read. The editor returns before
    // the trailer, so it keeps its default font.
    if (*n == 0 && reader == TestReader::Editor) {
        // The editor always has a question to show.
        result.test.questions = {emptyTestQuestion()};
        result.ok = true;
        return result;
    }
    result.test.questions.reserve(*n);
    for (int k = 1; k <= *n; ++k) {
        const auto q = readQuestion(in);
        if (!q)
            return invalidRead(std::move(result), reader);
        result.test.questions.append(*q);
    }
    readFontTrailer(in, result.test.font);
    result.ok = true;
    return result;
}

TestReadResult ReadGameFileAsTest(const QString &path, const DisplayFont &fontInUse)
{
    const auto bytes = readWholeFile(path, kMaxQuestionFileBytes);
    TestReadResult result;
    if (!bytes) {
        result.test.font = fontInUse;
        result = invalidRead(std::move(result), TestReader::Runner);
    } else {
        result = ReadGameBytesAsTest(*bytes, fontInUse);
    }
    result.test.folder = TestFolder(path);
    result.test.name = TestName(path);
    return result;
}

// A game record holds the question text, four answers and a category number. Every question
// becomes multiple choice with four options, and since correctCount is 1 the first answer is the
// correct one. The test options are fixed here: no saved performance, immediate feedback, one mark
// for each correct answer.
TestReadResult ReadGameBytesAsTest(const QByteArray &bytes, const DisplayFont &fontInUse)
{
    TestReadResult result;
    result.test.font = fontInUse;
    result.test.savePerformance = false;
    result.test.immediateFeedback = true;
    result.test.marking = MarkingScheme::MarkEachCorrect;
    if (bytes.size() > kMaxQuestionFileBytes)
        return invalidRead(std::move(result), TestReader::Runner);
    ItemReader in(textcodec::decodeFile(bytes));
    const auto n = in.readNumber();
    if (!n || *n < 0 || *n > kTestCapacity)
        return invalidRead(std::move(result), TestReader::Runner);
    result.test.questions.reserve(*n);
    for (int k = 1; k <= *n; ++k) {
        TestQuestion q;
        q.kind = QuestionKind::MultipleChoice;
        q.optionCount = 4;
        q.correctCount = 1;
        q.tellCandidate = true;
        const auto text = in.readText();
        if (!text)
            return invalidRead(std::move(result), TestReader::Runner);
        q.text = UnescapeQuotes(*text);
        for (int i = 0; i < 4; ++i) {
            const auto answer = in.readText();
            if (!answer)
                return invalidRead(std::move(result), TestReader::Runner);
            q.options[static_cast<size_t>(i)] = UnescapeQuotes(*answer);
        }
        // The category is not used by a test, but a number must stand there.
        if (!in.readNumber())
            return invalidRead(std::move(result), TestReader::Runner);
        result.test.questions.append(q);
    }
    readFontTrailer(in, result.test.font);
    result.ok = true;
    return result;
}

std::optional<QByteArray> FormatTestFile(const TestFile &test)
{
    // Every refusal returns nullopt: too many questions, line breaks, counts out of range, or an
    // unwritable font name.
    if (test.questions.size() > kTestCapacity)
        return std::nullopt;
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    // The items follow exactly the order that readHeader, readQuestion and readFontTrailer expect.
    out += formatNumber(static_cast<int>(test.questions.size())) + crlf;
    out += flagLine(test.savePerformance) + crlf;
    out += flagLine(test.immediateFeedback) + crlf;
    out += formatNumber(static_cast<int>(test.marking)) + crlf;
    for (const TestQuestion &q : test.questions) {
        if (hasLineBreak(q.text))
            return std::nullopt;
        out += flagLine(q.hasPicture) + crlf;
        if (q.hasPicture)
            out += flagLine(q.fitPicture) + crlf;
        out += quoted(q.text) + crlf;
        out += formatNumber(static_cast<int>(q.kind)) + crlf;
        if (q.isTrueFalse()) {
            out += flagLine(q.answerIsTrue) + crlf;
            continue;
        }
        // A record that readQuestion would reject is refused here instead of being written.
        if (q.optionCount < kMinOptions || q.optionCount > kMaxOptions || q.correctCount < 1 ||
            q.correctCount > q.optionCount)
            return std::nullopt;
        out += formatNumber(q.optionCount) + crlf;
        for (int i = 0; i < q.optionCount; ++i) {
            const QString &option = q.options[static_cast<size_t>(i)];
            if (hasLineBreak(option))
                return std::nullopt;
            out += quoted(option) + crlf;
        }
        out += formatNumber(q.correctCount) + crlf;
        out += flagLine(q.tellCandidate) + crlf;
    }
    const auto fontName = fontNameItem(test.font.name);
    if (!fontName)
        return std::nullopt;
    out += *fontName + crlf;
    out += flagLine(test.font.bold) + crlf;
    out += flagLine(test.font.italic) + crlf;
    out += formatNumber(test.font.size) + crlf;
    return textcodec::toCp1252(out);
}

TestWriteResult WriteTestFile(const TestFile &test, const QString &path)
{
    TestWriteResult result;
    const auto bytes = FormatTestFile(test);
    if (!bytes) {
        // Every refusal from FormatTestFile is reported as an unwritable character, even when the
        // cause is a count.
        result.status = WriteStatus::UnwritableCharacter;
        result.message = messages::cannotWrite;
        return result;
    }
    if (!writeWholeFile(path, *bytes)) {
        result.status = WriteStatus::CannotWrite;
        result.message = messages::cannotWrite;
        return result;
    }
    result.status = WriteStatus::Ok;
    return result;
}

AppendRead ReadQuestionsForAppend(const QString &path, int room)
{
    AppendRead result;
    finishInterruptedSave(path);
    const auto bytes = readWholeFile(path, kMaxTestFileBytes);
    if (!bytes)
        return result;
    ItemReader in(textcodec::decodeFile(*bytes));
    TestFile other; // its options are read and ignored
    // The count is limited only by qint16, not by kTestCapacity, so a test larger than this one
    // can still supply questions.
    const auto count = readHeader(in, other, std::numeric_limits<qint16>::max());
    if (!count)
        return result;
    // With 30 questions in the file and room for 10, a is 10. The other 20 are still parsed, so a
    // bad record anywhere rejects the file. fileCount keeps 30 so the caller can tell how many
    // were left out. A negative room counts as 0.
    const int a = qMin(*count, qMax(0, room));
    for (int k = 1; k <= a; ++k) {
        const auto q = readQuestion(in);
        if (!q)
            return AppendRead{};
        result.questions.append(*q);
    }
    for (int k = a + 1; k <= *count; ++k)
        if (!readQuestion(in))
            return AppendRead{};
    result.fileCount = *count;
    const QString otherFolder = TestFolder(path);
    const QString otherName = TestName(path);
    // Each kept question that has a picture needs a readable picture file that decodes as an
    // image, or the whole result is empty. A question without a picture gets an empty entry, so
    // pictures stays index-aligned with questions.
    for (int k = 1; k <= a; ++k) {
        QByteArray picture;
        if (result.questions[k - 1].hasPicture) {
            const auto raw = readWholeFile(PicturePath(otherFolder, otherName, k), kMaxPictureFileBytes);
            if (!raw || QImage::fromData(*raw).isNull())
                return AppendRead{};
            picture = *raw;
        }
        result.pictures.append(picture);
    }
    result.ok = true;
    return result;
}
