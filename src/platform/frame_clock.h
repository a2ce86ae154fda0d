#pragma once

#include <cstdint>

namespace korvanta {

// The game's clocks, advanced once at the start of every frame by the frame loop.
// Time() is the scaled "seconds since start": it stays the same for the whole frame.
// The game's own pause is a flag of the game, never the time scale: the clock keeps
// running while the game is paused.
class FrameClock {
public:
    static FrameClock& Instance();

    // Scaled seconds of this frame (frame time × time scale).
    float DeltaTime() const { return m_DeltaTime; }
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // Scaled seconds since start, as of the start of this frame.
    double Time() const { return m_Time; }
    // Unscaled seconds since start, as of the start of this frame.
    double RealTime() const { return m_RealTime; }
    float TimeScale() const { return m_TimeScale; }
    // Takes effect from the next frame on; negative scales count as 0.
    void SetTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames begun so far; the first frame is frame 1.
    std::uint64_t FrameCount() const { return m_FrameCount; }

    // Starts a frame of dt unscaled seconds. Called by the frame loop only.
    void BeginFrame(float dt);
    void Reset() { *this = FrameClock(); }

private:
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    double m_Time = 0.0;
    double m_RealTime = 0.0;
    float m_TimeScale = 1.0f;
    std::uint64_t m_FrameCount = 0;
};

}  // namespace korvanta
