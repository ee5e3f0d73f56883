#pragma once

#include "mctest/livetest.h"
#include "questions/seams.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// A class game: the class plays Millionaire or Vuz Ivu'v aze Zazid together,
// every pupil voting from their own device. This is everything but the
// window and the network: who plays, the votes on each question, the class's
// answer, the points and the board. The game window tells it when a question
// takes answers and when the right box is shown; the server hands it each
// pupil's request (handle) and sends back what it returns.

inline constexpr int kClassMaxPupils = 200;
inline constexpr const char *kClassCookie = "pondera_class";
// The times a question may stay open, in seconds; 0 keeps it open until the
// teacher locks it.
inline constexpr std::array<int, 4> kClassOpenSeconds = {10, 20, 30, 0};
// A question open until it is locked scores as one open this long.
inline constexpr int kClassUntilLockedSeconds = 30;
inline constexpr int kClassBestPoints = 1000;
inline constexpr int kClassLeastPoints = 500;
// A pupil whose page has not asked for a while is away: the class does not
// wait for their vote.
inline constexpr qint64 kClassAwayMs = 15 * 1000;

enum class ClassPhase {
    Lobby,   // pupils join; the game has not started
    Between, // the game runs; no question takes votes
    Open,    // the question's answers are shown: votes are taken
    Locked,  // the votes are closed; the game checks the answer
    Shown,   // the right box is shown, with the points
    Over,    // the game has ended: the podium
};

struct ClassPupil
{
    QString name;
    QByteArray tokenHash; // SHA-256 of the session token, in hex
    QString address;
    int fromQuestion = 1; // the first question this pupil plays
    int points = 0;
    int right = 0;
    bool removed = false;
    bool letBackIn = false; // the next join with this name takes over the place
    qint64 lastSeenMs = 0;
    // On the question being played (or last shown): the box voted, -1 for
    // none, and when.
    int vote = -1;
    qint64 voteMs = 0;
    int gained = 0; // the points of the question last shown
};

enum class VoteResult {
    Taken,
    NotOpen,    // no question takes votes now (not shown yet, or locked)
    NotPlaying, // the pupil joined during this question, or was removed
    BadBox,     // not a box of the question, or one taken off it
};

class ClassGame
{
public:
    explicit ClassGame(const Clock &clock, int openSeconds = 20);

    QString joinCode() const { return m_code; }
    void setJoinCode(const QString &code);
    // A fresh code in place of one being guessed.
    void newCode();
    bool guessingSuspected() const { return m_guard.guessingSuspected(); }

    // How long each question stays open (one of kClassOpenSeconds).
    void setOpenSeconds(int seconds);
    int openSeconds() const { return m_openSeconds; }
    // The time the points are measured against, in milliseconds.
    qint64 pointsWindowMs() const;
    // The points of a right answer given `ms` after the question opened.
    static int pointsFor(qint64 ms, qint64 windowMs);

    ClassPhase phase() const { return m_phase; }
    const std::vector<ClassPupil> &pupils() const { return m_pupils; }
    // The question being played or last played, from 1; 0 before the first.
    int question() const { return m_question; }
    const std::array<QString, 4> &answers() const { return m_answers; }
    const std::array<bool, 4> &available() const { return m_available; }
    int correctBox() const { return m_correct; } // once shown, else -1

    // The teacher's commands.
    void start();
    // Takes a name off the lobby and the board; its page can no longer vote.
    void remove(size_t index);
    // The pupil joins again with the same name (on another device, say)
    // and takes the place back, with the points.
    void letBackIn(size_t index);
    void finish();

    // The game shows the question's answers and takes answers now. A box
    // not available (hidden by a lifeline, empty) takes no vote.
    void openQuestion(const std::array<QString, 4> &answers, const std::array<bool, 4> &available);
    // A box was taken off the question: its votes go and those pupils may
    // vote again.
    void setAvailable(const std::array<bool, 4> &available);

    VoteResult vote(size_t index, int question, int box);
    std::array<int, 4> votes() const { return m_counts; }
    // The votes as whole percentages that add up to 100 (the largest
    // remainders rounded up); none without a vote.
    std::optional<std::array<int, 4>> shares() const;
    // The pupils counted for this question ("23 of 28 answered"): those
    // playing it who are here or have voted, and how many have voted.
    int playingCount() const;
    int votedCount() const;
    // Milliseconds until the open question closes (0 when it has no time).
    qint64 msLeft() const;
    bool timeUp() const;
    bool everyoneVoted() const;
    // The votes should close now: everyone has voted or the time is up.
    bool lockDue() const { return m_phase == ClassPhase::Open && (timeUp() || everyoneVoted()); }

    // The most voted box; of boxes with as many votes, the one that reached
    // that count first. None without a vote.
    std::optional<int> classAnswer() const;
    // Closes the votes: the class's answer, to give to the game.
    std::optional<int> lock();
    // The teacher pressed a box: the votes close and that box is the answer.
    void overrule(int box);
    bool overruled() const { return m_overruled; }
    // What went to the game (the class's answer or the teacher's), if anything.
    std::optional<int> chosen() const { return m_chosen; }

    // The game shows the right box: the votes close and the points are given.
    void reveal(int correctBox);

    // The pupils in order of the board: points, then right answers, then who
    // joined first. Removed pupils are left out.
    std::vector<size_t> board() const;
    // The place on the board (1 for the best; equal points share a place).
    int placeOf(size_t index) const;
    // The class's table (name, right answers, points), in board order, as a
    // CSV file.
    QByteArray tableCsv() const;

    LiveResponse handle(const LiveRequest &request);

    // Called whenever a pupil joins or votes, or the phase changes.
    std::function<void()> changed;

private:
    LiveResponse join(const LiveRequest &request);
    LiveResponse state(const ClassPupil &pupil) const;
    LiveResponse castVote(ClassPupil &pupil, const QHash<QString, QString> &form);
    ClassPupil *pupilFor(const LiveRequest &request);
    bool playing(const ClassPupil &pupil) const;
    void withdraw(ClassPupil &pupil);
    void count(int box);
    void notify();

    const Clock &m_clock;
    int m_openSeconds = 20;
    QString m_code;
    JoinGuard m_guard;
    ClassPhase m_phase = ClassPhase::Lobby;
    std::vector<ClassPupil> m_pupils;
    QHash<QByteArray, size_t> m_byToken;
    int m_question = 0;
    std::array<QString, 4> m_answers;
    std::array<bool, 4> m_available{};
    std::array<int, 4> m_counts{};
    // For each box, when (a running number) it last reached each count.
    std::array<std::vector<qint64>, 4> m_reached;
    qint64 m_stamp = 0;
    qint64 m_openedMs = 0;
    std::optional<int> m_chosen;
    bool m_overruled = false;
    int m_correct = -1;
};
