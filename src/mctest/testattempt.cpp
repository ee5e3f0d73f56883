/*
 * Runs one candidate's sitting of a loaded test. It draws where each option is shown, records
 * selections by shown position, warns about answer counts and marks and records the attempt at its
 * end. TestAttempt holds the test, one QuestionState per question and a 1-based current index that
 * every selection method works on. LoadTest or setTest comes before StartAttempt. When EndAttempt
 * cannot write the results file, it keeps a pending record until RetryResults, SaveResultsAs,
 * DropResults or ResumeAttempt settles it.
 */
#include "mctest/testattempt.h"

#include <QCoreApplication>
#include <QDir>

QString messages::shown(const QString &message, const Speech &say)
{
    // The message's English text is the lookup key, so a translation is found only when it matches
    // an entry under this context.
    return say.translate("TestAttempt", message.toUtf8().constData());
}

QString messages::tooFewAnswers(int correctCount, const Speech &say)
{
    return say.translate("TestAttempt", "You are asked to answer %1 questions!").arg(correctCount);
}

QString messages::resultsNotRecorded(const QString &candidateName, const QString &path, const QString &heldBy)
{
    // Built in order: the general failure, then the path when known, then who holds the lock, then
    // the note that the answers are kept.
    QString text = cannotWrite + QStringLiteral("\n\n");
    if (!path.isEmpty())
        text += QCoreApplication::translate("TestAttempt", "The results could not be written to\n%1\n\n")
                    .arg(QDir::toNativeSeparators(path));
    if (!heldBy.isEmpty())
        text += resultsFileInUse(heldBy) + QStringLiteral("\n\n");
    return text +
           QCoreApplication::translate("TestAttempt", "%1's answers are kept until the results are saved.")
               .arg(candidateName);
}

QString messages::resultsFileInUse(const QString &heldBy)
{
    // An unknown holder gives an empty string rather than a sentence with a blank name.
    return heldBy.isEmpty()
               ? QString()
               : QCoreApplication::translate("TestAttempt", "The file is in use by %1.").arg(heldBy);
}

QString messages::dropResults(const QString &candidateName)
{
    return QCoreApplication::translate(
               "TestAttempt",
               "%1's results will not be recorded anywhere, and the answers will be cleared.\n\n"
               "Drop the results?")
        .arg(candidateName);
}

AnswerPanel panelFor(const TestQuestion &question)
{
    if (question.isTrueFalse())
        return AnswerPanel::TrueFalse;
    // A single correct answer gets option buttons only when the candidate is told the count;
    // otherwise check boxes hide how many are correct.
    if (question.correctCount == 1 && question.tellCandidate)
        return AnswerPanel::SingleAnswer;
    return AnswerPanel::SeveralAnswers;
}

QString noteLineFor(const TestQuestion &question, const Speech &say)
{
    // Told questions state the count, e.g. "3 answers are correct."; the rest only allow several
    // picks.
    if (question.tellCandidate)
        return say.translate("TestAttempt", "%1 answers are correct.").arg(question.correctCount);
    return say.translate("TestAttempt", "You may select more than one answer.");
}

QList<QuestionState> DrawDisplayOrder(const TestFile &test, Random &random)
{
    // A generator that keeps landing on taken places (a scripted one, say)
    // gets this many tries before the first free place is taken.
    constexpr int kTries = 1000;
    QList<QuestionState> states;
    states.reserve(test.questions.size());
    for (const TestQuestion &q : test.questions) {
        QuestionState s;
        // True/false keeps a fixed order: position 0 is True, 1 is False, and positionOf is not
        // filled.
        if (q.isTrueFalse()) {
            s.correctAt[0] = q.answerIsTrue;
            s.correctAt[1] = !q.answerIsTrue;
            states << s;
            continue;
        }
        // The option count is clamped to 1..kMaxOptions, so a question with 0 options still gets
        // one position.
        const int n = qBound(1, static_cast<int>(q.optionCount), kMaxOptions);
        std::array<bool, kMaxOptions> taken{};
        // -1 marks options beyond n as not shown anywhere.
        s.positionOf.fill(-1);
        for (int k = 0; k < n; ++k) {
            int p = -1;
            for (int t = 0; t < kTries; ++t) {
                // The generator's value is taken as 1-based and clamped into 0..n-1, so an
                // out-of-range draw lands on an end position, never outside the array.
                const int drawn = qBound(0, random.position(n) - 1, n - 1);
                if (!taken[static_cast<size_t>(drawn)]) {
                    p = drawn;
                    break;
                }
            }
            if (p < 0)
                p = static_cast<int>(std::find(taken.begin(), taken.begin() + n, false) - taken.begin());
            taken[static_cast<size_t>(p)] = true;
            s.positionOf[static_cast<size_t>(k)] = p;
        }
        // The file's first correctCount options are the correct ones, and their shown positions
        // are marked. Example: n=4, correctCount=2 and positionOf={2,0,3,1} mark positions 2 and
        // 0.
        for (int k = 0; k < qMin<int>(q.correctCount, n); ++k)
            s.correctAt[static_cast<size_t>(s.positionOf[static_cast<size_t>(k)])] = true;
        states << s;
    }
    return states;
}

