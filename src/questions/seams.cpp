/*
 * Supplies the real random source, seeded from the time of day, and the steady millisecond clock
 * that the program's logic sees.
 */
#include "questions/seams.h"

#include <chrono>

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::mt19937_64::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

double ClockRandom::next()
{
    double r = m_dist(m_engine);
    // Keeps the promise that r stays below 1, which position(n) needs to stay within 1 to n, by
    // turning a result of exactly 1 into 0.
    return r >= 1.0 ? 0.0 : r;
}

qint64 SystemClock::steadyMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
