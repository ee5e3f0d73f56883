#pragma once

#include <QByteArray>
#include <QString>

// `pondera --results TEST.pdt`: the class's results at a test as CSV, the
// same file that the class results window exports.
struct ResultsCommandOutput
{
    int exitCode = 1;
    QByteArray csv; // for standard output
    QString error;  // for standard error, when the test cannot be read
};

ResultsCommandOutput resultsCommand(const QString &testPath);
