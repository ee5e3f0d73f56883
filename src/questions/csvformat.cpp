// CSV from a spreadsheet (RFC 4180): a row a question, with the columns
// question, correct answer, three wrong answers and an optional level
// (Easy, Medium, Difficult or 1, 2, 3). Cells are separated by commas,
// semicolons or tabs; a header row is recognised and skipped.
#include "questions/importsupport.h"
#include "questions/questionexport.h"
#include "questions/questionimport.h"

using namespace importsupport;

namespace {

struct Cell
{
    QString text;
    bool quoted = false;
};

struct Row
{
    int line = 0;
    QList<Cell> cells;
};

// The separator the first lines use most: comma, semicolon or tab.
QChar findDelimiter(QStringView text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    int lines = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size() && lines < 5; ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u',')
            ++commas;
        else if (c == u';')
            ++semicolons;
        else if (c == u'\t')
            ++tabs;
        else if (c == u'\n')
            ++lines;
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

// The name a column has apart from its number or letter: "Wrong answer 2"
// and "Wrong answer2" give "wrong answer", "Opción B" gives "opción".
QString columnName(const QString &cell)
{
    QString out;
    for (QChar c : cell)
        if (!c.isDigit())
            out += c.toLower();
    out = out.simplified();
    if (const qsizetype blank = out.lastIndexOf(u' '); blank > 0 && blank == out.size() - 2)
        out.truncate(blank);
    return out;
}

// The first row names the columns, in whatever language: the English names,
// or wrong answers named alike but for their numbers or letters ("Incorrecta
// 1", "Incorrecta 2", "Incorrecta 3"), unlike the correct answer's column.
bool headerRow(const Row &row)
{
    if (row.cells.size() < 2)
        return false;
    const QString first = row.cells[0].text.trimmed().toLower();
    const QString second = row.cells[1].text.trimmed().toLower();
    if (first.startsWith(u"question") &&
        (second.contains(u"answer") || second.contains(u"correct") || second.contains(u"right")))
        return true;
    if (row.cells.size() < 5)
        return false;
    const QString wrong = columnName(row.cells[2].text);
    if (wrong.isEmpty() || wrong == row.cells[2].text.simplified().toLower() ||
        columnName(row.cells[1].text) == wrong)
        return false;
    for (qsizetype k = 3; k < 5; ++k)
        if (columnName(row.cells[k].text) != wrong)
            return false;
    return true;
}

} // namespace

ImportRead ReadCsv(const QByteArray &bytes, char delimiter)
{
    ImportRead read;
    read.format = ImportFormat::Csv;
    read.ok = true;
    const QString text = DecodeExchangeText(bytes);
    const QChar sep = delimiter ? QChar(QLatin1Char(delimiter)) : findDelimiter(text);

    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    bool firstRow = true;
    while (pos < n) {
        Row row;
        row.line = line;
        bool rowEnds = false;
        while (!rowEnds) {
            Cell cell;
            if (pos < n && text[pos] == u'"') {
                cell.quoted = true;
                ++pos;
                bool closed = false;
                while (pos < n) {
                    const QChar c = text[pos];
                    if (c == u'"') {
                        if (pos + 1 < n && text[pos + 1] == u'"') {
                            cell.text += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        closed = true;
                        break;
                    }
                    if (c == u'\r' && pos + 1 < n && text[pos + 1] == u'\n') {
                        ++pos;
                        continue; // a CR LF in a cell is one line break
                    }
                    if (c == u'\n')
                        ++line;
                    cell.text += c;
                    ++pos;
                }
                if (!closed) {
                    leaveOut(read, row.line,
                             ImportText::tr("a quoted cell is not closed; the rest of the file was "
                                            "not read"));
                    return read;
                }
            }
            // An unquoted cell, or what follows a closing quote, runs to the
            // separator or the line end.
            const qsizetype start = pos;
            while (pos < n && text[pos] != sep && text[pos] != u'\n' && text[pos] != u'\r')
                ++pos;
            cell.text += QStringView(text).mid(start, pos - start);
            if (!cell.quoted)
                cell.text = cell.text.trimmed();
            row.cells << cell;
            if (pos < n && text[pos] == sep) {
                ++pos;
                continue;
            }
            rowEnds = true;
            if (pos < n && text[pos] == u'\r')
                ++pos;
            if (pos < n && text[pos] == u'\n')
                ++pos;
            ++line;
        }

        // Cells left empty at the end of a row are the spreadsheet's.
        while (!row.cells.isEmpty() && row.cells.back().text.trimmed().isEmpty())
            row.cells.removeLast();
        if (row.cells.isEmpty())
            continue;
        if (firstRow) {
            firstRow = false;
            if (headerRow(row))
                continue;
        }
        const qsizetype count = row.cells.size();
        if (count > 6) {
            leaveOut(
                read, row.line,
                ImportText::tr("the row has %1 cells; a question has at most 6: the question, the correct "
                               "answer, three wrong answers and a level")
                    .arg(count));
            continue;
        }
        ImportedQuestion q;
        q.kind = ImportedKind::SingleAnswer;
        q.line = row.line;
        q.text = row.cells[0].text;
        if (count == 6) {
            q.level = LevelFromColumn(row.cells[5].text);
            if (!q.level) {
                leaveOut(read, row.line,
                         ImportText::tr("the level \"%1\" is not Easy, Medium, Difficult, 1, 2 or 3")
                             .arg(row.cells[5].text.left(40)));
                continue;
            }
        }
        if (count < 2 || row.cells[1].text.trimmed().isEmpty()) {
            leaveOut(read, row.line, ImportText::tr("the row has no correct answer"));
            continue;
        }
        for (qsizetype k = 1; k < qMin<qsizetype>(count, 5); ++k) {
            if (k > 1 && row.cells[k].text.trimmed().isEmpty())
                continue; // an empty wrong answer is no answer
            q.options << ImportedOption{row.cells[k].text, k == 1 ? 100.0 : 0.0};
        }
        read.questions << q;
    }
    return read;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

QString csvCell(const QString &text)
{
    const bool quote = text.contains(u',') || text.contains(u';') || text.contains(u'"') ||
                       text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') ||
                       text != text.trimmed();
    if (!quote)
        return text;
    QString out = text;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

} // namespace

QByteArray WriteCsv(const QList<ImportedQuestion> &questions)
{
    QString out =
        QStringLiteral("Question,Correct answer,Wrong answer 1,Wrong answer 2,Wrong answer 3,Level\r\n");
    for (const ImportedQuestion &q : questions) {
        QStringList cells{csvCell(q.text)};
        for (const ImportedOption &option : q.options)
            if (option.correct())
                cells << csvCell(option.text);
        for (const ImportedOption &option : q.options)
            if (!option.correct())
                cells << csvCell(option.text);
        while (cells.size() < 5)
            cells << QString();
        cells << (q.level ? categoryName(*q.level) : QString());
        out += cells.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString ExportCategory(const QString &fileName, std::optional<Category> level)
{
    QString name = fileName.simplified();
    name.replace(u'/', u'-');
    QString path = QStringLiteral("$course$/") + (name.isEmpty() ? QStringLiteral("Pondera") : name);
    if (level)
        path += u'/' + categoryName(*level);
    return path;
}
