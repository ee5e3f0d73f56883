/*
 * Runs --import and --export without any window. An import checks OUT's extension, that OUT does
 * not exist yet and that its folder does, all before SOURCE is read. It then fits the questions to
 * a game question file or a test, writes OUT only when at least one question was kept, and maps
 * each outcome to the header's exit codes. An export finds a writer by its command name, reads the
 * file with the editors' readers, converts its questions and returns the written bytes for
 * standard output.
 */
#include "app/importcommand.h"

#include "mctest/testfile.h"
#include "mctest/testimport.h"
#include "questions/exchangeformats.h"
#include "questions/gameimport.h"
#include "questions/questionbank.h"
#include "questions/questionimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Compares only the part after the last dot, ignoring case, so "quiz.PDG" matches "pdg" and
// "quiz.pdg.bak" does not.
bool hasSuffix(const QString &path, const char *suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1StringView(suffix), Qt::CaseInsensitive) == 0;
}

// The test options of a test made by import: results saved, feedback shown,
// a mark for each correct answer.
TestFile newImportedTest(const QList<TestQuestion> &questions)
{
    TestFile test;
    test.savePerformance = true;
    test.immediateFeedback = true;
    test.marking = MarkingScheme::MarkEachCorrect;
    test.questions = questions;
    test.font = editorDefaultFont();
    return test;
}

} // namespace

ImportCommandOutput importCommand(const QString &source, const QString &out, bool replace, Category level)
{
    ImportCommandOutput result;
    // The output's suffix alone decides between a game question file and a test.
    const bool game = hasSuffix(out, "pdg");
    if (!game && !hasSuffix(out, "pdt")) {
        result.error = QStringLiteral("pondera: ") +
                       QCoreApplication::translate(
                           "CommandLine", "%1 must end in .pdg (a game question file) or .pdt (a test)")
                           .arg(out);
        return result;
    }
    if (QFileInfo::exists(out)) {
        result.error =
            QStringLiteral("pondera: ") +
            QCoreApplication::translate("CommandLine", "%1 exists already; it is not overwritten").arg(out);
        return result;
    }
    if (const QFileInfo folder(QFileInfo(out).absolutePath()); !folder.isDir()) {
        result.error =
            QStringLiteral("pondera: ") +
            QCoreApplication::translate("CommandLine", "%1 cannot be written: the folder %2 does not exist")
                .arg(out, QDir::toNativeSeparators(folder.filePath()));
        return result;
    }
    const ImportRead read = ReadImportFile(source);
    if (!read.ok) {
        result.error = QStringLiteral("pondera: ") + read.message;
        return result;
    }
    bool written = false;
    bool playable = true;
    int imported = 0;
    if (game) {
        // Limited to kMaxQuestions; level is used only for questions whose source gives none.
        GameImport fitted = FitForGames(read, level, replace, kMaxQuestions);
        imported = fitted.report.imported;
        if (imported > 0) {
            // The shortfall is stored before lines() is called, so the printed report ends with
            // what the quiz lacks. A level with no question clears playable, which gives exit code
            // 1 while keeping the written file.
            fitted.report.afterwards = LevelShortfall(fitted.questions, &playable);
            written = WriteQuestionFile(out, fitted.questions, editorFileFont()) == WriteStatus::Ok;
        }
        result.report = fitted.report.lines();
    } else {
        const TestImport fitted = FitForTest(read, replace, kTestCapacity);
        result.report = fitted.report.lines();
        imported = fitted.report.imported;
        if (imported > 0)
            written = WriteTestFile(newImportedTest(fitted.questions), out).status == WriteStatus::Ok;
    }
    // With nothing imported, no file is written, and the report still says why each question was
    // left out.
    if (imported == 0) {
        result.exitCode = 1;
        return result;
    }
    if (!written) {
        // After a failed write the report is dropped, so only the error is printed.
        result.report.clear();
        result.error = QStringLiteral("pondera: ") +
                       QCoreApplication::translate("CommandLine", "%1 cannot be written").arg(out);
        return result;
    }
    result.exitCode = playable ? 0 : 1;
    return result;
}

ExportCommandOutput exportCommand(const QString &format, const QString &file)
{
    ExportCommandOutput result;
    const std::optional<ImportFormat> id = exchangeFormatByCommandName(format);
    // A name that is unknown, or a format with no writer, is refused with the list of names the
    // games side exports.
    if (!id || !exchangeFormat(*id).write) {
        result.error = QStringLiteral("pondera: ") +
                       QCoreApplication::translate("CommandLine", "--export writes %1, not \"%2\"")
                           .arg(exportCommandNames(ExchangeSide::Games), format);
        return result;
    }
    const ExchangeFormat &chosen = exchangeFormat(*id);
    QList<ImportedQuestion> questions;
    const QString name = TestName(file);
    // A .pdt is read as a test, which some formats are not written for; any other name is read as
    // a game question file.
    if (hasSuffix(file, "pdt")) {
        if (!chosen.writtenFor(ExchangeSide::Tests)) {
            result.error =
                QStringLiteral("pondera: ") +
                QCoreApplication::translate("CommandLine", "%1 is written for game question files only")
                    .arg(chosen.name);
            return result;
        }
        const TestReadResult read = ReadTestFile(file, TestReader::Editor);
        if (!read.ok) {
            result.error = QStringLiteral("pondera: ") +
                           QCoreApplication::translate("CommandLine", "cannot read the test %1 (%2)")
                               .arg(file, read.message.trimmed());
            return result;
        }
        questions = TestQuestionsForExport(read.test.questions, name);
    } else {
        const QuestionListRead read = ReadQuestionList(file, kMaxQuestions, editorFileFont());
        if (read.status != ListReadStatus::Ok) {
            result.error =
                QStringLiteral("pondera: ") +
                QCoreApplication::translate("CommandLine", "cannot read the game question file %1").arg(file);
            return result;
        }
        questions = GameQuestionsForExport(read.questions, name);
    }
    // The same name from TestName goes to both the question conversion and the writer.
    result.bytes = chosen.write(questions, name);
    result.exitCode = 0;
    return result;
}
