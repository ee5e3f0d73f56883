#pragma once

#include "questions/questionbank.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Questions brought in from other programs: a learning platform's question
// bank (GIFT or Moodle XML), Aiken text files and spreadsheets (CSV). Each
// reader turns a file into a list of neutral questions, which the games
// editor and the test editor then fit to their own kind of question, and a
// list of what was left out, each with where it stands in the file and why.

enum class ImportFormat { Gift, Aiken, MoodleXml, Csv };

QString importFormatName(ImportFormat format);

enum class ImportedKind {
    SingleAnswer,   // one answer is chosen (usually one is correct)
    SeveralAnswers, // any number of answers may be chosen
    TrueFalse,
};

struct ImportedOption
{
    QString text;
    // The share of the mark the option carries, in percent: above 0 for a
    // correct option, 0 or below for a wrong one.
    double weight = 0;

    bool correct() const { return weight > 0; }
    friend bool operator==(const ImportedOption &, const ImportedOption &) = default;
};

struct ImportedQuestion
{
    ImportedKind kind = ImportedKind::SingleAnswer;
    QString text;
    QList<ImportedOption> options; // in file order; none for true/false
    bool answerIsTrue = true;      // true/false only
    // The candidate is told how many answers are correct (a several-answer
    // question of this program that says so; a platform does not).
    bool tellHowMany = false;
    QString category;              // the file's category path, as written
    std::optional<Category> level; // a level the file gives, by name or number
    int line = 0;                  // where the question begins in the file

    int correctCount() const;
    friend bool operator==(const ImportedQuestion &, const ImportedQuestion &) = default;
};

// A question of the file that was not taken in.
struct LeftOut
{
    int line = 0;
    QString reason; // "a matching question; Pondera asks multiple-choice and true/false questions only"

    // "line 14: a matching question; ..."
    QString text() const;
    friend bool operator==(const LeftOut &, const LeftOut &) = default;
};

struct ImportRead
{
    // False when the file cannot be read or is not of its format at all; the
    // message then says why.
    bool ok = false;
    QString message;
    ImportFormat format = ImportFormat::Gift;
    QList<ImportedQuestion> questions;
    QList<LeftOut> leftOut;
    // What was dropped from questions that were taken in, said once each
    // ("Feedback in the file was not taken in.").
    QStringList notes;
};

// Larger files are refused without being read.
inline constexpr qint64 kMaxImportFileBytes = qint64(16) * 1024 * 1024;
// The longest text an editor's box holds.
inline constexpr int kMaxImportedTextLength = 32767;

// The texts of the import's reports, in the language of the interface.
class ImportText
{
    Q_DECLARE_TR_FUNCTIONS(ImportText)
};

// The format of a file by its name: .gift, .xml, .csv and .tsv by the name
// alone; .txt by its content (Aiken or GIFT). Empty when it is none of these.
std::optional<ImportFormat> DetectImportFormat(const QString &path, const QByteArray &bytes);

// Reads a file of questions in the format its name and content say.
ImportRead ReadImportFile(const QString &path);

// The readers, on the bytes of a whole file.
ImportRead ReadGift(const QByteArray &bytes);
ImportRead ReadAiken(const QByteArray &bytes);
ImportRead ReadMoodleXml(const QByteArray &bytes);
// delimiter: ',', ';' or '\t', or 0 to find it from the first row.
ImportRead ReadCsv(const QByteArray &bytes, char delimiter = 0);

// The text of an exchange file: UTF-16 when it begins with UTF-16's
// byte-order mark, or has none but the NULs of UTF-16 in every second byte;
// else UTF-8 (with or without the mark) when it is valid UTF-8; else
// Windows-1252.
QString DecodeExchangeText(const QByteArray &bytes);
// False when a decoded file holds what no text holds: a NUL or another
// control character than a tab, a line end or a form feed (a picture or a
// document renamed, or text in an encoding that was not found).
bool HoldsOnlyText(QStringView text);

