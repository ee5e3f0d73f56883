/*
 * Reads and writes the game question file. The file holds a count line, then five quoted texts and
 * a category number for each question, then a font trailer of name, bold, italic and size.
 * OpenQuestionBankBytes only counts the categories and takes the font into the shared
 * QuestionBank. ReadQuestionRecordBytes parses the file again from the start each time a record is
 * needed. ReadQuestionListBytes reads every record for the editors and reports finer failure
 * statuses. FormatQuestionFile writes questions grouped by category, with double quotes swapped
 * for kEscapedQuote and the result encoded as Windows-1252.
 */
#include "questions/questionbank.h"

#include "questions/fileread.h"
#include "questions/itemreader.h"
#include "questions/textcodec.h"

#include <QCoreApplication>

namespace {

// A double quote inside a text is stored as this character. EscapeQuotes and UnescapeQuotes swap
// the two, so a literal one in a text would come back as a quote.
constexpr char16_t kEscapedQuote = 165;

// The first line must be a number from 0 to kMaxQuestions; a count of 501 or -1 gives nullopt.
std::optional<qint16> readCount(ItemReader &reader)
{
    const auto n = reader.readNumber();
    if (!n || *n < 0 || *n > kMaxQuestions)
        return std::nullopt;
    return n;
}

// Reads one record: five texts and a category of 1 to 3.
std::optional<GameQuestion> readRecord(ItemReader &reader)
{
    GameQuestion q;
    const auto text = reader.readText();
    if (!text)
        return std::nullopt;
    q.text = UnescapeQuotes(*text);
    for (auto &answer : q.answers) {
        const auto a = reader.readText();
        if (!a)
            return std::nullopt;
        answer = UnescapeQuotes(*a);
    }
    // Only 1 to 3 pass, which keeps the Category cast valid and the later counts index within 0 to
    // 2.
    const auto c = reader.readNumber();
    if (!c || *c < 1 || *c > 3)
        return std::nullopt;
    q.category = static_cast<Category>(*c);
    return q;
}

// Zeroing questionCount makes isOpen() false; the path is left as it is.
OpenResult invalid(QuestionBank &bank)
{
    bank.categoryCounts = {0, 0, 0};
    bank.questionCount = 0;
    bank.font = DisplayFont{};
    return {OpenStatus::Invalid, messages::invalidFile};
}

} // namespace

QString messages::cannotStoreCharacter(int k, const QString &character)
{
    return QCoreApplication::translate(
               "Messages", " Question %1 holds \"%2\", a character that a Pondera file cannot keep. ")
        .arg(k)
        .arg(character);
}

QString messages::cannotStoreFontName(const QString &name)
{
    return QCoreApplication::translate("Messages", " The font name \"%1\" cannot be kept in a Pondera file. ")
        .arg(name);
}

QString shownMessage(const QString &text)
{
    // A text that is no message of the program has no translation, and
    // comes back as it is.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("Messages", source.constData());
}

QString categoryName(Category category)
{
    switch (category) {
    case Category::Easy:
        return QStringLiteral("Easy");
    case Category::Medium:
        return QStringLiteral("Medium");
    case Category::Difficult:
        return QStringLiteral("Difficult");
    }
    return {};
}

OpenResult OpenQuestionBank(QuestionBank &bank, const QString &path)
{
    // The path is kept even when the read fails.
    bank.path = path;
    const auto bytes = readWholeFile(path, kMaxQuestionFileBytes);
    if (!bytes)
        return invalid(bank);
    return OpenQuestionBankBytes(bank, *bytes);
}

