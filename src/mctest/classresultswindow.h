#pragma once

#include "mctest/classresults.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QTimer;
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
    // The height the window's layout gives the chart. It is no least height:
    // on a screen too small for the window the chart is drawn lower rather
    // than covered by the table below it.
    void setShownHeight(int height);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    const std::array<int, 10> &bands() const { return m_bands; }
    // The bar of band i, in the chart's pixels (empty for a band of 0).
    QRect barRect(int band) const;
    // Where the count over band i's bar is written (empty for a band of 0),
    // and where the chart's title is.
    QRect countRect(int band) const;
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotArea() const;
    int scaleTop() const;
    std::array<int, 10> m_bands{};
    int m_height = 0;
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

    // Draws the window at the scale of the window that opens it (larger when
    // that one fills a projector), at its size at that scale. Called before
    // the results are shown.
    void drawAtScale(double scale);

    // Reads the results of the test at testPath, of questionCount questions
    // marked out of maximum, and shows them. The files are read a few at a
    // time (TimerRead), so that the window answers meanwhile; a reading that
    // takes longer than half a second shows its progress (TimerProgress).
    void showResults(const QString &testPath, int questionCount, int maximum);
    // Reads the files again.
    void refresh();
    // Asks where, and writes the table there as a CSV file.
    void exportCsv();

    // While the files are being read.
    bool reading() const { return m_reader != nullptr; }
    // How long one slice of reading goes on (at least one file is read).
    int readSliceMs = 30;

    const ClassResults &results() const { return m_results; }
    const ClassSummary &summary() const { return m_summary; }

    QLabel *titleLabel = nullptr;        // Title
    QLabel *summaryLabel = nullptr;      // Summary
    QLabel *versionsLabel = nullptr;     // Versions: the attempts at other versions left out
    QCheckBox *versionsBox = nullptr;    // OtherVersions: count them all the same
    QProgressBar *progressBar = nullptr; // Progress
    QTimer *timerRead = nullptr;         // TimerRead: the next files
    QTimer *timerProgress = nullptr;     // TimerProgress: the bar, once reading takes long
    ResultsChart *chart = nullptr;       // Chart
    QTreeWidget *candidates = nullptr;   // Candidates
    QTableWidget *questions = nullptr;   // Questions
    QPlainTextEdit *notes = nullptr;     // Notes
    QLabel *help = nullptr;              // Help
    QPushButton *refreshButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *closeButton = nullptr;

    // Closing the window drops a reading still under way.
    void done(int result) override;

private:
    void onTimerRead();
    void onTimerProgress();
    void readingDone();
    void summarise();
    void fill();
    void fillSummary();
    void fillCandidates();
    void fillQuestions();
    void fitQuestionsHeight();

    SharedState &m_state;
    QString m_testPath;
    int m_questionCount = 0;
    int m_maximum = 0;
    ClassResults m_results;
    ClassSummary m_summary;
    ClassSummary m_versions; // this version's attempts alone, for the line on the others
    std::unique_ptr<ClassResultsReader> m_reader;
    int m_questionRowHeight = 0; // the question table's rows at scale 1
};