// HTML source as plain text: tags dropped (never followed: no picture or
// file is loaded), character references replaced, runs of white space one
// blank, a line break where a tag breaks the text between words (a
// paragraph, a line break, a list item, a heading), no blank at either end.
// *hadPicture is set when a picture or an embedded object was dropped.
QString HtmlToPlainText(QStringView html, bool *hadPicture = nullptr);
// Plain text as HTML source that HtmlToPlainText gives back unchanged.
QString PlainTextToHtml(const QString &text);

// Text that an editor's box and a Pondera file keep as it is.
struct StorableText
{
    bool ok = true;
    QString text;
    // When not ok, what is wrong with it: "holds the character "ł", which a
    // Pondera file cannot store", "holds a line break, ...", "is 40000
    // characters long, ...".
    QString problem;
    // With replacing: each character replaced, as "ł" by "l".
    QStringList replacements;
};

// Checks a text against what a Pondera file and the editors can keep: every
// character in Windows-1252 (the character 165 stands for a double quote in
// the files, so it cannot stand for itself), one line, at most the length of
// an editor's box. With replace, a character that cannot be kept becomes the
// closest letter that can ("ł" becomes "l", a line break a blank) and the
// replacement is listed; a character with no such letter is still a problem.
// A character is named with its code point and Unicode name, since the font
// may show it as an empty box.
StorableText MakeStorable(const QString &text, bool replace);

// A character as a teacher can look it up: "U+1F600 GRINNING FACE", or the
// code point alone where the name is not known.
QString CharacterName(char32_t c);

// The lines of a text joined onto one line: each line break between two
// lines, with the blanks around it, becomes one blank, and one before or
// after the whole text is dropped. *joined is set when two lines were
// joined.
QString JoinLines(const QString &text, bool *joined);

// The closest letters Windows-1252 holds for a character that it does not
// ("ł" gives "l", "ŵ" gives "w"); empty when there are none.
QString ClosestLetters(QChar c);

// The level a category names in its last part ("$course$/Maths/Easy" gives
// Easy); empty when the last part is not Easy, Medium or Difficult.
std::optional<Category> LevelFromCategory(QStringView path);
// A level column's value: Easy, Medium, Difficult, 1, 2 or 3.
std::optional<Category> LevelFromColumn(QStringView value);

// What the editors and the command line report of an import.
struct ImportReport
{
    int imported = 0;
    QList<LeftOut> leftOut;
    QStringList notes;        // said once each
    QStringList replacements; // what was changed in a question taken in: "line 14: "ł" became "l""
    QStringList afterwards;   // said after the counts: what the result lacks

    // One line a question left out, then the notes and changes.
    QStringList details() const;
    // The details, then "N imported, M left out", then what the result lacks.
    QStringList lines() const;
    QString summary() const;
};

// Said when a file was read and holds no question at all.
QString holdsNoQuestions();

// The file's own left-out questions and notes, to which the fitting adds.
ImportReport StartReport(const ImportRead &read);
// Puts what was left out and what was replaced in the order of the file.
void SortByLine(ImportReport &report);

// One question of the file as one side of the program makes it: why it does
// not fit that side (its kind, its count of answers), or the texts of the
// question made, the question's first, then its answers.
struct FitStep
{
    QString misfit;
    QList<QString *> texts;
};

// The one fitting of imported questions, which the games and the tests
// share. For each question of the file, shape makes the side's question (or
// says why it does not fit); then every text is joined onto one line (said
// in the report), a question with no text, with an empty answer (an answer
// of blanks is kept, as the editors keep it) or with an answer given twice is
// left out, every text is made storable (replace as for
// MakeStorable), and keep takes the question while there is room for it, up to room; then fullReason is why
// the rest are left out.
ImportReport FitImported(const ImportRead &read, bool replace, int room, const QString &fullReason,
                         const std::function<FitStep(const ImportedQuestion &)> &shape,
                         const std::function<void()> &keep);
