#pragma once

#include <iosfwd>
#include <vector>

namespace korvanta {

// The wall time of every frame of a run (--frame-stats), summed up at its end in one line:
// frames, seconds, frames a second, and the mean, median, 95th and 99th percentile and
// worst frame in milliseconds. The first frames (loading, first pictures) are left out.
class FrameStats {
public:
    static constexpr int kSkippedFrames = 30;

    void Add(double seconds);
    int Count() const { return static_cast<int>(m_Frames.size()); }
    // The frame time below which share (0..1) of the frames stay, in seconds.
    double Percentile(double share) const;
    double Mean() const;
    void Report(std::ostream& out) const;

private:
    int m_Skipped = 0;
    std::vector<double> m_Frames;
};

}  // namespace korvanta