const QuestionState *TestAttempt::state(int k) const
{
    // Questions are numbered from 1. A k of 0, below 0 or past the end gives null rather than an
    // out-of-range index.
    return k >= 1 && k <= states.size() ? &states[k - 1] : nullptr;
}

QuestionState *TestAttempt::currentState()
{
    return current >= 1 && current <= states.size() ? &states[current - 1] : nullptr;
}

TestReadResult TestAttempt::LoadTest(const QString &filePath, Random &random, const DisplayFont &fontInUse)
{
    const bool isGame = isGameFilePath(filePath);
    TestReadResult read = isGame ? ReadGameFileAsTest(filePath, fontInUse)
                                 : ReadTestFile(filePath, TestReader::Runner, fontInUse);
    // A failed read that still produced questions is kept, so a partly read file can still be sat.
    if (!read.ok && read.test.questions.isEmpty()) {
        // Nothing to sit: the runner stays empty.
        CloseTest();
        return read;
    }
    setTest(read.test, filePath, isGame, random);
    return read;
}

void TestAttempt::setTest(TestFile file, const QString &filePath, bool isGameFile, Random &random)
{
    test = std::move(file);
    path = filePath;
    gameFile = isGameFile;
    // A fresh draw builds new states, and that is what clears every earlier selection.
    states = DrawDisplayOrder(test, random);
    current = 1;
    inProgress = false;
    m_loaded = true;
}

void TestAttempt::StartAttempt(const QString &name)
{
    candidateName = name;
    // Starting drops any results still pending from the previous candidate.
    m_pending.reset();
    inProgress = true;
    current = 1;
}

std::optional<QString> TestAttempt::CheckAnswerCount(const Speech &say) const
{
    const TestQuestion *q = currentQuestion();
    const QuestionState *s = state(current);
    // Only told questions with several correct answers are checked.
    if (!q || !s || q->isTrueFalse() || !q->tellCandidate || q->correctCount <= 1)
        return std::nullopt;
    const int c = q->correctCount;
    const int j = s->selectedCount();
    if (j > c)
        return messages::shown(messages::tooManyAnswers, say);
    // An empty selection gives no warning here; FirstUnanswered finds those questions. Example:
    // with c=3, j=2 warns too few and j=4 warns too many.
    if (j > 0 && j < c)
        return messages::tooFewAnswers(c, say);
    return std::nullopt;
}

void TestAttempt::GoTo(int k)
{
    // qMax keeps the upper bound at 1 or more, so with no questions current stays 1 and qBound
    // never gets a maximum below its minimum.
    current = qBound(1, k, qMax(1, questionCount()));
}

void TestAttempt::choose(int position)
{
    const TestQuestion *q = currentQuestion();
    QuestionState *s = currentState();
    if (!q || !s)
        return;
    switch (panelFor(*q)) {
    case AnswerPanel::TrueFalse:
        if (position == 0 || position == 1) {
            s->clearSelection();
            s->selected[static_cast<size_t>(position)] = true;
        }
        break;
    case AnswerPanel::SingleAnswer:
        // A position beyond the question's options is ignored, and the previous choice stays.
        if (position >= 0 && position < q->optionCount) {
            s->clearSelection();
            s->selected[static_cast<size_t>(position)] = true;
        }
        break;
    case AnswerPanel::SeveralAnswers:
        setSelected(position, true);
        break;
    }
}

