#pragma once

// A small world for Snakes and Ladders tests: a shared state with scripted
// seams, a question file of five questions in each category, two named sides,
// and a clock that runs the game's timers in the order their intervals make.

#include "games/snakes/snakesgame.h"
#include "millionairefixture.h"
#include "support/testseams.h"

#include <QtTest>
#include <deque>
#include <optional>

// Uniform numbers that make the dice come out as given, in turn.
inline QList<double> diceValues(std::initializer_list<int> faces)
{
    QList<double> values;
    for (int f : faces)
        values << (f - 1) / 6.0 + 0.01;
    return values;
}

struct SnakesWorld : MillionaireWorld
{
    ScriptedRandom dice{diceValues({1})};
    SnakesGame game{state};

    // Simulated time, in ms, and when each timer is next due.
    qint64 now = 0;
    std::array<qint64, kSnakesTimerCount> due{};
    std::array<int, kSnakesTimerCount> seenStarts{};
    // What happened, in order: "step n->m @t", "question", "win: Ann wins.", ...
    QStringList events;
    // The answers to give, in turn: true right, false wrong.
    std::deque<bool> answers;
    int questionsShown = 0;
    int winsShown = 0;

    SnakesWorld()
    {
        state.twoPlayer.names = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        game.setDiceRandom(&dice);
    }

    void setDice(std::initializer_list<int> faces) { dice.setValues(diceValues(faces)); }

    // Takes note of the timers the game has started or stopped.
    void sync()
    {
        SnakesTimers &t = game.timers();
        for (int i = 0; i < kSnakesTimerCount; ++i) {
            const auto timer = static_cast<SnakesTimer>(i);
            const auto k = static_cast<size_t>(i);
            if (t.starts(timer) != seenStarts[k]) {
                seenStarts[k] = t.starts(timer);
                due[k] = now + t.interval(timer);
            }
        }
    }

    // The timer that fires next, if any runs.
    std::optional<SnakesTimer> nextTimer() const
    {
        std::optional<SnakesTimer> next;
        for (int i = 0; i < kSnakesTimerCount; ++i) {
            const auto timer = static_cast<SnakesTimer>(i);
            if (game.timers().isActive(timer) &&
                (!next || due[static_cast<size_t>(i)] < due[static_cast<size_t>(*next)]))
                next = timer;
        }
        return next;
    }

    // Fires one timer at its time, and plays the player's part in the
    // question and win windows.
    void fire(SnakesTimer timer)
    {
        now = std::max(now, due[static_cast<size_t>(timer)]);
        const int side = game.board().movingSide();
        const int before = game.board().square(side);
        const SnakesStep step = game.onTimer(timer);
        const int after = game.board().square(side);
        if (after != before)
            events << QStringLiteral("%1: %2->%3").arg(side + 1).arg(before).arg(after);
        sync();
        switch (step) {
        case SnakesStep::AskQuestion: {
            ++questionsShown;
            QVERIFY2(!answers.empty(), "a question nobody expected");
            const bool right = answers.front();
            answers.pop_front();
            events << QStringLiteral("question %1").arg(right ? "right" : "wrong");
            QuestionRound &round = game.round();
            while (round.showNextAnswer() >= 0) {
            }
            round.choose(right ? round.current().correctBox : (round.current().correctBox + 1) % 4);
            game.answered(round.isRight());
            game.questionClosed();
            sync();
            break;
        }
        case SnakesStep::ShowWin:
            ++winsShown;
            events << QStringLiteral("win: ") + game.winLine();
            game.winClosed();
            sync();
            break;
        case SnakesStep::QuestionFailed:
            events << QStringLiteral("question failed");
            break;
        case SnakesStep::None:
            break;
        }
    }

    // Runs the timers until the game waits for a throw or has stopped.
    void settle()
    {
        for (int guard = 0; guard < 100000; ++guard) {
            const auto next = nextTimer();
            if (!next)
                return;
            fire(*next);
        }
        QFAIL("the timers never came to rest");
    }

    void start()
    {
        QVERIFY(game.start());
        sync();
    }

    // The side to move throws the given dice and the game runs until it
    // waits again.
    void play(std::initializer_list<int> faces)
    {
        setDice(faces);
        QVERIFY(game.throwDice());
        sync();
        settle();
    }

    int square(int side) const { return game.board().square(side - 1); }
};