OpenResult OpenQuestionBankBytes(QuestionBank &bank, const QByteArray &bytes)
{
    bank.categoryCounts = {0, 0, 0};
    bank.font = DisplayFont{};
    if (bytes.size() > kMaxQuestionFileBytes)
        return invalid(bank);
    ItemReader reader(textcodec::decodeFile(bytes));
    const auto n = readCount(reader);
    if (!n)
        return invalid(bank);

    // Counts are gathered locally and stored into the bank only after every record parses, so a
    // failure partway leaves no partial counts behind.
    std::array<qint16, 3> counts{0, 0, 0};
    for (int k = 0; k < *n; ++k) {
        const auto q = readRecord(reader);
        if (!q)
            return invalid(bank);
        ++counts[static_cast<int>(q->category) - 1];
    }

    // The font trailer: each item that cannot be read keeps its default.
    DisplayFont font;
    if (const auto name = reader.readText(); name && !name->trimmed().isEmpty())
        font.name = *name;
    if (const auto bold = reader.readNumber())
        font.bold = *bold != 0;
    if (const auto italic = reader.readNumber())
        font.italic = *italic != 0;
    // A size outside 1 to 500, a blank name or a missing item keeps the DisplayFont default, so a
    // file with no trailer opens in Verdana 18.
    if (const auto size = reader.readNumber(); size && *size > 0 && *size <= 500)
        font.size = *size;

    bank.categoryCounts = counts;
    bank.font = font;
    bank.questionCount = *n;

    // With counts {5,7,5} the result is Ok, with {3,7,5} Warning, and with {0,7,5} Invalid.
    const bool allFull = counts[0] >= kFullLevelQuestions && counts[1] >= kFullLevelQuestions &&
                         counts[2] >= kFullLevelQuestions;
    const bool anyEmpty = counts[0] == 0 || counts[1] == 0 || counts[2] == 0;
    if (allFull)
        return {OpenStatus::Ok, {}};
    if (!anyEmpty)
        return {OpenStatus::Warning, messages::notEnoughQuestions};
    // Only the Easy count and the total are zeroed; the other counts and the font stay as read.
    bank.categoryCounts[0] = 0;
    bank.questionCount = 0;
    return {OpenStatus::Invalid, messages::insufficientQuestions};
}

std::optional<GameQuestion> ReadQuestionRecord(QuestionBank &bank, int k)
{
    const auto bytes = readWholeFile(bank.path, kMaxQuestionFileBytes);
    if (!bytes)
        return std::nullopt;
    return ReadQuestionRecordBytes(bank, *bytes, k);
}

std::optional<GameQuestion> ReadQuestionRecordBytes(QuestionBank &bank, const QByteArray &bytes, int k)
{
    // k is 1-based, so 0 or a negative k gives nullopt.
    if (k < 1 || bytes.size() > kMaxQuestionFileBytes)
        return std::nullopt;
    ItemReader reader(textcodec::decodeFile(bytes));
    const auto n = readCount(reader);
    if (!n || k > *n)
        return std::nullopt;
    // The count is taken again on every read, so the bank follows the file as it now stands on
    // disk.
    bank.questionCount = *n;
    // Records carry no index, so reaching record k means parsing the k-1 records before it.
    for (int i = 1; i < k; ++i)
        if (!readRecord(reader))
            return std::nullopt;
    return readRecord(reader);
}

std::optional<QByteArray> FormatQuestionFile(const QList<GameQuestion> &questions, const DisplayFont &font)
{
    const QString crlf = QStringLiteral("\r\n");
    // The count line holds the whole list size, while the records are written grouped Easy,
    // Medium, Difficult, each group in list order.
    QString out = formatNumber(static_cast<int>(questions.size())) + crlf;
    for (Category c : {Category::Easy, Category::Medium, Category::Difficult}) {
        for (const GameQuestion &q : questions) {
            if (q.category != c)
                continue;
            out += u'"' + EscapeQuotes(q.text) + u'"' + crlf;
            for (const QString &a : q.answers)
                out += u'"' + EscapeQuotes(a) + u'"' + crlf;
            out += formatNumber(static_cast<int>(c)) + crlf;
        }
    }
    // The name is written bare, without quotes; FontNameFitsFile tells whether it reads back
    // whole.
    out += font.name + crlf;
    // True is written as -1 and false as 0; reading takes any non-zero number as true.
    out += formatNumber(font.bold ? -1 : 0) + crlf;
    out += formatNumber(font.italic ? -1 : 0) + crlf;
    out += formatNumber(font.size) + crlf;
    // A line break inside a text would split its record in two.
    for (const GameQuestion &q : questions) {
        if (q.text.contains(u'\r') || q.text.contains(u'\n'))
            return std::nullopt;
        for (const QString &a : q.answers)
            if (a.contains(u'\r') || a.contains(u'\n'))
                return std::nullopt;
    }
    // An empty result, like a line break above, reaches WriteQuestionFile as UnwritableCharacter.
    return textcodec::toCp1252(out);
}

WriteStatus WriteQuestionFile(const QString &path, const QList<GameQuestion> &questions,
                              const DisplayFont &font)
{
    const auto bytes = FormatQuestionFile(questions, font);
    if (!bytes)
        return WriteStatus::UnwritableCharacter;
    // Formatting happens before any write, so a text that cannot be stored never touches the file.
    return writeWholeFile(path, *bytes) ? WriteStatus::Ok : WriteStatus::CannotWrite;
}

DisplayFont editorFileFont()
{
    DisplayFont font;
    font.name = QStringLiteral("Comic Sans MS");
    font.size = 16;
    return font;
}

