#include "questions/questionimport.h"

#include "questions/fileread.h"
#include "questions/importsupport.h"
#include "questions/textcodec.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <utility>
#ifdef PONDERA_HAVE_ICU
#include <unicode/uchar.h>
#endif

int ImportedQuestion::correctCount() const
{
    int n = 0;
    for (const ImportedOption &option : options)
        n += option.correct() ? 1 : 0;
    return n;
}

QString LeftOut::text() const
{
    return ImportText::tr("line %1: %2").arg(line).arg(reason);
}

// ---------------------------------------------------------------------------
// Text

namespace {

enum class Utf16 { None, LittleEndian, BigEndian };

// UTF-16 by its byte-order mark, or, with none, by its pattern: the text of
// a school is mostly characters below 256 or blanks and line ends, so one
// byte of nearly every second pair is a NUL, always the same one of the pair.
Utf16 utf16Of(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16::BigEndian;
    const qsizetype n = qMin<qsizetype>(bytes.size(), 4096) & ~qsizetype(1);
    if (n < 4)
        return Utf16::None;
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        evenNuls += bytes[i] == '\0' ? 1 : 0;
        oddNuls += bytes[i + 1] == '\0' ? 1 : 0;
    }
    const qsizetype pairs = n / 2;
    // A few NULs on the other side come from characters such as U+4E00.
    if (oddNuls * 20 >= pairs && evenNuls * 20 <= oddNuls)
        return Utf16::LittleEndian;
    if (evenNuls * 20 >= pairs && oddNuls * 20 <= evenNuls)
        return Utf16::BigEndian;
    return Utf16::None;
}

} // namespace

QString DecodeExchangeText(const QByteArray &bytes)
{
    if (const Utf16 utf16 = utf16Of(bytes); utf16 != Utf16::None) {
        // The decoder drops the byte-order mark; a text that is not UTF-16
        // after all (a lone half of a pair) is read as 8-bit text.
        QStringDecoder decoder(utf16 == Utf16::LittleEndian ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError() && bytes.size() % 2 == 0)
            return text;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return textcodec::fromCp1252(bytes);
    return text;
}

bool HoldsOnlyText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v')
            continue;
        // An old editor's end-of-file mark.
        if (c == 0x1A && i + 1 == text.size())
            continue;
        return false;
    }
    return true;
}

