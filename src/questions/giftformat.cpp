// GIFT, the text format of a learning platform's question bank.
//
// Questions are separated by blank lines; a line beginning "//" is a comment.
// A question is an optional title "::title::", an optional text format
// "[html]", "[moodle]", "[plain]" or "[markdown]", the text, and its answers
// in braces: "=" marks a correct answer and "~" a wrong one, "~%50%" gives
// an answer a weight, "#" begins an answer's feedback and "####" the
// question's; {T}, {F}, {TRUE} and {FALSE} make a true/false question. A
// backslash takes the next of ~ = # { } : \ as it is, and "\n" is a line
// break. "$CATEGORY: path" puts the questions after it in a category.
#include "questions/importsupport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

#include <QStringList>
#include <cmath>

using namespace importsupport;

namespace {

// The comment that says the candidate is told how many answers are correct.
const QString kTellComment = QStringLiteral("// Pondera: the candidate is told how many answers are correct");

// What stands in the text of a missing-word question where its answers
// stood, as learning platforms show it.
const QString kGap = QStringLiteral("_____");

bool isSpecial(QChar c)
{
    return c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':' || c == u'\\';
}

// The position of the first unescaped `what` at or after `from`, or -1.
qsizetype findUnescaped(QStringView s, QStringView what, qsizetype from = 0)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            ++i;
            continue;
        }
        if (s.mid(i).startsWith(what))
            return i;
    }
    return -1;
}

QString unescape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar next = s[i + 1];
            if (isSpecial(next)) {
                out += next;
                ++i;
                continue;
            }
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Takes a text format tag off the front of s; false when there is none.
bool takeFormat(QStringView &s, TextFormat &format)
{
    const QStringView t = s.trimmed();
    for (const auto &[tag, f] :
         {std::pair{u"[html]", TextFormat::Html}, std::pair{u"[moodle]", TextFormat::Plain},
          std::pair{u"[plain]", TextFormat::Plain}, std::pair{u"[markdown]", TextFormat::Plain}}) {
        const QStringView tagView(tag);
        if (t.startsWith(tagView, Qt::CaseInsensitive)) {
            s = t.mid(tagView.size());
            format = f;
            return true;
        }
    }
    return false;
}

// A text of the file: white space at line ends is layout, then the escapes.
// An answer may begin with a format of its own.
QString giftText(QStringView raw, TextFormat format, ImportRead &read, bool ownFormat)
{
    TextFormat own = format;
    if (ownFormat)
        takeFormat(raw, own);
    // Line ends are layout in plain text too: collapse them before the
    // escapes make an explicit "\n" a line break of the text.
    const QString laidOut = plainText(raw, TextFormat::Plain, read);
    const QString text = unescape(laidOut);
    return own == TextFormat::Html ? plainText(text, TextFormat::Html, read) : text;
}

struct Block
{
    int line = 0; // the first line that is not a comment
    QString text; // its lines, joined by line ends
    bool tellHowMany = false;
};

// Hands each block of the text to use, one at a time, so that a large file
// is never held twice over as blocks.
template <typename Use> void forEachBlock(const QString &text, Use use)
{
    Block current;
    bool open = false;
    int lineNo = 0;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos <= n) {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = n;
        QStringView line = QStringView(text).mid(pos, end - pos);
        if (line.endsWith(u'\r'))
            line.chop(1);
        ++lineNo;
        pos = end + 1;
        const QStringView t = line.trimmed();
        if (t.isEmpty()) {
            if (open)
                use(current);
            current = Block();
            open = false;
        } else if (t.startsWith(u"//")) {
            if (t == kTellComment)
                current.tellHowMany = true;
        } else {
            if (!open) {
                current.line = lineNo;
                open = true;
            } else {
                current.text += u'\n';
            }
            current.text += line;
        }
        if (end == n)
            break;
    }
    if (open)
        use(current);
}

// The kind of a question that this program does not ask, named as a
// teacher knows it; empty for an answer block of choices or true/false.
QString otherKind(QStringView answers)
{
    if (answers.isEmpty())
        return ImportText::tr("an essay question");
    if (answers.startsWith(u'#'))
        return ImportText::tr("a numerical question");
    if (findUnescaped(answers, u"~") >= 0)
        return {};
    if (findUnescaped(answers, u"->") >= 0)
        return ImportText::tr("a matching question");
    return ImportText::tr("a short-answer question");
}