void TestAttempt::setSelected(int position, bool selected)
{
    const TestQuestion *q = currentQuestion();
    QuestionState *s = currentState();
    if (!q || !s || position < 0 || position >= kMaxOptions)
        return;
    // On single-choice panels, selecting goes through choose() so the others are cleared.
    // Deselecting just clears that position, which can leave the question unanswered.
    if (panelFor(*q) != AnswerPanel::SeveralAnswers) {
        if (selected)
            choose(position);
        else if (position < kMaxOptions)
            s->selected[static_cast<size_t>(position)] = false;
        return;
    }
    // A position from optionCount up to kMaxOptions is ignored.
    if (position < q->optionCount)
        s->selected[static_cast<size_t>(position)] = selected;
}

void TestAttempt::toggle(int position)
{
    if (position < 0 || position >= kMaxOptions)
        return;
    // The current state is read and its opposite set, so toggling a chosen option on a
    // single-choice panel clears it.
    setSelected(position, !isSelected(current, position));
}

bool TestAttempt::isSelected(int k, int position) const
{
    const QuestionState *s = state(k);
    return s && position >= 0 && position < kMaxOptions && s->selected[static_cast<size_t>(position)];
}

bool TestAttempt::isAnswered(int k) const
{
    const QuestionState *s = state(k);
    return s && s->anySelected();
}

std::optional<int> TestAttempt::FirstUnanswered() const
{
    for (int k = 1; k <= questionCount(); ++k)
        if (!isAnswered(k))
            return k;
    return std::nullopt;
}

AttemptEnd TestAttempt::EndAttempt(const Clock &clock, const QLocale &locale, const Speech &say)
{
    AttemptEnd end;
    // Marking reads the states' selections, so it must come before anything is cleared.
    end.mark = MarkAttempt(test, states);
    end.when = clock.now();
    if (test.immediateFeedback) {
        end.showFeedback = true;
        end.feedback = FeedbackText(test, end.mark, test.font.size, say);
    }
    m_pending.reset();
    if (test.savePerformance) {
        end.results = WriteResults(test.folder, candidateName, test.name, end.mark, end.when, locale,
                                   resultsLockWaitMs);
        if (end.results->status != ResultsStatus::Ok) {
            // The answers stay until the results are safe somewhere.
            m_pending = PendingResults{end.mark, end.when, locale, end.results->path};
            return end;
        }
    }
    // Reached when the test saves nothing or the write succeeded. The feedback already built stays
    // in end.
    closeAttempt();
    return end;
}

QString TestAttempt::pendingResultsPath() const
{
    return m_pending ? m_pending->path : QString();
}

ResultsWrite TestAttempt::settle(const ResultsWrite &write)
{
    // Any status but Ok leaves the results pending, so the caller can retry, save elsewhere or
    // drop them.
    if (write.status == ResultsStatus::Ok)
        closeAttempt();
    return write;
}

ResultsWrite TestAttempt::RetryResults()
{
    // With nothing pending, a default ResultsWrite is returned and nothing is written.
    if (!m_pending)
        return {};
    return settle(WriteResults(test.folder, candidateName, test.name, m_pending->mark, m_pending->when,
                               m_pending->locale, resultsLockWaitMs));
}

ResultsWrite TestAttempt::SaveResultsAs(const QString &filePath)
{
    if (!m_pending)
        return {};
    return settle(
        AppendResults(filePath, m_pending->mark, m_pending->when, m_pending->locale, resultsLockWaitMs));
}

void TestAttempt::DropResults()
{
    // Without pending results, the attempt under way is left alone.
    if (m_pending)
        closeAttempt();
}

void TestAttempt::ResumeAttempt()
{
    // Unlike DropResults, selections and inProgress stay, so the candidate carries on where they
    // were.
    m_pending.reset();
}

void TestAttempt::closeAttempt()
{
    m_pending.reset();
    inProgress = false;
    clearSelections();
}

void TestAttempt::clearSelections()
{
    for (QuestionState &s : states)
        s.clearSelection();
}

void TestAttempt::CloseTest()
{
    m_pending.reset();
    // Only the questions are cleared, not the rest of test, so isLoaded() is what tells whether a
    // test is present.
    test.questions.clear();
    states.clear();
    path.clear();
    gameFile = false;
    current = 1;
    inProgress = false;
    m_loaded = false;
}
