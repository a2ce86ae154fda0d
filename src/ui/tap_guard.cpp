/*
 * Grants one tap per frame by remembering the frame of the last granted one.
 */
#include "ui/tap_guard.h"

#include "platform/frame_clock.h"

namespace korvanta {

bool TapGuard::Take() {
    const std::uint64_t frame = FrameClock::Instance().FrameCount();
    // m_Taken lets a first tap on frame 0 through, although m_LastFrame also starts at 0.
    if (m_Taken && frame == m_LastFrame) return false;
    m_Taken = true;
    m_LastFrame = frame;
    return true;
}

}  // namespace korvanta
