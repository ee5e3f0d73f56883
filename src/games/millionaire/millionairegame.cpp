/*
 * Runs one game of Millionaire as a phase machine that the window drives one event at a time.
 * start() and next() draw a question through the QuestionRound, choose() moves Asking to Checking,
 * and confirm() either climbs a rung or enters SteppingDown, where moneyDown() and ding() take
 * turns until a guaranteed level. Every route ends in end(), then showEnd() and closeEnd(). Each
 * operation checks the phase first and returns false or MillionaireStep::None when called out of
 * turn, so a late timer does nothing.
 */
#include "games/millionaire/millionairegame.h"

#include "shell/sharedstate.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Indexed by the number of right answers, 0 to kMillionaireTop, so it holds sixteen texts.
const std::array<const char *, kMillionaireTop + 1> kWinnings = {
    "0",     "100",    "200",    "300",    "500",     "1,000",   "2,000",   "4,000",
    "8,000", "16,000", "32,000", "64,000", "125,000", "250,000", "500,000", "1 million"};

} // namespace

QString FindWinnings(int L)
{
    // Out-of-range levels are clamped rather than refused: -3 gives "0" and 20 gives "1 million".
    return QString::fromLatin1(kWinnings[static_cast<size_t>(std::clamp(L, 0, kMillionaireTop))]);
}

QString LadderLabel(int rung)
{
    // Clamped to 1..15, so rung 0 shows as rung 1; rung 15 has its own spelling and every other
    // rung joins its number, spaces and amount.
    rung = std::clamp(rung, 1, kMillionaireTop);
    if (rung == kMillionaireTop)
        return QStringLiteral("15      \u00a31 Million");
    return QString::number(rung) + QStringLiteral("       \u00a3") + FindWinnings(rung);
}

bool isGuaranteedLevel(int L)
{
    return L == 0 || L == 5 || L == 10;
}

// Thresholds are read from the top: 15 or more, 11 to 14, 6 to 10, 1 to 5, and anything below 1
// gets the last line.
QString RatingLine(int L)
{
    if (L >= 15)
        return QCoreApplication::translate("Millionaire", "Congratulations !");
    if (L >= 11)
        return QCoreApplication::translate("Millionaire", "Well done !");
    if (L >= 6)
        return QCoreApplication::translate("Millionaire", "Not bad at all !");
    if (L >= 1)
        return QCoreApplication::translate("Millionaire", "Better than nothing !");
    return QCoreApplication::translate("Millionaire", "Oh dear!");
}

QString PrizeLine(int L)
{
    if (L <= 0)
        return QCoreApplication::translate("Millionaire", "You didn't win anything.");
    return QCoreApplication::translate("Millionaire", "You've won %1.").arg(u'\u00a3' + FindWinnings(L));
}

MillionaireGame::MillionaireGame(SharedState &state)
    : m_state(state), m_round(scheduleFor(GameKind::Millionaire), state.bank, state.usedMarks, state.random)
{
    resetLadder();
}

void MillionaireGame::resetLadder()
{
    m_rungs.fill(RungLook::Normal);
    m_stars.fill(false);
}

bool MillionaireGame::start()
{
    if (!m_state.gameFileOpen())
        return false;
    m_L = 0;
    for (size_t i = 0; i < 3; ++i) {
        // A lifeline is offered only when lifelines are on for the run and that one is ticked; all
        // three start unused either way.
        m_offered[i] = m_state.run.lifelinesOn && m_state.run.lifelineOffered[i];
        m_unused[i] = true;
    }
    resetLadder();
    return ask();
}

bool MillionaireGame::next()
{
    if (m_phase != MillionairePhase::BetweenQuestions)
        return false;
    return ask();
}

bool MillionaireGame::ask()
{
    // Reset before the draw so a Cut the odds or survey from the last question never carries over;
    // a failed draw leaves the game idle through stop().
    m_visible = {true, true, true, true};
    m_shares = {0, 0, 0, 0};
    if (!m_round.prepare(m_L)) {
        stop();
        return false;
    }
    m_phase = MillionairePhase::Asking;
    return true;
}

bool MillionaireGame::choose(int box)
{
    // An answer taken away by Cut the odds cannot be chosen.
    if (m_phase != MillionairePhase::Asking || box < 0 || box > 3 || !m_visible[static_cast<size_t>(box)])
        return false;
    if (!m_round.choose(box))
        return false;
    m_phase = MillionairePhase::Checking;
    return true;
}

bool MillionaireGame::takeMoneyEnabled() const
{
    // Refused at L = 0, where taking the money would win nothing.
    return m_phase == MillionairePhase::Asking && m_round.accepting() && m_L > 0;
}

MillionaireStep MillionaireGame::confirm()
{
    if (m_phase != MillionairePhase::Checking)
        return MillionaireStep::None;
    m_round.stopAccepting();
    if (!m_round.isRight()) {
        m_state.playGameSound(QStringLiteral("error.wav"));
        m_phase = MillionairePhase::SteppingDown;
        return MillionaireStep::MoneyDown;
    }
    // Climbing from 3 to 4: rung index 2 goes back to Normal, index 3 becomes Reached and gets its
    // star, so one rung is highlighted while stars mark every rung passed.
    ++m_L;
    m_state.playGameSound(QStringLiteral("dingdong.wav"));
    if (m_L > 1)
        m_rungs[static_cast<size_t>(m_L - 2)] = RungLook::Normal;
    m_rungs[static_cast<size_t>(m_L - 1)] = RungLook::Reached;
    m_stars[static_cast<size_t>(m_L - 1)] = true;
    if (m_L >= kMillionaireTop)
        return end();
    m_phase = MillionairePhase::BetweenQuestions;
    return MillionaireStep::Next;
}

