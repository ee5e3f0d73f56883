#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

enum class Category : qint16 { Easy = 1, Medium = 2, Difficult = 3 };

QString categoryName(Category category);

// The font in which the games show questions and answers.
struct DisplayFont
{
    QString name = QStringLiteral("Verdana");
    bool bold = false;
    bool italic = false;
    qint16 size = 18;

    friend bool operator==(const DisplayFont &, const DisplayFont &) = default;
};

// One question as read for play: answers[0] is the correct answer.
struct GameQuestion
{
    QString text;
    std::array<QString, 4> answers;
    Category category = Category::Easy;

    friend bool operator==(const GameQuestion &, const GameQuestion &) = default;
};

// The shared record of the open game question file. It keeps no texts: a game
// reads the record it needs from the file each time it asks a question.
struct QuestionBank
{
    QString path;
    qint16 questionCount = 0; // 0: no file open
    std::array<qint16, 3> categoryCounts{0, 0, 0};
    DisplayFont font;

    bool isOpen() const { return questionCount > 0; }
    qint16 count(Category c) const { return categoryCounts[static_cast<int>(c) - 1]; }
    qint16 easyCount() const { return categoryCounts[0]; }
};

inline constexpr int kMaxQuestions = 500;
// A quiz opens with a question of each level, and makes a full game with
// this many of each; with fewer the games warn.
inline constexpr int kFullLevelQuestions = 5;
// Larger files cannot be a question file of at most 500 questions.
inline constexpr qint64 kMaxQuestionFileBytes = qint64(16) * 1024 * 1024;

namespace messages {
// The program's fixed messages are kept in English, as the command line's
// reports give them; a message box shows them in the user's language
// (shownMessage).
inline const QString invalidFile =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "     Invalid file !       "));
inline const QString insufficientQuestions =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "     Insufficient questions !       "));
inline const QString notEnoughQuestions = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", " There are not enough questions \n to make a meaningful game."));
inline const QString cannotWrite =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "  Can't write to drive !  "));
// A text of question k, or the font name, holds a character that a question
// file cannot give back.
QString cannotStoreCharacter(int k, const QString &character);
QString cannotStoreFontName(const QString &name);
} // namespace messages

// A message as it is shown to the user: one of the program's fixed messages
// in the language of the interface, any other text as it is.
QString shownMessage(const QString &text);

enum class OpenStatus { Ok, Warning, Invalid };

struct OpenResult
{
    OpenStatus status = OpenStatus::Invalid;
    QString message; // empty for a silent success
};

// Opens the game question file at path into the bank: counts each category and
// takes the display font. On failure the Easy count is 0 and no file is open.
// The caller shows result.message (with a beep) when it is not empty and
// clears the used marks.
OpenResult OpenQuestionBank(QuestionBank &bank, const QString &path);

// The same, on the bytes of a file already read (the path is left as it is).
OpenResult OpenQuestionBankBytes(QuestionBank &bank, const QByteArray &bytes);

// Reads record k (1-based) of the bank's file, with the quotes unescaped.
// Line 1 is read again into the bank's question count. Empty when the file
// cannot be read up to that record.
std::optional<GameQuestion> ReadQuestionRecord(QuestionBank &bank, int k);
std::optional<GameQuestion> ReadQuestionRecordBytes(QuestionBank &bank, const QByteArray &bytes, int k);

enum class WriteStatus { Ok, CannotWrite, UnwritableCharacter };

// Writes a whole game question file anew: Easy, then Medium, then Difficult
// questions (each keeping the order of the list), then the font trailer.
// The old file stays whole when the write fails.
WriteStatus WriteQuestionFile(const QString &path, const QList<GameQuestion> &questions,
                              const DisplayFont &font);

// The bytes that WriteQuestionFile puts on disk; empty when a text holds a
// character that Windows-1252 cannot store.
std::optional<QByteArray> FormatQuestionFile(const QList<GameQuestion> &questions, const DisplayFont &font);

// How the editors' reader found a file.
enum class ListReadStatus {
    Ok,
    CannotRead,  // no such file, or not a file this program could have written
    BadCount,    // the count line is not a number, or below 0
    NoQuestions, // the count line is 0
    TooMany,     // more questions than the reader has room for
    BreaksOff,   // the file ends inside a record
    Garbled,     // a category outside 1 to 3, or a text where a number stands
};

// A whole game question file as the games editor holds it: every record in
// file order, texts unescaped, and the font trailer.
struct QuestionListRead
{
    ListReadStatus status = ListReadStatus::CannotRead;
    QList<GameQuestion> questions; // empty unless the read succeeded
    DisplayFont font;
};

// The font the games editor shows a file in when the file has no trailer.
DisplayFont editorFileFont();

// Reads a game question file for the games editor: at most `room` records
// (the list's free slots), each item of the trailer that is missing keeping
// its value in `defaults`. Nothing of a file that fails is returned.
QuestionListRead ReadQuestionList(const QString &path, int room, const DisplayFont &defaults);
QuestionListRead ReadQuestionListBytes(const QByteArray &bytes, int room, const DisplayFont &defaults);

// The first character of a text that a question file cannot give back as it
// was: one outside Windows-1252, a line break, or the character 165 (which
// stands for a double quote in the file). Empty when there is none.
QString FirstUnstorable(const QString &text);
// How many characters of the text a question file cannot give back.
int CountUnstorable(const QString &text);
// True when a font name reads back whole from a file's trailer.
bool FontNameFitsFile(const QString &name);

QString EscapeQuotes(const QString &text);
QString UnescapeQuotes(const QString &text);
QString CaptionForm(const QString &text);
