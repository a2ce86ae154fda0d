#include "frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>

namespace korvanta {

void FrameStats::Add(double seconds) {
    if (m_Skipped < kSkippedFrames) {
        ++m_Skipped;
        return;
    }
    m_Frames.push_back(seconds);
}

double FrameStats::Mean() const {
    if (m_Frames.empty()) return 0.0;
    return std::accumulate(m_Frames.begin(), m_Frames.end(), 0.0) / static_cast<double>(m_Frames.size());
}

double FrameStats::Percentile(double share) const {
    if (m_Frames.empty()) return 0.0;
    std::vector<double> sorted = m_Frames;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[index];
}

void FrameStats::Report(std::ostream& out) const {
    const double total = std::accumulate(m_Frames.begin(), m_Frames.end(), 0.0);
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame time: %d frames in %.2f s (%.1f a second): mean %.2f ms, median %.2f ms, 95%% %.2f ms, "
                  "99%% %.2f ms, worst %.2f ms\n",
                  Count(), total, total > 0.0 ? Count() / total : 0.0, Mean() * 1e3, Percentile(0.5) * 1e3,
                  Percentile(0.95) * 1e3, Percentile(0.99) * 1e3, Percentile(1.0) * 1e3);
    out << line;
}

}  // namespace korvanta