QuestionListRead ReadQuestionList(const QString &path, int room, const DisplayFont &defaults)
{
    const auto bytes = readWholeFile(path, kMaxQuestionFileBytes);
    // The default status is CannotRead, with the caller's font and no questions.
    if (!bytes) {
        QuestionListRead result;
        result.font = defaults;
        return result;
    }
    return ReadQuestionListBytes(*bytes, room, defaults);
}

QuestionListRead ReadQuestionListBytes(const QByteArray &bytes, int room, const DisplayFont &defaults)
{
    QuestionListRead result;
    result.font = defaults;
    // Clearing the questions on each failure keeps a partly read list from reaching the editor.
    auto fail = [&result](ListReadStatus status) {
        result.status = status;
        result.questions.clear();
        return result;
    };
    if (bytes.size() > kMaxQuestionFileBytes)
        return fail(ListReadStatus::CannotRead);

    ItemReader reader(textcodec::decodeFile(bytes));
    const auto n = reader.readNumber();
    if (!n || *n < 0)
        return fail(ListReadStatus::BadCount);
    // Checks run in order: a negative count is BadCount, 0 is NoQuestions, then a count above room
    // is TooMany. With room 10 and a count of 12, TooMany comes back before any record is read.
    if (*n == 0)
        return fail(ListReadStatus::NoQuestions);
    if (*n > room)
        return fail(ListReadStatus::TooMany);

    result.questions.reserve(*n);
    for (int k = 0; k < *n; ++k) {
        // A record that is cut short is told apart from one that is wrong.
        GameQuestion q;
        std::array<QString *, 5> texts{&q.text, &q.answers[0], &q.answers[1], &q.answers[2], &q.answers[3]};
        for (QString *text : texts) {
            const auto item = reader.readText();
            if (!item)
                return fail(ListReadStatus::BreaksOff);
            *text = UnescapeQuotes(*item);
        }
        // End of input after the five texts means the record breaks off, while a category that is
        // present but not 1 to 3 is Garbled.
        if (reader.atEnd())
            return fail(ListReadStatus::BreaksOff);
        const auto c = reader.readNumber();
        if (!c || *c < 1 || *c > 3)
            return fail(ListReadStatus::Garbled);
        q.category = static_cast<Category>(*c);
        result.questions.append(q);
    }

    // The trailer is read as in OpenQuestionBankBytes, but a missing item keeps the caller's
    // default, such as editorFileFont().
    if (const auto name = reader.readText(); name && !name->trimmed().isEmpty())
        result.font.name = *name;
    if (const auto bold = reader.readNumber())
        result.font.bold = *bold != 0;
    if (const auto italic = reader.readNumber())
        result.font.italic = *italic != 0;
    if (const auto size = reader.readNumber(); size && *size > 0 && *size <= 500)
        result.font.size = *size;
    result.status = ListReadStatus::Ok;
    return result;
}

QString FirstUnstorable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate with a following unit returns both units, so the message shows the
        // whole character.
        if (c.isHighSurrogate() && i + 1 < text.size())
            return text.mid(i, 2);
        // Line breaks would split the record, and a literal kEscapedQuote would read back as a
        // double quote.
        if (c == u'\r' || c == u'\n' || c == QChar(kEscapedQuote) || !textcodec::fitsCp1252(QString(c)))
            return QString(c);
    }
    return {};
}

int CountUnstorable(const QString &text)
{
    int n = 0;
    // Each UTF-16 unit is tested on its own here, while FirstUnstorable keeps a surrogate pair
    // together.
    for (QChar c : text)
        if (c == u'\r' || c == u'\n' || c == QChar(kEscapedQuote) || !textcodec::fitsCp1252(QString(c)))
            ++n;
    return n;
}

bool FontNameFitsFile(const QString &name)
{
    // The name is a bare item: read up to a comma, without the blanks
    // around it, and taken as a quoted text when it starts with a quote.
    return !name.isEmpty() && name == name.trimmed() && !name.contains(u',') && !name.startsWith(u'"') &&
           !name.contains(u'\r') && !name.contains(u'\n') && textcodec::fitsCp1252(name);
}

QString EscapeQuotes(const QString &text)
{
    QString out = text;
    out.replace(u'"', QChar(kEscapedQuote));
    return out;
}

QString UnescapeQuotes(const QString &text)
{
    QString out = text;
    out.replace(QChar(kEscapedQuote), u'"');
    return out;
}

// Each ampersand is doubled so a caption shows it as written, instead of taking it as a shortcut
// marker.
QString CaptionForm(const QString &text)
{
    QString out = text;
    out.replace(u'&', QStringLiteral("&&"));
    return out;
}
