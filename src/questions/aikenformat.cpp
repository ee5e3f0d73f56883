// Aiken: a question on its line (or lines), its options "A)" or "A." with
// or without a blank after, and "ANSWER: X" naming the correct one. Blank
// lines may stand between questions.
#include "questions/importsupport.h"
#include "questions/questionimport.h"

using namespace importsupport;

namespace {

struct Option
{
    QChar letter;
    QString text;
};

// "A) text", "A. text", "A)text": the letter and the text.
std::optional<Option> optionLine(QStringView t)
{
    if (t.size() < 2 || t[0] < u'A' || t[0] > u'Z' || (t[1] != u')' && t[1] != u'.'))
        return std::nullopt;
    return Option{t[0], t.mid(2).trimmed().toString()};
}

// "ANSWER: X": the letter, or a null letter when the line is an ANSWER line
// that names no single letter. Empty when it is no ANSWER line.
std::optional<QChar> answerLine(QStringView t)
{
    if (!t.startsWith(u"ANSWER", Qt::CaseInsensitive))
        return std::nullopt;
    QStringView rest = t.mid(6).trimmed();
    if (!rest.startsWith(u':'))
        return std::nullopt;
    rest = rest.mid(1).trimmed();
    if (rest.size() == 1 && rest[0].isLetter() && rest[0].toUpper() >= u'A' && rest[0].toUpper() <= u'Z')
        return rest[0].toUpper();
    return QChar();
}

struct Pending
{
    int line = 0;
    QStringList text;
    QList<Option> options;
    bool open = false;
};

} // namespace

ImportRead ReadAiken(const QByteArray &bytes)
{
    ImportRead read;
    read.format = ImportFormat::Aiken;
    read.ok = true;
    const QString text = DecodeExchangeText(bytes);

    Pending q;
    auto unfinished = [&read](const Pending &p) {
        leaveOut(read, p.line,
                 p.options.isEmpty() ? ImportText::tr("the question is not finished: it has no options")
                                     : ImportText::tr("the question is not finished: it has no ANSWER line"));
    };

    int lineNo = 0;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos <= n) {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = n;
        const QStringView t = QStringView(text).mid(pos, end - pos).trimmed();
        ++lineNo;
        pos = end + 1;

        if (t.isEmpty()) {
            if (q.open) {
                unfinished(q);
                q = Pending();
            }
        } else if (!q.open) {
            if (answerLine(t))
                leaveOut(read, lineNo, ImportText::tr("an ANSWER line with no question before it"));
            else
                q = Pending{lineNo, {t.toString()}, {}, true};
        } else if (const std::optional<QChar> answer = answerLine(t)) {
            if (q.options.isEmpty()) {
                leaveOut(read, q.line, ImportText::tr("the question has no options"));
            } else if (answer->isNull()) {
                leaveOut(read, q.line,
                         ImportText::tr("its ANSWER line (line %1) does not give one letter").arg(lineNo));
            } else if (q.options.size() == 1) {
                leaveOut(read, q.line, ImportText::tr("the question has only one option"));
            } else {
                ImportedQuestion question;
                question.kind = ImportedKind::SingleAnswer;
                question.text = plainText(q.text.join(u'\n'), TextFormat::Plain, read);
                question.line = q.line;
                bool found = false;
                for (const Option &option : q.options) {
                    const bool correct = option.letter == *answer;
                    found = found || correct;
                    question.options << ImportedOption{option.text, correct ? 100.0 : 0.0};
                }
                if (!found)
                    leaveOut(read, q.line,
                             ImportText::tr("the answer letter %1 is not one of the question's options")
                                 .arg(*answer));
                else if (question.correctCount() > 1)
                    leaveOut(read, q.line, ImportText::tr("two options have the letter %1").arg(*answer));
                else
                    read.questions << question;
            }
            q = Pending();
        } else if (const std::optional<Option> option = optionLine(t)) {
            q.options << *option;
        } else if (q.options.isEmpty()) {
            q.text << t.toString();
        } else {
            // Neither an option nor the answer: the question has broken off,
            // and this line begins the next one.
            unfinished(q);
            q = Pending{lineNo, {t.toString()}, {}, true};
        }
        if (end == n)
            break;
    }
    if (q.open)
        unfinished(q);
    return read;
}