namespace {

// The named character references of HTML that a question is likely to hold:
// those of Latin-1 (160 to 255, in order) and of the rest of Windows-1252.
constexpr std::array<const char *, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct NamedChar
{
    const char *name;
    char16_t code;
};

constexpr std::array<NamedChar, 33> kOtherNames = {{
    {"amp", u'&'},      {"lt", u'<'},       {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
    {"euro", 0x20AC},   {"sbquo", 0x201A},  {"fnof", 0x0192},   {"bdquo", 0x201E},  {"hellip", 0x2026},
    {"dagger", 0x2020}, {"Dagger", 0x2021}, {"circ", 0x02C6},   {"permil", 0x2030}, {"Scaron", 0x0160},
    {"lsaquo", 0x2039}, {"OElig", 0x0152},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
    {"rdquo", 0x201D},  {"bull", 0x2022},   {"ndash", 0x2013},  {"mdash", 0x2014},  {"tilde", 0x02DC},
    {"trade", 0x2122},  {"scaron", 0x0161}, {"rsaquo", 0x203A}, {"oelig", 0x0153},  {"Yuml", 0x0178},
    {"minus", 0x2212},  {"thinsp", 0x2009}, {"ensp", 0x2002},
}};

// The character a reference names ("amp", "#233", "#xE9"); empty when it
// names none.
QString referencedCharacter(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        uint code = 0;
        if (name.size() > 2 && (name[1] == u'x' || name[1] == u'X'))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.size() > 1)
            code = name.mid(1).toUInt(&ok, 10);
        if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    for (size_t i = 0; i < kLatin1Names.size(); ++i)
        if (name == QLatin1StringView(kLatin1Names[i]))
            return QString(QChar(char16_t(160 + i)));
    for (const NamedChar &named : kOtherNames)
        if (name == QLatin1StringView(named.name))
            return QString(QChar(named.code));
    return {};
}

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Tags that stand for a picture, a sound or another file.
bool isEmbedTag(QStringView name)
{
    for (const char *tag : {"img", "image", "object", "embed", "video", "audio", "iframe", "svg", "picture"})
        if (name.compare(QLatin1StringView(tag), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Tags whose content is not text at all.
bool isHiddenContentTag(QStringView name)
{
    for (const char *tag : {"script", "style", "head", "title"})
        if (name.compare(QLatin1StringView(tag), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Tags that break the text: where they stand the words do not run on. A
// table's cells stand side by side; the other tags begin a new line.
enum class Break { None, Blank, Line };

Break breakOf(QStringView name)
{
    for (const char *tag : {"td", "th"})
        if (name.compare(QLatin1StringView(tag), Qt::CaseInsensitive) == 0)
            return Break::Blank;
    for (const char *tag :
         {"br", "p",  "div", "li", "ul", "ol", "tr",      "table",   "h1",         "h2", "h3",
          "h4", "h5", "h6",  "hr", "dt", "dd", "section", "article", "blockquote", "pre"})
        if (name.compare(QLatin1StringView(tag), Qt::CaseInsensitive) == 0)
            return Break::Line;
    return Break::None;
}

} // namespace

QString HtmlToPlainText(QStringView html, bool *hadPicture)
{
    QString out;
    out.reserve(html.size());
    // White space or a breaking tag seen since the last character: said
    // only between two characters.
    Break pending = Break::None;
    auto put = [&](QStringView s) {
        if (pending != Break::None && !out.isEmpty())
            out.append(pending == Break::Line ? u'\n' : u' ');
        pending = Break::None;
        out.append(s);
    };
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (isHtmlSpace(c)) {
            pending = qMax(pending, Break::Blank);
            ++i;
            continue;
        }
        if (c == u'<' && i + 1 < n &&
            (html[i + 1].isLetter() || html[i + 1] == u'/' || html[i + 1] == u'!' || html[i + 1] == u'?')) {
            if (html.mid(i).startsWith(u"<!--")) {
                const qsizetype end = html.indexOf(u"-->", i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            // The tag's name, then on to its closing bracket (a ">" inside a
            // quoted attribute does not close it).
            qsizetype p = i + 1;
            const bool closing = html[p] == u'/';
            if (closing)
                ++p;
            const qsizetype nameStart = p;
            while (p < n && (html[p].isLetterOrNumber() || html[p] == u'-' || html[p] == u':'))
                ++p;
            const QStringView name = html.mid(nameStart, p - nameStart);
            QChar quote;
            while (p < n) {
                const QChar t = html[p];
                if (!quote.isNull()) {
                    if (t == quote)
                        quote = QChar();
                } else if (t == u'"' || t == u'\'') {
                    quote = t;
                } else if (t == u'>') {
                    break;
                }
                ++p;
            }
            i = p < n ? p + 1 : n;
            if (isEmbedTag(name) && hadPicture)
                *hadPicture = true;
            if (!closing && isHiddenContentTag(name)) {
                // Skip to the matching closing tag.
                const QString end = QStringLiteral("</") + name.toString();
                const qsizetype close = html.indexOf(end, i, Qt::CaseInsensitive);
                if (close < 0) {
                    i = n;
                } else {
                    const qsizetype gt = html.indexOf(u'>', close);
                    i = gt < 0 ? n : gt + 1;
                }
            }
            pending = qMax(pending, breakOf(name));
            continue;
        }
        if (c == u'&') {
            qsizetype p = i + 1;
            while (p < n && p - i <= 10 && (html[p].isLetterOrNumber() || html[p] == u'#'))
                ++p;
            if (p < n && html[p] == u';' && p > i + 1) {
                const QString named = referencedCharacter(html.mid(i + 1, p - i - 1));
                if (!named.isEmpty()) {
                    put(named);
                    i = p + 1;
                    continue;
                }
            }
        }
        // A surrogate pair goes over whole.
        if (c.isHighSurrogate() && i + 1 < n) {
            put(html.mid(i, 2));
            i += 2;
            continue;
        }
        put(html.mid(i, 1));
        ++i;
    }
    return out;
}

QString PlainTextToHtml(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            if (c.isSpace() || c.unicode() < 0x20) {
                // One blank between two other characters is kept as it is;
                // any other white space would be merged or trimmed away, so
                // it is written as a reference.
                const bool single = c == u' ' && i > 0 && i + 1 < text.size() && !text[i - 1].isSpace() &&
                                    !text[i + 1].isSpace();
                out += single ? QStringLiteral(" ") : QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                out += c;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// What the editors can keep

namespace {

constexpr char16_t kEscapedQuoteChar = 165;

struct Closest
{
    char16_t from;
    const char *to;
};

// Letters and signs that have no decomposition into a letter Windows-1252
// holds, with the closest that it does hold.
constexpr std::array<Closest, 42> kClosest = {{
    {0x0141, "L"},  {0x0142, "l"},  {0x0110, "D"}, {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"}, {0x0131, "i"},
    {0x013F, "L"},  {0x0140, "l"},  {0x0166, "T"}, {0x0167, "t"}, {0x014A, "N"}, {0x014B, "n"}, {0x0138, "k"},
    {0x017F, "s"},  {0x0259, "e"},  {0x018F, "E"}, {0x0180, "b"}, {0x0197, "I"}, {0x0268, "i"}, {0x01B5, "Z"},
    {0x01B6, "z"},  {0x0237, "j"},  {0x00A5, "Y"}, {0x02BC, "'"}, {0x02B9, "'"}, {0x201B, "'"}, {0x2032, "'"},
    {0x201F, "\""}, {0x2033, "\""}, {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2015, "-"}, {0x2212, "-"},
    {0x2043, "-"},  {0x2044, "/"},  {0x2215, "/"}, {0x2024, "."}, {0x2027, "."}, {0x00D0, "D"}, {0x0189, "D"},
}};

bool keepsAsItIs(char32_t c)
{
    if (c == u'\r' || c == u'\n' || c == kEscapedQuoteChar || c > 0xFFFF)
        return false;
    return textcodec::fitsCp1252(QString(QChar(char16_t(c))));
}

QString closestFor(char32_t c, int depth)
{
    if (c <= 0xFFFF) {
        for (const Closest &entry : kClosest)
            if (entry.from == c)
                return QString::fromLatin1(entry.to);
    }
    if (depth > 4)
        return {};
    const QString decomposition = QChar::decomposition(c);
    if (decomposition.isEmpty())
        return {};
    QString out;
    for (const uint part : decomposition.toUcs4()) {
        const QChar::Category category = QChar::category(part);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (keepsAsItIs(part)) {
            out += QChar(char16_t(part));
            continue;
        }
        const QString inner = closestFor(part, depth + 1);
        if (inner.isEmpty())
            return {};
        out += inner;
    }
    return out;
}

QString quoted(const QString &s)
{
    return u'"' + s + u'"';
}

} // namespace

QString ClosestLetters(QChar c)
{
    return closestFor(c.unicode(), 0);
}

StorableText MakeStorable(const QString &text, bool replace)
{
    StorableText result;
    // Most texts are kept as they are: Latin-1 letters and signs, which
    // Windows-1252 holds and composition leaves alone. Such a text is kept
    // without a copy.
    bool plain = text.size() <= kMaxImportedTextLength;
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        plain = c < 0x100 && c != u'\r' && c != u'\n' && c != kEscapedQuoteChar && (c < 0x80 || c >= 0xA0);
    }
    if (plain) {
        result.text = text;
        return result;
    }
    // Letters written as a base and its accents are the same letters.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    result.text.reserve(composed.size());
    const QList<uint> chars = composed.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (keepsAsItIs(c)) {
            result.text += QChar(char16_t(c));
            continue;
        }
        QString what;
        QString replacement;
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n')
                ++i;
            what = ImportText::tr("a line break");
            replacement = QStringLiteral(" ");
        } else {
            const QString character = QString::fromUcs4(&c, 1);
            what = ImportText::tr("the character %1 (%2)").arg(quoted(character), CharacterName(c));
            replacement = c <= 0xFFFF ? closestFor(c, 0) : QString();
        }
        if (!replace || replacement.isEmpty()) {
            result.ok = false;
            result.problem = ImportText::tr("holds %1, which a Pondera file cannot store").arg(what);
            return result;
        }
        result.text += replacement;
        const QString listed = ImportText::tr("%1 became %2")
                                   .arg(c == u'\r' || c == u'\n' ? ImportText::tr("a line break")
                                                                 : quoted(QString::fromUcs4(&c, 1)),
                                        quoted(replacement));
        if (!result.replacements.contains(listed))
            result.replacements << listed;
    }
    if (result.text.size() > kMaxImportedTextLength) {
        result.ok = false;
        result.problem = ImportText::tr("is %1 characters long, more than the %2 an editor's box holds")
                             .arg(result.text.size())
                             .arg(kMaxImportedTextLength);
    }
    return result;
}

QString CharacterName(char32_t c)
{
    QString out = QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
#ifdef PONDERA_HAVE_ICU
    std::array<char, 128> name{};
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name.data(),
                                      static_cast<int32_t>(name.size()), &error);
    if (U_SUCCESS(error) && length > 0 && length < static_cast<int32_t>(name.size()))
        out += u' ' + QString::fromLatin1(name.data(), length);
#endif
    return out;
}

QString JoinLines(const QString &text, bool *joined)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            out += c;
            ++i;
            continue;
        }
        while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\t'))
            out.chop(1);
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
            ++i;
        // A line end before or after the whole text joins nothing.
        if (!out.isEmpty() && i < n) {
            out += u' ';
            if (joined)
                *joined = true;
        }
    }
    return out;
}

namespace {

QString answerNamed(const QString &text)
{
    const QString answer = text.simplified();
    return ImportText::tr("the answer \"%1\"")
        .arg(answer.size() > 40 ? answer.left(37) + QStringLiteral("...") : answer);
}

// Checks the texts of one question (texts[0] the question, then its answers)
// against what the editors keep. On a problem, the reason the question is
// left out; else empty. With replace the texts are changed in place and the
// replacements are listed.
QString makeTextsStorable(const QList<QString *> &texts, bool replace, QStringList &listed)
{
    QList<QString> changed;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const StorableText storable = MakeStorable(*texts[k], replace);
        if (!storable.ok) {
            // An answer is named by its text: the editors may keep the
            // answers in another order than the file.
            // "the question holds ...": the part of the question, then
            // what is wrong with it.
            const QString where = k == 0 ? ImportText::tr("the question") : answerNamed(*texts[k]);
            return ImportText::tr("%1 %2", "the part of a question, then what is wrong with it")
                .arg(where, storable.problem);
        }
        changed << storable.text;
        for (const QString &r : storable.replacements)
            if (!listed.contains(r))
                listed << r;
    }
    for (qsizetype k = 0; k < texts.size(); ++k)
        *texts[k] = changed[k];
    return {};
}

// An answer that stands twice among the answers of a question; empty when
// each is different.
QString repeatedAnswer(const QList<QString *> &texts)
{
    QStringList seen;
    for (qsizetype k = 1; k < texts.size(); ++k) {
        const QString answer = texts[k]->simplified();
        if (seen.contains(answer))
            return *texts[k];
        seen << answer;
    }
    return {};
}

} // namespace

ImportReport FitImported(const ImportRead &read, bool replace, int room, const QString &fullReason,
                         const std::function<FitStep(const ImportedQuestion &)> &shape,
                         const std::function<void()> &keep)
{
    ImportReport report = StartReport(read);
    for (const ImportedQuestion &q : read.questions) {
        const FitStep step = shape(q);
        if (!step.misfit.isEmpty()) {
            report.leftOut << LeftOut{q.line, step.misfit};
            continue;
        }
        // An empty answer cannot be confirmed in either editor; one of
        // blanks alone can, and is saved and read back as it is.
        const auto blank = std::find_if(q.options.begin(), q.options.end(),
                                        [](const ImportedOption &o) { return o.text.isEmpty(); });
        if (blank != q.options.end()) {
            report.leftOut << LeftOut{
                q.line,
                ImportText::tr("answer %1 has no text").arg(std::distance(q.options.begin(), blank) + 1)};
            continue;
        }
        // A question and its answers stand on one line each.
        bool joined = false;
        for (QString *text : step.texts)
            *text = JoinLines(*text, &joined);
        if (step.texts.isEmpty() || step.texts[0]->trimmed().isEmpty()) {
            report.leftOut << LeftOut{q.line, ImportText::tr("has no question text")};
            continue;
        }
        QStringList listed;
        if (joined)
            listed << ImportText::tr("its lines were joined onto one line");
        if (const QString problem = makeTextsStorable(step.texts, replace, listed); !problem.isEmpty()) {
            report.leftOut << LeftOut{q.line, problem};
            continue;
        }
        if (const QString twice = repeatedAnswer(step.texts); !twice.isNull()) {
            report.leftOut << LeftOut{q.line,
                                      ImportText::tr("%1 is given more than once").arg(answerNamed(twice))};
            continue;
        }
        if (report.imported >= room) {
            report.leftOut << LeftOut{q.line, fullReason};
            continue;
        }
        if (!listed.isEmpty())
            report.replacements
                << ImportText::tr("line %1: %2").arg(q.line).arg(listed.join(QStringLiteral(", ")));
        keep();
        ++report.imported;
    }
    SortByLine(report);
    return report;
}

// ---------------------------------------------------------------------------
// Levels and reports

std::optional<Category> LevelFromCategory(QStringView path)
{
    QStringView last = path;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash >= 0)
        last = path.mid(slash + 1);
    last = last.trimmed();
    if (last.compare(u"Easy", Qt::CaseInsensitive) == 0)
        return Category::Easy;
    if (last.compare(u"Medium", Qt::CaseInsensitive) == 0)
        return Category::Medium;
    if (last.compare(u"Difficult", Qt::CaseInsensitive) == 0)
        return Category::Difficult;
    return std::nullopt;
}

std::optional<Category> LevelFromColumn(QStringView value)
{
    const QStringView v = value.trimmed();
    if (v == u"1")
        return Category::Easy;
    if (v == u"2")
        return Category::Medium;
    if (v == u"3")
        return Category::Difficult;
    if (v.contains(u'/'))
        return std::nullopt;
    return LevelFromCategory(v);
}

QStringList ImportReport::details() const
{
    QStringList out;
    for (const LeftOut &left : leftOut)
        out << left.text();
    out << notes;
    out << replacements;
    return out;
}

QStringList ImportReport::lines() const
{
    return details() << summary() << afterwards;
}

QString ImportReport::summary() const
{
    return ImportText::tr("%1 imported, %2 left out").arg(imported).arg(leftOut.size());
}

void SortByLine(ImportReport &report)
{
    std::stable_sort(report.leftOut.begin(), report.leftOut.end(),
                     [](const LeftOut &a, const LeftOut &b) { return a.line < b.line; });
    // "line 14: ..." in the order of the line numbers: the first number of
    // the text, in every language.
    auto lineOf = [](const QString &s) {
        qsizetype from = 0;
        while (from < s.size() && !s[from].isDigit())
            ++from;
        qsizetype to = from;
        while (to < s.size() && s[to].isDigit())
            ++to;
        return QStringView(s).mid(from, to - from).toInt();
    };
    std::stable_sort(report.replacements.begin(), report.replacements.end(),
                     [&](const QString &a, const QString &b) { return lineOf(a) < lineOf(b); });
}

QString holdsNoQuestions()
{
    return ImportText::tr("the file holds no questions");
}

ImportReport StartReport(const ImportRead &read)
{
    ImportReport report;
    report.leftOut = read.leftOut;
    report.notes = read.notes;
    if (read.questions.isEmpty() && read.leftOut.isEmpty())
        report.notes.prepend(holdsNoQuestions());
    return report;
}

// ---------------------------------------------------------------------------
// What the readers share

namespace importsupport {

void addNote(ImportRead &read, const QString &note)
{
    if (!read.notes.contains(note))
        read.notes << note;
}

QString feedbackNote()
{
    return ImportText::tr("Feedback in the file was not taken in.");
}

QString pictureNote()
{
    return ImportText::tr("Pictures and files in the questions were not taken in.");
}

QString notAChoiceQuestion(const QString &what)
{
    return ImportText::tr("%1; Pondera asks multiple-choice and true/false questions only").arg(what);
}

void leaveOut(ImportRead &read, int line, const QString &reason)
{
    read.leftOut << LeftOut{line, reason};
}

QString plainText(QStringView raw, TextFormat format, ImportRead &read)
{
    if (format == TextFormat::Html) {
        bool hadPicture = false;
        QString text = HtmlToPlainText(raw, &hadPicture);
        if (hadPicture)
            addNote(read, pictureNote());
        return text;
    }
    QString out;
    out.reserve(raw.size());
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n && (raw[i] == u' ' || raw[i] == u'\t' || raw[i] == u'\r' || raw[i] == u'\n'))
        ++i;
    qsizetype end = n;
    while (end > i &&
           (raw[end - 1] == u' ' || raw[end - 1] == u'\t' || raw[end - 1] == u'\r' || raw[end - 1] == u'\n'))
        --end;
    while (i < end) {
        const QChar c = raw[i];
        if (c == u'\r' || c == u'\n') {
            // The line ends and the blanks on either side of them: one line
            // break.
            while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\t'))
                out.chop(1);
            while (i < end && (raw[i] == u' ' || raw[i] == u'\t' || raw[i] == u'\r' || raw[i] == u'\n'))
                ++i;
            out += u'\n';
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace importsupport
