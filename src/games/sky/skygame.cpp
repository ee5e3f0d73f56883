#include "games/sky/skygame.h"

#include "shell/sharedstate.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// One decade of the ladder: doubling, but 125 where 128 would come.
constexpr std::array<const char *, 10> kDecade = {"1", "2", "4", "8", "16", "32", "64", "125", "250", "500"};
constexpr std::array<const char *, 3> kThousands = {"", ",000", " Million"};

} // namespace

std::optional<QString> SkyGame::FindWinnings(int count)
{
    if (count < 1 || count > kSkyTop)
        return std::nullopt;
    const int k = count - 1;
    return QString::fromLatin1(kDecade[static_cast<size_t>(k % 10)]) +
           QString::fromLatin1(kThousands[static_cast<size_t>(k / 10)]);
}

QString SkyGame::RatingLine(int count, bool timeUp)
{
    if (timeUp)
        return QCoreApplication::translate("Sky", "Time's up !");
    if (count >= kSkyTop)
        return QCoreApplication::translate("Sky", "OK, I give up!");
    if (count >= 21)
        return QCoreApplication::translate("Sky", "Fantastic !");
    if (count >= 16)
        return QCoreApplication::translate("Sky", "Well done !");
    if (count >= 9)
        return QCoreApplication::translate("Sky", "Not bad at all !");
    if (count >= 1)
        return QCoreApplication::translate("Sky", "Better than nothing !");
    return QCoreApplication::translate("Sky", "Oh dear!");
}

QString SkyGame::PrizeLine(int count)
{
    const auto prize = FindWinnings(count);
    if (!prize)
        return QCoreApplication::translate("Sky", "You didn't win anything.");
    return QCoreApplication::translate("Sky", "You've won %1.").arg(u'\u00a3' + *prize);
}

QString SkyGame::ClockText(int remainingSeconds)
{
    const int shown = std::max(remainingSeconds, 0);
    return QStringLiteral("%1:%2").arg(shown / 60).arg(shown % 60, 2, 10, QLatin1Char('0'));
}

const QStringList &SkyGame::TimerItems()
{
    // In the interface's language, which is set before the first window.
    static const QStringList items = {
        QCoreApplication::translate("Sky", " 4 minutes"), QCoreApplication::translate("Sky", " 5 minutes"),
        QCoreApplication::translate("Sky", " 6 minutes"), QCoreApplication::translate("Sky", " Unlimited")};
    return items;
}

int SkyGame::TimerItemFor(const QString &typed)
{
    const QString wanted = typed.simplified();
    const QStringList &items = TimerItems();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

SkyGame::SkyGame(SharedState &state)
    : m_state(state), m_round(scheduleFor(GameKind::Sky), state.bank, state.usedMarks, state.random)
{
}

int SkyGame::elapsedSeconds() const
{
    // The steady clock, not the time of day: setting the computer's clock
    // during a game neither ends nor stretches it.
    return static_cast<int>(std::min<qint64>((m_state.clock.steadyMs() - m_startMs) / 1000, 24 * 3600));
}

bool SkyGame::start()
{
    if (!m_state.gameFileOpen())
        return false;
    m_count = 0;
    m_timeUp = false;
    m_asked.clear();
    const int passes = std::clamp(m_state.run.passes, 0, kSkyMaxPasses);
    for (int i = 0; i < kSkyMaxPasses; ++i)
        m_passes[static_cast<size_t>(i)] = i < passes;
    const int minutes = m_state.run.timeLimitMinutes;
    m_clockRunning = minutes < kSkyUnlimited;
    m_limit = minutes * 60;
    m_remaining = m_limit;
    m_startMs = m_state.clock.steadyMs();
    return ask();
}

bool SkyGame::next()
{
    if (m_phase != SkyPhase::BetweenQuestions)
        return false;
    return ask();
}

bool SkyGame::ask()
{
    // A question asked or passed in this game is not asked again while its
    // category has one the game has not asked. A pass draws again at the
    // same count, so the stage history alone would forget the passed one.
    if (!m_round.prepare(m_count, &m_asked)) {
        stop();
        return false;
    }
    m_phase = SkyPhase::Asking;
    return true;
}

bool SkyGame::choose(int box)
{
    if (m_phase != SkyPhase::Asking || !m_round.choose(box))
        return false;
    m_phase = SkyPhase::Checking;
    return true;
}

bool SkyGame::check()
{
    if (m_phase != SkyPhase::Checking)
        return false;
    m_phase = SkyPhase::Deciding;
    return true;
}

SkyStep SkyGame::decide()
{
    if (m_phase != SkyPhase::Deciding)
        return SkyStep::None;
    if (!m_round.isRight()) {
        m_state.playGameSound(QStringLiteral("error.wav"));
        return end();
    }
    ++m_count;
    m_prize = FindWinnings(m_count).value_or(m_prize);
    if (m_count >= kSkyTop)
        return end();
    m_state.playGameSound(QStringLiteral("dingdong.wav"));
    m_phase = SkyPhase::BetweenQuestions;
    return SkyStep::Won;
}

bool SkyGame::pass(int i)
{
    if (m_phase != SkyPhase::Asking || !m_round.accepting() || i < 0 || i >= kSkyMaxPasses ||
        !m_passes[static_cast<size_t>(i)])
        return false;
    m_passes[static_cast<size_t>(i)] = false;
    m_round.stopAccepting();
    m_phase = SkyPhase::Passing;
    return true;
}

SkyStep SkyGame::passDone()
{
    if (m_phase != SkyPhase::Passing)
        return SkyStep::None;
    m_phase = SkyPhase::BetweenQuestions;
    return SkyStep::Next;
}

SkyStep SkyGame::tick()
{
    if (!m_clockRunning)
        return SkyStep::None;
    m_remaining = m_limit - elapsedSeconds();
    // A late or skipped tick may find the time already past 0.
    if (m_remaining > 0)
        return SkyStep::None;
    m_state.playGameSound(QStringLiteral("uhu.wav"));
    m_timeUp = true;
    // An answer still being checked is not counted.
    m_round.clear();
    return end();
}

SkyStep SkyGame::end()
{
    // Every way a game ends comes here, once: answers are no longer taken,
    // the clock stops and the passes go.
    m_phase = SkyPhase::Ending;
    m_clockRunning = false;
    m_round.stopAccepting();
    m_passes.fill(false);
    m_rating = RatingLine(m_count, m_timeUp);
    return SkyStep::End;
}

SkyEnd SkyGame::showEnd()
{
    m_endDelay = 2000;
    if (m_count >= kSkyTop)
        m_state.playGameSound(QStringLiteral("success.wav"));
    return {m_rating, PrizeLine(m_count)};
}

bool SkyGame::closeEnd()
{
    const bool ended = m_phase == SkyPhase::Ending;
    m_phase = SkyPhase::Idle;
    m_round.stopAccepting();
    if (!ended || m_count <= m_best)
        return false;
    m_best = m_count;
    m_leader = QStringLiteral("\u00a3") + m_prize;
    return m_state.run.showBestScore;
}

void SkyGame::setBestName(const QString &name)
{
    m_leader =
        (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + QStringLiteral("\u00a3") + m_prize;
}

void SkyGame::stop()
{
    m_phase = SkyPhase::Idle;
    m_clockRunning = false;
    m_round.clear();
    m_passes.fill(false);
}
