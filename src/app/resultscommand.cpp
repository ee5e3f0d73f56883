#include "app/resultscommand.h"

#include "mctest/classresults.h"
#include "mctest/testfile.h"

#include <QCoreApplication>
#include <QFileInfo>

ResultsCommandOutput resultsCommand(const QString &testPath)
{
    ResultsCommandOutput out;
    const QString path = QFileInfo(testPath).absoluteFilePath();
    // As the runner would load it: a test of which not one question can be
    // read is no test, and its name no test's.
    const TestReadResult read = ReadTestFile(path, TestReader::Runner);
    if (!QFileInfo(path).isFile() || (!read.ok && read.test.questionCount() == 0)) {
        const QString why = read.message.trimmed();
        out.error = QStringLiteral("pondera: ") +
                    (why.isEmpty()
                         ? QCoreApplication::translate("CommandLine", "cannot read the test %1").arg(testPath)
                         : QCoreApplication::translate("CommandLine", "cannot read the test %1 (%2)")
                               .arg(testPath, why));
        return out;
    }
    out.csv = ClassResultsCsv(ReadClassResults(path));
    out.exitCode = 0;
    return out;
}
