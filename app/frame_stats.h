#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace korvanta {

// The wall time of every frame of a run (--frame-stats), summed up at its end in one line:
// frames, seconds, frames a second, and the mean, median, 95th and 99th percentile and
// worst frame in milliseconds; a second line gives the same for the processor time the
// game's thread spent on each frame, which a busy machine does not stretch (drawing that a
// renderer does on threads of its own is not in it; the browser has no such clock and no such
// line). The first frames (loading, first pictures) are left out.
// A last line counts the heap allocations of the frames after the first wave line (the
// pools and caches have filled by then): all, a frame, the frames that made any, the most in
// one frame.
class FrameStats {
public:
    static constexpr int kSkippedFrames = 30;

    // The processor time of the calling thread so far, in seconds.
    static double ThreadSeconds();

    void Add(double wallSeconds, double threadSeconds);
    // The heap allocations of one frame after the first wave.
    void AddAllocations(std::uint64_t count);
    int Count() const { return static_cast<int>(m_Wall.size()); }
    void Report(std::ostream& out) const;

private:
    // The time below which share (0..1) of the frames stay, in seconds.
    static double Percentile(const std::vector<double>& frames, double share);
    static double Mean(const std::vector<double>& frames);
    static void Summary(std::ostream& out, const char* what, const std::vector<double>& frames);

    int m_Skipped = 0;
    std::vector<double> m_Wall;
    std::vector<double> m_Thread;
    std::uint64_t m_CountedFrames = 0;
    std::uint64_t m_Allocations = 0;
    std::uint64_t m_AllocatingFrames = 0;
    std::uint64_t m_MostAllocations = 0;
};

}  // namespace korvanta
