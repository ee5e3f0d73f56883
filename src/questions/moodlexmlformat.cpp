// Moodle XML: a <quiz> of <question> elements, each with its type. Read with
// QXmlStreamReader: a file that declares a document type (and with it its
// own entities) is refused, and nothing outside the file is ever fetched.
#include "questions/importsupport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace importsupport;

namespace {

// WriteMoodleXml writes this as an XML comment, and readChoiceQuestion compares a comment's text
// with it exactly. The blanks at both ends are therefore part of the match.
const QString kTellComment = QStringLiteral(" Pondera: the candidate is told how many answers are correct ");

QString typeName(QStringView type)
{
    struct Name
    {
        const char16_t *type;
        const char *name;
    };
    // The names are marked with QT_TRANSLATE_NOOP so translation tools collect them, and they are
    // translated through ImportText::tr when they are looked up. A type not in this table is named
    // as it stands, cut to 40 characters.
    static constexpr Name names[] = {
        {u"shortanswer", QT_TRANSLATE_NOOP("ImportText", "a short-answer question")},
        {u"numerical", QT_TRANSLATE_NOOP("ImportText", "a numerical question")},
        {u"essay", QT_TRANSLATE_NOOP("ImportText", "an essay question")},
        {u"matching", QT_TRANSLATE_NOOP("ImportText", "a matching question")},
        {u"randomsamatch", QT_TRANSLATE_NOOP("ImportText", "a random matching question")},
        {u"cloze", QT_TRANSLATE_NOOP("ImportText", "an embedded-answers (cloze) question")},
        {u"multianswer", QT_TRANSLATE_NOOP("ImportText", "an embedded-answers (cloze) question")},
        {u"description", QT_TRANSLATE_NOOP("ImportText", "a description with no answers")},
        {u"calculated", QT_TRANSLATE_NOOP("ImportText", "a calculated question")},
        {u"calculatedsimple", QT_TRANSLATE_NOOP("ImportText", "a calculated question")},
        {u"calculatedmulti", QT_TRANSLATE_NOOP("ImportText", "a calculated question")},
        {u"gapselect", QT_TRANSLATE_NOOP("ImportText", "a missing-word question")},
        {u"ddwtos", QT_TRANSLATE_NOOP("ImportText", "a drag-and-drop question")},
        {u"ddimageortext", QT_TRANSLATE_NOOP("ImportText", "a drag-and-drop question")},
        {u"ddmarker", QT_TRANSLATE_NOOP("ImportText", "a drag-and-drop question")},
        {u"ordering", QT_TRANSLATE_NOOP("ImportText", "an ordering question")},
    };
    for (const Name &n : names)
        if (type == QStringView(n.type))
            return ImportText::tr(n.name);
    return ImportText::tr("a question of the type \"%1\"").arg(type.toString().left(40));
}

TextFormat formatOf(const QXmlStreamReader &xml)
{
    // Only format="html" counts as HTML. Any other value, such as "moodle_auto_format" or
    // "markdown", and a missing attribute are read as plain text.
    return xml.attributes().value(QLatin1StringView("format")) == u"html" ? TextFormat::Html
                                                                          : TextFormat::Plain;
}

// The text of an element such as <questiontext>: its <text> child, in the
// element's format. A <file> child is dropped with a note. The reader ends
// on the element's end.
QString readFormattedText(QXmlStreamReader &xml, ImportRead &read)
{
    const TextFormat format = formatOf(xml);
    QString raw;
    // readNextStartElement returns false at the end of the current element, so this loop leaves
    // the reader on that element's end tag. If there are several <text> children, the last one
    // wins.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text") {
            // IncludeChildElements takes in the text of elements nested inside <text> rather than
            // treating them as an error.
            raw = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            if (xml.name() == u"file")
                addNote(read, pictureNote());
            xml.skipCurrentElement();
        }
    }
    return plainText(raw, format, read);
}

// A feedback element: dropped, with a note when it says something.
void dropFeedback(QXmlStreamReader &xml, ImportRead &read)
{
    // The text is read only to decide whether a note is due; an empty feedback element adds none.
    if (!readFormattedText(xml, read).isEmpty())
        addNote(read, feedbackNote());
}

bool isFeedback(QStringView name)
{
    // Matches every element name ending in "feedback", for example correctfeedback,
    // partiallycorrectfeedback and generalfeedback.
    return name.endsWith(u"feedback");
}

