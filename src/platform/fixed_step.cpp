/*
 * Counts the whole steps in the gathered time: with a step of 0.25, 0.625 gathered gives 2 and
 * leaves 0.125.
 */
#include "platform/fixed_step.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

int FixedStep::Advance(double realSeconds) {
    // A step that is zero, negative or NaN cannot divide time, so each call gives one step.
    if (!(m_Step > 0.0)) return 1;
    m_Gathered += std::clamp(realSeconds, 0.0, m_LongestFrame);
    const double steps = std::floor(m_Gathered / m_Step);
    m_Gathered -= steps * m_Step;
    return static_cast<int>(steps);
}

}  // namespace korvanta
