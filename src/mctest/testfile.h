#pragma once

#include "questions/questionbank.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

enum class QuestionKind : qint16 { TrueFalse = 1, MultipleChoice = 2 };

// How a question with more than one correct answer is marked.
enum class MarkingScheme : qint16 { MarkEachCorrect = 1, MarkAllCorrect = 2 };

// The option's wording in the options window.
QString markingSchemeText(MarkingScheme scheme);

// A test holds at most this many questions.
inline constexpr int kTestCapacity = 100;
inline constexpr int kMaxOptions = 5;
inline constexpr int kMinOptions = 2;
// Larger files cannot be a test of at most 100 questions.
inline constexpr qint64 kMaxTestFileBytes = qint64(8) * 1024 * 1024;
// No picture a teacher puts in a test comes near this size.
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) * 1024 * 1024;

struct TestQuestion
{
    bool hasPicture = false;
    bool fitPicture = false; // stretched to the picture frame; else natural size
    QString text;
    QuestionKind kind = QuestionKind::MultipleChoice;
    bool answerIsTrue = true;                 // true/false questions only
    qint16 optionCount = 4;                   // multiple choice: 2 to 5
    std::array<QString, kMaxOptions> options; // the first correctCount are correct
    qint16 correctCount = 1;                  // 1 to optionCount
    bool tellCandidate = true;                // the candidate is told how many are correct

    bool isTrueFalse() const { return kind == QuestionKind::TrueFalse; }
    // The correct options, in stored order.
    QStringList correctOptions() const;

    friend bool operator==(const TestQuestion &, const TestQuestion &) = default;
};

struct TestFile
{
    bool savePerformance = false;
    bool immediateFeedback = false;
    MarkingScheme marking = MarkingScheme::MarkAllCorrect;
    QList<TestQuestion> questions; // question k is questions[k - 1]
    DisplayFont font;
    QString folder; // ends in the platform's separator
    QString name;   // TestName of the file

    int questionCount() const { return static_cast<int>(questions.size()); }
    // Question k (1-based), or null when there is no such question.
    const TestQuestion *question(int k) const;
    TestQuestion *question(int k);
};

// The font a test is shown in when the editor opens a file without a trailer.
DisplayFont editorDefaultFont();

// The empty question that the editor makes of a test of no questions.
TestQuestion emptyTestQuestion();

// The file name without its folder and without its last four characters
// (".pdt" or ".pdg").
QString TestName(const QString &path);
// The folder of a file, ending in the platform's separator.
QString TestFolder(const QString &path);
// The picture file of question k: folder, test name, "Picture ", k, ".bmp".
QString PicturePath(const QString &folder, const QString &name, int k);

// Whether two paths name the same file (without regard to case on Windows).
bool samePath(const QString &a, const QString &b);

// A game question file is read as a test when its name ends in ".pdg".
bool isGameFilePath(const QString &path);

namespace messages {
// Shown through QCoreApplication::translate("TestAttempt", ...).
inline const QString pictureNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Picture file not found"));
// The editor opened a test whose pictures of these questions (their numbers)
// could not be read.
QString picturesUnread(const QStringList &questions);
} // namespace messages

// Who reads a test file: they differ in the font of a file without a trailer,
// in what a test of no questions becomes, and in the sound before a failure.
enum class TestReader { Editor, Runner };

struct TestReadResult
{
    bool ok = false;
    // What was read: on a failure, every complete question before the fault
    // (never more than the file announced, nor more than the capacity).
    TestFile test;
    // Shown to the user when not empty, after the sound (empty sound: a beep).
    QString message;
    QString sound;
};

// Reads a test file. fontInUse is the runner's current display font, kept
// when the file has no font trailer; the editor starts from its own default.
TestReadResult ReadTestFile(const QString &path, TestReader reader, const DisplayFont &fontInUse = {});
TestReadResult ReadTestBytes(const QByteArray &bytes, TestReader reader, const DisplayFont &fontInUse = {});

// Reads a game question file as a test of four-option questions, one correct.
TestReadResult ReadGameFileAsTest(const QString &path, const DisplayFont &fontInUse = {});
TestReadResult ReadGameBytesAsTest(const QByteArray &bytes, const DisplayFont &fontInUse = {});

// The bytes of a test file; empty when the test cannot be stored faithfully
// (a text with a line break or a character outside Windows-1252, an option
// or correct count out of range, more questions than the capacity).
std::optional<QByteArray> FormatTestFile(const TestFile &test);

struct TestWriteResult
{
    WriteStatus status = WriteStatus::CannotWrite;
    QString message; // "  Can't write to drive !  " when the file was not written
};

// Writes the whole test anew at path. The pictures are not touched.
TestWriteResult WriteTestFile(const TestFile &test, const QString &path);

// The questions that Insert File takes from another test file: its first
// `room` records (fewer when it has fewer) and, for each that shows a
// picture, the bytes of that picture file. The records past the room are
// read too, to count what is left out. ok is false when a record or a
// picture cannot be read.
struct AppendRead
{
    bool ok = false;
    QList<TestQuestion> questions;
    QList<QByteArray> pictures; // one per question; empty for none
    int fileCount = 0;          // the questions the file holds, read or not
};
AppendRead ReadQuestionsForAppend(const QString &path, int room);
