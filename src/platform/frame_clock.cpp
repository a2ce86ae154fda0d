/*
 * Advances the scaled and the real time from one frame length, counting a negative length as 0 so
 * that neither runs backwards.
 */
#include "platform/frame_clock.h"

namespace korvanta {

FrameClock& FrameClock::Instance() {
    static FrameClock clock;
    return clock;
}

void FrameClock::BeginFrame(float dt) {
    const float unscaled = dt < 0.0f ? 0.0f : dt;
    m_UnscaledDeltaTime = unscaled;
    m_DeltaTime = unscaled * m_TimeScale;
    m_Time += m_DeltaTime;
    m_RealTime += unscaled;
    ++m_FrameCount;
}

}  // namespace korvanta