std::optional<bool> trueFalseAnswer(QStringView head)
{
    const QStringView t = head.trimmed();
    if (t.compare(u"T", Qt::CaseInsensitive) == 0 || t.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"F", Qt::CaseInsensitive) == 0 || t.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The number between the percent signs of a weight; empty when it is no
// number, and the answer's text merely begins with "%".
std::optional<double> weightNumber(QStringView s)
{
    QString t = s.trimmed().toString();
    t.replace(u',', u'.');
    bool ok = false;
    const double w = t.toDouble(&ok);
    if (!ok || !std::isfinite(w))
        return std::nullopt;
    return w;
}

struct Parsed
{
    std::optional<ImportedQuestion> question;
    QString reason; // why the question is left out
};

Parsed parseChoices(QStringView answers, TextFormat format, ImportRead &read)
{
    Parsed parsed;
    ImportedQuestion q;
    bool anyEquals = false;
    // The pieces between the markers, each with its marker.
    qsizetype i = 0;
    const qsizetype n = answers.size();
    while (i < n && answers[i].isSpace())
        ++i;
    if (i < n && answers[i] != u'=' && answers[i] != u'~') {
        parsed.reason = ImportText::tr("the answers do not begin with \"=\" or \"~\"");
        return parsed;
    }
    while (i < n) {
        const QChar marker = answers[i];
        qsizetype end = i + 1;
        for (; end < n; ++end) {
            if (answers[end] == u'\\') {
                ++end;
                continue;
            }
            if (answers[end] == u'=' || answers[end] == u'~')
                break;
        }
        QStringView piece = answers.mid(i + 1, qMin(end, n) - i - 1);
        i = end;
        double weight = marker == u'=' ? 100 : 0;
        anyEquals = anyEquals || marker == u'=';
        // A weight is a number between percent signs at the answer's start;
        // an answer such as "%d" or "%" is text.
        const QStringView trimmed = piece.trimmed();
        const qsizetype close = trimmed.startsWith(u'%') ? trimmed.indexOf(u'%', 1) : -1;
        if (const std::optional<double> w =
                close > 0 ? weightNumber(trimmed.mid(1, close - 1)) : std::nullopt) {
            if (*w < -100 || *w > 100) {
                parsed.reason = ImportText::tr("the weight of answer %1 is not a percentage from -100 to 100")
                                    .arg(q.options.size() + 1);
                return parsed;
            }
            weight = *w;
            piece = trimmed.mid(close + 1);
        }
        const qsizetype feedback = findUnescaped(piece, u"#");
        if (feedback >= 0) {
            if (!piece.mid(feedback + 1).trimmed().isEmpty())
                addNote(read, feedbackNote());
            piece = piece.left(feedback);
        }
        q.options << ImportedOption{giftText(piece, format, read, true), weight};
    }
    q.kind = anyEquals ? ImportedKind::SingleAnswer : ImportedKind::SeveralAnswers;
    if (q.correctCount() == 0) {
        parsed.reason = ImportText::tr("no answer is marked correct");
        return parsed;
    }
    parsed.question = q;
    return parsed;
}

// One question block (a category line taken off already).
void readQuestion(QStringView s, int line, bool tellHowMany, const QString &category, ImportRead &read)
{
    s = s.trimmed();
    if (s.startsWith(u"::")) {
        const qsizetype close = findUnescaped(s, u"::", 2);
        if (close < 0) {
            leaveOut(read, line, ImportText::tr("the title is not closed with \"::\""));
            return;
        }
        s = s.mid(close + 2).trimmed();
    }
    TextFormat format = TextFormat::Plain;
    takeFormat(s, format);

    const qsizetype open = findUnescaped(s, u"{");
    if (open < 0) {
        leaveOut(read, line, notAChoiceQuestion(ImportText::tr("a text with no answers (a description)")));
        return;
    }
    const qsizetype close = findUnescaped(s, u"}", open + 1);
    if (close < 0) {
        leaveOut(read, line, ImportText::tr("the answers are not closed with \"}\""));
        return;
    }
    // Answers inside the sentence make a missing-word question: the text
    // has a gap where they stand. A second set of answers is the next
    // question, written without the blank line between them.
    const QStringView after = s.mid(close + 1);
    if (findUnescaped(after, u"{") >= 0) {
        leaveOut(read, line,
                 ImportText::tr("several questions with no blank line between them; a blank line separates "
                                "GIFT questions"));
        return;
    }
    const bool missingWord = !after.trimmed().isEmpty();

    // The general feedback is dropped.
    QStringView answers = s.mid(open + 1, close - open - 1).trimmed();
    bool feedback = false;
    if (const qsizetype general = findUnescaped(answers, u"####"); general >= 0) {
        feedback = !answers.mid(general + 4).trimmed().isEmpty();
        answers = answers.left(general).trimmed();
    }
    const QString kind = otherKind(answers);

    ImportedQuestion q;
    const qsizetype hash = findUnescaped(answers, u"#");
    if (const std::optional<bool> tf = trueFalseAnswer(hash < 0 ? answers : answers.left(hash))) {
        if (hash >= 0) {
            for (QChar c : answers.mid(hash))
                if (c != u'#' && !c.isSpace()) {
                    feedback = true;
                    break;
                }
        }
        q.kind = ImportedKind::TrueFalse;
        q.answerIsTrue = *tf;
    } else if (!kind.isEmpty()) {
        leaveOut(read, line, notAChoiceQuestion(kind));
        return;
    } else {
        Parsed parsed = parseChoices(answers, format, read);
        if (!parsed.question) {
            leaveOut(read, line, parsed.reason);
            return;
        }
        q = *parsed.question;
        q.tellHowMany = tellHowMany && q.kind == ImportedKind::SeveralAnswers;
    }
    if (feedback)
        addNote(read, feedbackNote());
    const QString raw =
        missingWord ? s.left(open).toString() + kGap + after.toString() : s.left(open).toString();
    q.text = giftText(raw, format, read, false);
    q.category = category;
    q.level = LevelFromCategory(category);
    q.line = line;
    read.questions << q;
}

} // namespace