// One <question> of a kind that is read: the reader stands on its start and
// ends on its end.
void readChoiceQuestion(QXmlStreamReader &xml, QStringView type, int line, const QString &category,
                        ImportRead &read)
{
    ImportedQuestion q;
    q.line = line;
    q.category = category;
    q.level = LevelFromCategory(category);
    bool single = true;
    bool tell = false;
    // Each child start element is read through to its own end by the branches below, so the first
    // EndElement this loop sees is the question's own end tag.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        // A comment is a token of its own, so it is checked before the filter that keeps only
        // start elements.
        if (token == QXmlStreamReader::Comment && xml.text() == kTellComment)
            tell = true;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"questiontext") {
            q.text = readFormattedText(xml, read);
        } else if (name == u"single") {
            const QString value = xml.readElementText().trimmed();
            // Any value other than "false" or "0" keeps the question single-answer; an empty
            // <single> element does too.
            single = !(value == u"false" || value == u"0");
        } else if (name == u"answer") {
            bool ok = false;
            // A fraction that is not a number gives the answer weight 0. A number outside -100 to
            // 100 is clamped to that range.
            const double fraction = xml.attributes().value(QLatin1StringView("fraction")).toDouble(&ok);
            const TextFormat format = formatOf(xml);
            QString raw;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"text")
                    raw = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else if (isFeedback(xml.name()))
                    dropFeedback(xml, read);
                else {
                    if (xml.name() == u"file")
                        addNote(read, pictureNote());
                    xml.skipCurrentElement();
                }
            }
            q.options << ImportedOption{plainText(raw, format, read),
                                        ok ? qBound(-100.0, fraction, 100.0) : 0.0};
        } else if (isFeedback(name)) {
            dropFeedback(xml, read);
        } else {
            if (name == u"image" || name == u"image_base64" || name == u"file")
                addNote(read, pictureNote());
            xml.skipCurrentElement();
        }
    }
    // On an XML error the partly read question is dropped; ReadMoodleXml then reports the error as
    // left out.
    if (xml.hasError())
        return;
    if (type == u"truefalse") {
        // The answers "true" and "false", the correct one with the mark.
        std::optional<bool> answer;
        // Only correct options whose trimmed, lowercased text is "true" or "false" decide the
        // answer. If several qualify, the last one wins, so "True " marked with 100 counts.
        for (const ImportedOption &option : q.options)
            if (option.correct()) {
                const QString t = option.text.trimmed().toLower();
                if (t == u"true")
                    answer = true;
                else if (t == u"false")
                    answer = false;
            }
        if (!answer) {
            leaveOut(read, line,
                     ImportText::tr("the true/false question does not say which answer is correct"));
            return;
        }
        q.kind = ImportedKind::TrueFalse;
        q.answerIsTrue = *answer;
        // The options are cleared because a true/false question keeps its answer only in
        // answerIsTrue.
        q.options.clear();
        read.questions << q;
        return;
    }
    q.kind = single ? ImportedKind::SingleAnswer : ImportedKind::SeveralAnswers;
    q.tellHowMany = tell && !single;
    // The empty case is checked first, so a question with no answers is given that reason rather
    // than "no answer is marked correct".
    if (q.options.isEmpty()) {
        leaveOut(read, line, ImportText::tr("the question has no answers"));
        return;
    }
    if (q.correctCount() == 0) {
        leaveOut(read, line, ImportText::tr("no answer is marked correct"));
        return;
    }
    read.questions << q;
}

// A <question type="category">: the category's path.
QString readCategory(QXmlStreamReader &xml)
{
    QString path;
    // The reader ends on the question's end tag. If there are several <category><text> elements,
    // the last path wins.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"category") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"text")
                    path = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return path;
}

} // namespace

ImportRead ReadMoodleXml(const QByteArray &bytes)
{
    ImportRead read;
    read.format = ImportFormat::MoodleXml;
    QXmlStreamReader xml(bytes);
    bool inQuiz = false;
    QString category;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type declaration discards everything read so far and refuses the whole file.
        if (token == QXmlStreamReader::DTD) {
            read.ok = false;
            read.questions.clear();
            read.leftOut.clear();
            read.message = ImportText::tr("the file declares a document type of its own, which Moodle XML "
                                          "does not have; Pondera does not read it.");
            return read;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!inQuiz) {
            // The first start element must be <quiz>. Otherwise the reader returns with the
            // message and without setting ok.
            if (xml.name() != u"quiz") {
                read.message = ImportText::tr("the file is not Moodle XML: it holds <%1>, not <quiz>.")
                                   .arg(xml.name().toString().left(40));
                return read;
            }
            inQuiz = true;
            read.ok = true;
            continue;
        }
        if (xml.name() != u"question") {
            // Elements inside <quiz> other than <question> are skipped whole, along with their
            // contents.
            xml.skipCurrentElement();
            continue;
        }
        // lineNumber is 64-bit, so it is capped at INT_MAX before it is stored as an int line.
        const int line = static_cast<int>(qMin<qint64>(xml.lineNumber(), INT_MAX));
        const QString type = xml.attributes().value(QLatin1StringView("type")).toString();
        if (type == u"category") {
            // The path applies to every question after it until the next category question.
            category = readCategory(xml);
        } else if (type == u"multichoice" || type == u"truefalse") {
            readChoiceQuestion(xml, type, line, category, read);
        } else {
            leaveOut(read, line, notAChoiceQuestion(typeName(type)));
            // The question is skipped whole so the reader continues at the next element of <quiz>.
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        // An error before <quiz> refuses the whole file. After <quiz>, the questions already read
        // are kept, and a single left-out entry marks the line where reading stopped.
        if (!inQuiz) {
            read.ok = false;
            read.message = ImportText::tr("the file is not Moodle XML: %1 at line %2.")
                               .arg(xml.errorString())
                               .arg(xml.lineNumber());
            return read;
        }
        leaveOut(read, static_cast<int>(qMin<qint64>(xml.lineNumber(), INT_MAX)),
                 ImportText::tr("the file is not well-formed XML from here (%1); the rest was not read")
                     .arg(xml.errorString()));
    }
    // This covers a file that ends, with or without an error, before any start element names
    // <quiz>.
    if (!inQuiz) {
        read.ok = false;
        read.message = ImportText::tr("the file is not Moodle XML: it has no <quiz>.");
    }
    return read;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text)
{
    // Plain text keeps its blanks only when none stands at either end.
    const bool plain = text == text.trimmed() && !text.contains(u'\t');
    xml.writeStartElement(element);
    // Text with a blank at either end, or with a tab, is written as HTML so the platform keeps its
    // layout.
    xml.writeAttribute(QStringLiteral("format"),
                       plain ? QStringLiteral("plain_text") : QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), plain ? text : PlainTextToHtml(text));
    xml.writeEndElement();
}

