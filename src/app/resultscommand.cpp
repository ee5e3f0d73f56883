#include "app/resultscommand.h"

#include "mctest/classresults.h"
#include "mctest/testfile.h"

#include <QFileInfo>

ResultsCommandOutput resultsCommand(const QString &testPath)
{
    ResultsCommandOutput out;
    const QString path = QFileInfo(testPath).absoluteFilePath();
    // As the runner would load it: a test of which not one question can be
    // read is no test, and its name no test's.
    const TestReadResult read = ReadTestFile(path, TestReader::Runner);
    if (!QFileInfo(path).isFile() || (!read.ok && read.test.questionCount() == 0)) {
        out.error = QStringLiteral("pondera: cannot read the test %1").arg(testPath);
        if (const QString why = read.message.trimmed(); !why.isEmpty())
            out.error += QStringLiteral(" (%1)").arg(why);
        return out;
    }
    out.csv = ClassResultsCsv(ReadClassResults(path));
    out.exitCode = 0;
    return out;
}