MillionaireStep MillionaireGame::takeMoney()
{
    if (!takeMoneyEnabled())
        return MillionaireStep::None;
    m_round.stopAccepting();
    return end();
}

MillionaireStep MillionaireGame::moneyDown()
{
    if (m_phase != MillionairePhase::SteppingDown)
        return MillionaireStep::None;
    // A wrong answer at 0, 5 or 10 ends at once with that level kept.
    if (isGuaranteedLevel(m_L))
        return end();
    // Wrong at L = 7: L falls to 6, rung 7 loses its look and star, rung 6 shows Descending, and
    // Ding follows; the next pass drops to 5 and marks rung 5 DescendingGuaranteed, where ding()
    // ends the game.
    --m_L;
    m_prize = FindWinnings(m_L);
    m_rungs[static_cast<size_t>(m_L)] = RungLook::Normal;
    m_stars[static_cast<size_t>(m_L)] = false;
    if (m_L > 0)
        m_rungs[static_cast<size_t>(m_L - 1)] =
            isGuaranteedLevel(m_L) ? RungLook::DescendingGuaranteed : RungLook::Descending;
    return MillionaireStep::Ding;
}

MillionaireStep MillionaireGame::ding()
{
    if (m_phase != MillionairePhase::SteppingDown)
        return MillionaireStep::None;
    m_state.playGameSound(QStringLiteral("ding.wav"));
    if (!isGuaranteedLevel(m_L))
        return MillionaireStep::MoneyDown;
    // Down at a guaranteed level: the end follows at once.
    m_endDelay = 20;
    return end();
}

MillionaireStep MillionaireGame::end()
{
    m_phase = MillionairePhase::Ending;
    if (m_L > 0)
        m_state.playGameSound(QStringLiteral("success.wav"));
    m_rating = RatingLine(m_L);
    return MillionaireStep::End;
}

MillionaireEnd MillionaireGame::showEnd()
{
    // Later end windows wait two seconds; the prize is read again here because a take-money or a
    // top win never passes through moneyDown().
    m_endDelay = 2000;
    m_prize = FindWinnings(m_L);
    return {m_rating, PrizeLine(m_L)};
}

bool MillionaireGame::closeEnd()
{
    // The phase goes Idle whatever it was, but a best is recorded only from Ending and only when L
    // beats the old best strictly, so a tie keeps the old leader.
    const bool ended = m_phase == MillionairePhase::Ending;
    m_phase = MillionairePhase::Idle;
    m_round.stopAccepting();
    if (!ended || m_L <= m_best)
        return false;
    m_best = m_L;
    m_leader.clear();
    // True asks the window for a name; with the setting off the new best is still kept but no name
    // is sought.
    return m_state.run.showBestScore;
}

void MillionaireGame::setBestName(const QString &name)
{
    // Without a name the prize stands alone, as Vuz Ivu'v aze Zazid shows it.
    m_leader = name.isEmpty() ? QStringLiteral("\u00a3") + m_prize
                              : name + QStringLiteral(": (\u00a3") + m_prize + u')';
}

void MillionaireGame::stop()
{
    m_phase = MillionairePhase::Idle;
    m_round.clear();
    m_visible = {true, true, true, true};
    resetLadder();
}

bool MillionaireGame::canUseLifeline(Lifeline lifeline) const
{
    const size_t i = index(lifeline);
    // Needs answers being accepted, the lifeline offered for this game and not yet spent.
    return m_phase == MillionairePhase::Asking && m_round.accepting() && m_offered[i] && m_unused[i];
}

bool MillionaireGame::useLifeline(Lifeline lifeline)
{
    if (!canUseLifeline(lifeline))
        return false;
    // Marked spent before its effect; only Cut the odds acts here, the expert and survey are given
    // by their windows.
    m_unused[index(lifeline)] = false;
    if (lifeline == Lifeline::CutTheOdds) {
        CutTheOdds(m_round.current().correctBox, m_visible, m_state.random);
        m_state.playGameSound(QStringLiteral("ding.wav"));
    }
    return true;
}

QString MillionaireGame::expertAdvice()
{
    return ExpertAdvice(m_L, m_round.current().correctBox, m_visible, m_state.run.expertIsComputer,
                        m_state.random);
}

bool MillionaireGame::surveyByComputer() const
{
    return m_state.run.surveyByComputer || classAudience;
}

SurveyShares MillionaireGame::takeSurvey()
{
    m_state.playGameSound(QStringLiteral("ding.wav"));
    // The class's votes are used when the callback returns some; an empty optional falls back to
    // the random draw from the level, the right box and the visible boxes.
    if (const auto shares = classAudience ? classAudience() : std::nullopt) {
        m_shares = *shares;
        return m_shares;
    }
    m_shares = TakeSurvey(m_L, m_round.current().correctBox, m_visible, m_state.random);
    return m_shares;
}