ImportRead ReadGift(const QByteArray &bytes)
{
    ImportRead read;
    read.format = ImportFormat::Gift;
    read.ok = true;
    const QString text = DecodeExchangeText(bytes);
    QString category;
    forEachBlock(text, [&](const Block &block) {
        QStringView s(block.text);
        int line = block.line;
        if (s.startsWith(u"$CATEGORY:")) {
            qsizetype end = s.indexOf(u'\n');
            if (end < 0)
                end = s.size();
            category = s.mid(10, end - 10).trimmed().toString();
            s = s.mid(qMin(end + 1, s.size()));
            ++line;
            if (s.trimmed().isEmpty())
                return;
        }
        readQuestion(s, line, block.tellHowMany, category, read);
    });
    return read;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (isSpecial(c))
            out += u'\\';
        out += c;
    }
    return out;
}

// Whether a platform shows the text as it is when it is written plainly:
// no markup, no blank at either end, and a beginning that is not taken for a
// weight, a format, a title or a comment.
bool plainKeepsIt(const QString &text)
{
    return !text.contains(u'<') && !text.contains(u'&') && !text.contains(u'\t') && text == text.trimmed() &&
           !text.contains(u'\n') && !text.contains(u'\r') && !text.startsWith(u'%') &&
           !text.startsWith(u'[') && !text.startsWith(u"//");
}

// A text as HTML, its first character written as a reference when it could
// be taken for a weight, a format or a comment.
QString htmlOut(const QString &text)
{
    QString html = PlainTextToHtml(text);
    if (html.startsWith(u'/') || html.startsWith(u'%') || html.startsWith(u'['))
        html.replace(0, 1, QStringLiteral("&#%1;").arg(html[0].unicode()));
    return escape(html);
}

// A text as GIFT: plain when a platform would show it as it is, else as
// HTML. An answer of a question written as HTML is HTML too, since it takes
// its question's format.
QString giftTextOut(const QString &text, bool inHtml)
{
    if (inHtml)
        return htmlOut(text);
    if (plainKeepsIt(text))
        return escape(text);
    return QStringLiteral("[html]") + htmlOut(text);
}

QString weightText(double w)
{
    QString s = QString::number(w, 'f', 5);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s;
}

} // namespace

QByteArray WriteGift(const QList<ImportedQuestion> &questions, const QString &title)
{
    QString out;
    out += QStringLiteral("// ") + title.simplified() + QStringLiteral("\r\n// Written by Pondera\r\n");
    QString category;
    bool first = true;
    for (const ImportedQuestion &q : questions) {
        if (first || q.category != category) {
            category = q.category;
            if (!category.isEmpty())
                out += QStringLiteral("\r\n$CATEGORY: ") + category.simplified() + QStringLiteral("\r\n");
            first = false;
        }
        out += QStringLiteral("\r\n");
        if (q.tellHowMany && q.kind == ImportedKind::SeveralAnswers)
            out += kTellComment + QStringLiteral("\r\n");
        const bool html = !plainKeepsIt(q.text);
        // A text with a gap and words after it is written as a missing-word
        // question, its answers in the gap; with nothing after the gap, the
        // answers would only follow the text.
        const qsizetype gap = html ? -1 : q.text.indexOf(kGap);
        const bool inGap = gap >= 0 && !QStringView(q.text).mid(gap + kGap.size()).trimmed().isEmpty();
        const QString separator = inGap ? QStringLiteral(" ") : QStringLiteral("\r\n\t");
        out += inGap ? escape(q.text.left(gap)) + u'{' : giftTextOut(q.text, false) + QStringLiteral(" {");
        if (q.kind == ImportedKind::TrueFalse) {
            out += q.answerIsTrue ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else {
            const int correct = q.correctCount();
            for (qsizetype k = 0; k < q.options.size(); ++k) {
                const ImportedOption &option = q.options[k];
                out += inGap && k == 0 ? QString() : separator;
                if (q.kind == ImportedKind::SingleAnswer) {
                    out += option.correct() ? u'=' : u'~';
                } else {
                    // Several answers: every answer with its weight, correct
                    // ones sharing the mark.
                    const double w = option.correct()
                                         ? 100.0 / correct
                                         : -100.0 / qMax<qsizetype>(1, q.options.size() - correct);
                    out += u'~' + (u'%' + weightText(w) + u'%');
                }
                out += giftTextOut(option.text, html);
            }
            if (!inGap)
                out += QStringLiteral("\r\n");
        }
        out += u'}';
        if (inGap)
            out += escape(q.text.mid(gap + kGap.size()));
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}
