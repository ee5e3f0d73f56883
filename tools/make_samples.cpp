// Turns the plain source lists of the sample quizzes into game question files,
// written by the program's own writer.
// Usage: make_samples SOURCE_FOLDER OUTPUT_FOLDER
//
// A source list is UTF-8 text:
//   font: Verdana|0|0|18
//   == Easy            (then == Medium, == Difficult)
//   question text
//   * the correct answer
//   - a wrong answer   (three of them)
// with a blank line between questions and '#' starting a comment line.
#include "questions/questionbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

bool fail(const QString &file, int line, const QString &why)
{
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file), line, qPrintable(why));
    return false;
}

// Reads one source list and appends each question to `questions` once it has all four answers. A
// "font:" line sets `font`. Returns false at the first fault, after printing where it is;
// questions appended before that stay in the list.
bool parse(const QString &path, QList<GameQuestion> &questions, DisplayFont &font)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(path, 0, QStringLiteral("cannot read"));
    // Splits on '\n' only. The trimmed() call below removes a '\r' left by CRLF line ends. A final
    // newline gives one last empty line, which is treated as a blank line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    int category = 0;
    GameQuestion current;
    // Counts the answers of the current question: 0 to 3 while gathering them and 4 once the
    // question is complete.
    int answers = -1; // -1: waiting for a question text
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int lineNo = i + 1;
        // Comments are tested before anything else, so a '#' line may also sit between a question
        // and its answers.
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("font:"))) {
            // mid(5) drops "font:". For "font: Verdana|0|0|18" the parts are the name, bold "0",
            // italic "0" and size "18". Only the exact text "1" turns bold or italic on, and a
            // size that is not a number becomes 0 through toInt.
            const QStringList parts = line.mid(5).trimmed().split(u'|');
            if (parts.size() != 4)
                return fail(path, lineNo, QStringLiteral("font: NAME|BOLD|ITALIC|SIZE"));
            font.name = parts[0];
            font.bold = parts[1] == QStringLiteral("1");
            font.italic = parts[2] == QStringLiteral("1");
            font.size = static_cast<qint16>(parts[3].toInt());
            continue;
        }
        if (line.startsWith(QStringLiteral("=="))) {
            const QString name = line.mid(2).trimmed();
            category = name == QStringLiteral("Easy")        ? 1
                       : name == QStringLiteral("Medium")    ? 2
                       : name == QStringLiteral("Difficult") ? 3
                                                             : 0;
            if (!category)
                return fail(path, lineNo, QStringLiteral("unknown category"));
            continue;
        }
        if (line.isEmpty()) {
            // A blank line ends a question and must not cut one short. A blank line before the
            // first question (-1) or after a complete one (4) is accepted.
            if (answers >= 0 && answers < 4)
                return fail(path, lineNo, QStringLiteral("question with fewer than four answers"));
            continue;
        }
        // A question text is expected here. With answers at 4, a new question may follow its
        // predecessor's last answer without a blank line.
        if (answers < 0 || answers == 4) {
            if (line.startsWith(QStringLiteral("* ")) || line.startsWith(QStringLiteral("- ")))
                return fail(path, lineNo, QStringLiteral("answer without a question"));
            if (!category)
                return fail(path, lineNo, QStringLiteral("question before a category"));
            current = GameQuestion{};
            current.text = line;
            current.category = static_cast<Category>(category);
            answers = 0;
            continue;
        }
        const bool correct = line.startsWith(QStringLiteral("* "));
        if (!correct && !line.startsWith(QStringLiteral("- ")))
            return fail(path, lineNo, QStringLiteral("expected an answer"));
        // The first answer must be the one marked '*', and the next three must be marked '-'. For
        // example, "* Paris" in second place fails here, and so does "- Lyon" in first place.
        if (correct != (answers == 0))
            return fail(path, lineNo, QStringLiteral("the correct answer comes first, marked '*'"));
        // The post-increment stores the answer at the old count, then counts it. The question is
        // appended exactly once, when the count reaches 4.
        current.answers[static_cast<size_t>(answers++)] = line.mid(2).trimmed();
        if (answers == 4)
            questions.append(current);
    }
    // The file ended part way through a question. The fault is reported against the last line
    // number, which counts the empty piece after a final newline.
    if (answers >= 0 && answers < 4)
        return fail(path, static_cast<int>(lines.size()), QStringLiteral("last question incomplete"));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Exits with 2 for wrong usage and 1 at the first file that fails. Files converted before that
    // failure stay written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_samples SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // mkpath creates the output folder and any missing parents, and does nothing if they already
    // exist.
    QDir().mkpath(output.path());
    int written = 0;
    // Only "*.txt" files are read, in name order. Each file starts with an empty list and a
    // default DisplayFont, so a list with no "font:" line is written with that default.
    for (const QFileInfo &info : source.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QList<GameQuestion> questions;
        DisplayFont font;
        if (!parse(info.filePath(), questions, font))
            return 1;
        // completeBaseName keeps every dot but the last suffix, so "Quiz.v2.txt" becomes
        // "Quiz.v2.pdg".
        const QString target = output.filePath(info.completeBaseName() + QStringLiteral(".pdg"));
        switch (WriteQuestionFile(target, questions, font)) {
        case WriteStatus::Ok:
            ++written;
            break;
        case WriteStatus::UnwritableCharacter:
            std::fprintf(stderr, "%s: a text holds a character that Windows-1252 cannot store\n",
                         qPrintable(info.filePath()));
            return 1;
        case WriteStatus::CannotWrite:
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(target));
            return 1;
        }
    }
    std::printf("%d sample quizzes written to %s\n", written, qPrintable(output.path()));
    return 0;
}
