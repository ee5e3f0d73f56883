// Feeds arbitrary bytes to the test file reader (both readers), the game file
// read as a test, and the results file rewriter: none may crash, hang or
// allocate without bound, a good read never holds more than the capacity,
// and what a good read holds is written and read back unchanged.
#include "mctest/marking.h"
#include "mctest/results.h"
#include "mctest/testattempt.h"
#include "mctest/testfile.h"
#include "questions/textcodec.h"
#include "support/testseams.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Sits the test with every position selected, then marks and feeds it back.
void sit(const TestFile &test)
{
    ScriptedRandom random({0.9, 0.1, 0.5, 0.3, 0.7});
    QList<QuestionState> states = DrawDisplayOrder(test, random);
    check(states.size() == test.questions.size());
    for (QuestionState &s : states)
        s.selected.fill(true);
    const MarkResult mark = MarkAttempt(test, states);
    check(mark.score >= 0 && mark.score <= mark.maximum && mark.outcomes.size() == test.questions.size());
    FeedbackText(test, mark, test.font.size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DisplayFont inUse;

    const TestReadResult editor = ReadTestBytes(bytes, TestReader::Editor, inUse);
    check(editor.test.questionCount() <= kTestCapacity);
    check(editor.ok || editor.message == messages::invalidFile);

    const TestReadResult runner = ReadTestBytes(bytes, TestReader::Runner, inUse);
    check(runner.test.questionCount() <= kTestCapacity);
    sit(runner.test);
    if (runner.ok) {
        if (const auto written = FormatTestFile(runner.test)) {
            // Bytes that also form UTF-8 are read as UTF-8; only compare
            // where the two readings agree.
            if (textcodec::decodeFile(*written) == textcodec::fromCp1252(*written)) {
                const TestReadResult again = ReadTestBytes(*written, TestReader::Runner, inUse);
                check(again.ok);
                check(again.test.questions == runner.test.questions);
                check(again.test.font == runner.test.font);
                check(again.test.marking == runner.test.marking);
            }
        }
    }

    const TestReadResult game = ReadGameBytesAsTest(bytes, inUse);
    check(game.test.questionCount() <= kTestCapacity);
    sit(game.test);

    MarkResult result;
    result.score = 1;
    result.maximum = 2;
    result.outcomes = {QuestionOutcome::Wrong, QuestionOutcome::Unanswered};
    ResultsFileBytes(bytes, result, QDateTime(QDate(2024, 1, 1), QTime(9, 0, 0)), QLocale::c());
    return 0;
}
