#pragma once

#include "mctest/classresults.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class SharedState;

// The bar chart of the class: how many latest attempts fall in each band of
// ten percent, drawn with QPainter.
class ResultsChart final : public QWidget
{
    Q_OBJECT
public:
    explicit ResultsChart(QWidget *parent);
    void setBands(const std::array<int, 10> &bands);
    const std::array<int, 10> &bands() const { return m_bands; }
    // The bar of band i, in the chart's pixels (empty for a band of 0).
    QRect barRect(int band) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotArea() const;
    int scaleTop() const;
    std::array<int, 10> m_bands{};
};

// "ClassResults": every candidate's attempts at the loaded test, the class at
// a glance and the questions the class found hardest, read from the results
// files beside the test. Nothing here writes a results file.
class ClassResultsWindow final : public QDialog
{
    Q_OBJECT
public:
    // The columns of the candidates' table.
    enum Column { Candidate, Date, Time, Score, OutOf, Percent, Wrong, Unanswered, ColumnCount };

    explicit ClassResultsWindow(SharedState &state, QWidget *parent = nullptr);

    // Reads the results of the test at testPath, of questionCount questions,
    // and shows them.
    void showResults(const QString &testPath, int questionCount);
    // Reads the files again.
    void refresh();
    // Asks where, and writes the table there as a CSV file.
    void exportCsv();

    const ClassResults &results() const { return m_results; }
    const ClassSummary &summary() const { return m_summary; }

    // How long a file under the runner's lock is waited for.
    int lockWaitMs = 500;

    QLabel *titleLabel = nullptr;      // Title
    QLabel *summaryLabel = nullptr;    // Summary
    ResultsChart *chart = nullptr;     // Chart
    QTreeWidget *candidates = nullptr; // Candidates
    QTableWidget *questions = nullptr; // Questions
    QPlainTextEdit *notes = nullptr;   // Notes
    QLabel *help = nullptr;            // Help
    QPushButton *refreshButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *closeButton = nullptr;

private:
    void fill();
    void fillCandidates();
    void fillQuestions();

    SharedState &m_state;
    QString m_testPath;
    int m_questionCount = 0;
    ClassResults m_results;
    ClassSummary m_summary;
};
