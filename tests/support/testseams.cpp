/*
 * Returns the scripted values in a cycle, or 0.0 when there are none, and drawn counts every call.
 */
#include "support/testseams.h"

double ScriptedRandom::next()
{
    ++m_drawn;
    if (m_values.isEmpty())
        return 0.0;
    const double r = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    return r;
}