QString fractionText(double w)
{
    // Five decimals with trailing zeros and the point removed: 50 gives "50", and 100/3 gives
    // "33.33333".
    QString s = QString::number(w, 'f', 5);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s;
}

} // namespace

QByteArray WriteMoodleXml(const QList<ImportedQuestion> &questions)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    QString category;
    bool first = true;
    // k numbers every question from 1 and is used only for the fallback name.
    int k = 0;
    for (const ImportedQuestion &q : questions) {
        ++k;
        // A category question is written before the first question and whenever the category
        // changes, but only when the new category is not empty.
        if ((first || q.category != category) && !q.category.isEmpty()) {
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
            xml.writeStartElement(QStringLiteral("category"));
            xml.writeTextElement(QStringLiteral("text"), q.category.simplified());
            xml.writeEndElement();
            xml.writeEndElement();
        }
        first = false;
        category = q.category;

        const bool trueFalse = q.kind == ImportedKind::TrueFalse;
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"),
                           trueFalse ? QStringLiteral("truefalse") : QStringLiteral("multichoice"));
        if (q.tellHowMany && q.kind == ImportedKind::SeveralAnswers)
            xml.writeComment(kTellComment);
        const QString simplified = q.text.simplified();
        xml.writeStartElement(QStringLiteral("name"));
        // The question's name is its simplified text cut to 40 characters, or "Question k" when
        // the text is blank.
        xml.writeTextElement(QStringLiteral("text"), simplified.isEmpty()
                                                         ? QStringLiteral("Question %1").arg(k)
                                                         : simplified.left(40));
        xml.writeEndElement();
        writeText(xml, QStringLiteral("questiontext"), q.text);
        xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        if (trueFalse) {
            // Both answers are written, true first, with fraction 100 on the correct one. This is
            // the shape readChoiceQuestion accepts for truefalse.
            for (const bool value : {true, false}) {
                xml.writeStartElement(QStringLiteral("answer"));
                xml.writeAttribute(QStringLiteral("fraction"),
                                   value == q.answerIsTrue ? QStringLiteral("100") : QStringLiteral("0"));
                xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
                xml.writeTextElement(QStringLiteral("text"),
                                     value ? QStringLiteral("true") : QStringLiteral("false"));
                xml.writeEndElement();
            }
            // Closes the truefalse question and skips the multichoice elements that follow.
            xml.writeEndElement();
            continue;
        }
        const bool single = q.kind == ImportedKind::SingleAnswer;
        xml.writeTextElement(QStringLiteral("single"),
                             single ? QStringLiteral("true") : QStringLiteral("false"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        const int correct = q.correctCount();
        for (const ImportedOption &option : q.options) {
            double w = option.correct() ? 100.0 : 0.0;
            // Correct answers share +100 and wrong ones share -100. For example, 2 correct of 5
            // gives each correct answer 50 and each wrong one -33.33333. qMax keeps a count of
            // zero from being a divisor.
            if (!single)
                w = option.correct() ? 100.0 / qMax(1, correct)
                                     : -100.0 / qMax<qsizetype>(1, q.options.size() - correct);
            // Answers follow the same plain-or-HTML rule as writeText.
            const bool plain = option.text == option.text.trimmed() && !option.text.contains(u'\t');
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"), fractionText(w));
            xml.writeAttribute(QStringLiteral("format"),
                               plain ? QStringLiteral("plain_text") : QStringLiteral("html"));
            xml.writeTextElement(QStringLiteral("text"), plain ? option.text : PlainTextToHtml(option.text));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closes <quiz>; writeEndDocument then finishes the document.
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
