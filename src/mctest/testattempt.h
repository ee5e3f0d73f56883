#pragma once

#include "mctest/marking.h"
#include "mctest/results.h"
#include "mctest/testfile.h"
#include "questions/seams.h"

#include <QList>
#include <QString>
#include <optional>

// The runner's messages. The constants hold the English; they are shown
// through QCoreApplication::translate("TestAttempt", ...).
namespace messages {
inline const QString tooManyAnswers = QStringLiteral(
    QT_TRANSLATE_NOOP("TestAttempt", "You have selected too many answers. You will lose marks for this."));
// "You are asked to answer 3 questions!"
QString tooFewAnswers(int correctCount, const Speech &say = Speech());
inline const QString questionsUnanswered =
    QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "You have one or more questions unanswered!"));
// The results of an attempt could not be written (to the file at `path`,
// whose lock was held by `heldBy` when that is known).
QString resultsNotRecorded(const QString &candidateName, const QString &path, const QString &heldBy = {});
inline const QString waitingForResults =
    QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Waiting for the results file\u2026"));
// Who holds the results file, under waitingForResults.
QString resultsFileInUse(const QString &heldBy);
// Asked before the results of an attempt are given up.
QString dropResults(const QString &candidateName);
inline const QString tryAgain = QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Try again"));
inline const QString saveElsewhere = QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Save elsewhere\u2026"));
inline const QString dontRecord = QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Don't record"));
inline const QString dropThem = QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Drop the results"));
inline const QString keepThem = QStringLiteral(QT_TRANSLATE_NOOP("TestAttempt", "Go back"));
// One of the constants above in the language of `say`.
QString shown(const QString &message, const Speech &say = Speech());
} // namespace messages

// How a question is put to the candidate.
enum class AnswerPanel {
    TrueFalse,      // "True" and "False"
    SingleAnswer,   // option buttons: one correct, and the candidate is told so
    SeveralAnswers, // check boxes, with a note line under them
};

AnswerPanel panelFor(const TestQuestion &question);
// The note line under the check boxes.
QString noteLineFor(const TestQuestion &question, const Speech &say = Speech());

// Draws the display order of every question: option k of a question with n
// options goes to a free position among 0 to n - 1, drawn at random.
QList<QuestionState> DrawDisplayOrder(const TestFile &test, Random &random);

// What finishing an attempt did.
struct AttemptEnd
{
    MarkResult mark;
    std::optional<ResultsWrite> results; // written when the test saves performance
    bool showFeedback = false;
    QString feedback; // the feedback text, when it is shown
    QDateTime when;   // when the attempt was finished: the time its results carry
};

// The state of one attempt at the loaded test: which options are shown
// where, what the candidate selected, where they are, and whether an
// attempt is under way. The runner's window shows what it holds.
class TestAttempt
{
public:
    TestFile test;
    QString path;
    bool gameFile = false;
    QList<QuestionState> states; // one a question, question 1 first
    int current = 1;
    bool inProgress = false;
    QString candidateName;
    // How long writing the results waits for another writer's lock on the
    // file; the caller's thread waits all that time.
    int resultsLockWaitMs = 15000;

    bool isLoaded() const { return m_loaded; }
    int questionCount() const { return test.questionCount(); }
    const TestQuestion *currentQuestion() const { return test.question(current); }
    const QuestionState *state(int k) const;

    // Reads the file (a game question file when its name ends in ".pdg"),
    // draws the display order and clears every selection. fontInUse is kept
    // when the file names no font. On a failure the questions read before
    // the fault stay loaded; a file of which not one question could be read
    // leaves no test loaded.
    TestReadResult LoadTest(const QString &path, Random &random, const DisplayFont &fontInUse);
    // Uses a test already read (the display order is drawn anew).
    void setTest(TestFile file, const QString &filePath, bool isGameFile, Random &random);

    void StartAttempt(const QString &name);

    // The warning due on leaving the current question, if any.
    std::optional<QString> CheckAnswerCount(const Speech &say = Speech()) const;

    void GoFirst() { GoTo(1); }
    void GoBack() { GoTo(current - 1); }
    void GoNext() { GoTo(current + 1); }
    void GoTo(int k);
    bool canGoBack() const { return current > 1; }
    bool canGoNext() const { return current < questionCount(); }

    // The candidate's choice on the current question. On the single-answer
    // and true/false panels (True = position 0, False = 1) a choice clears the
    // others; on the several-answers panel it sets the position as given.
    void choose(int position);
    void setSelected(int position, bool selected);
    void toggle(int position);
    bool isSelected(int k, int position) const;
    bool isAnswered(int k) const;

    std::optional<int> FirstUnanswered() const;

    // Marks the attempt, writes the results file when the test saves
    // performance, builds the feedback when it gives it; then the attempt is
    // over and every selection cleared. The display order stays.
    //
    // When the results file cannot be written, nothing is cleared: the
    // attempt stays under way with its results pending, until they are
    // written (RetryResults, SaveResultsAs) or given up (DropResults), or the
    // candidate goes back to the test (ResumeAttempt).
    AttemptEnd EndAttempt(const Clock &clock, const QLocale &locale = QLocale::system(),
                          const Speech &say = Speech());

    bool resultsPending() const { return m_pending.has_value(); }
    // Writes the pending results to the candidate's results file again, with
    // the time the attempt was finished; the attempt is over once they are written.
    ResultsWrite RetryResults();
    // Appends the pending results to the results file at filePath instead.
    ResultsWrite SaveResultsAs(const QString &filePath);
    // Gives the pending results up: the attempt is over, unrecorded.
    void DropResults();
    // Forgets the pending results: the attempt goes on as it was.
    void ResumeAttempt();
    // The file the pending results were meant for (empty for a name that
    // cannot be a file's).
    QString pendingResultsPath() const;

    void clearSelections();
    void CloseTest();

private:
    struct PendingResults
    {
        MarkResult mark;
        QDateTime when;
        QLocale locale;
        QString path;
    };

    QuestionState *currentState();
    // The attempt is over: every selection is cleared for the next candidate.
    void closeAttempt();
    ResultsWrite settle(const ResultsWrite &write);

    bool m_loaded = false;
    std::optional<PendingResults> m_pending;
};
