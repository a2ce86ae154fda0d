/*
 * Collects per-frame times and heap allocation counts during a run and turns them into a short
 * text report at its end. Add keeps the raw times of each frame after the warm-up, since
 * percentiles need the whole set, while AddAllocations keeps only running totals. Report then
 * passes each list of times through Summary, which relies on Mean and Percentile, and finishes
 * with the allocation line.
 */
#include "frame_stats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>

namespace korvanta {

// The reading is a running total, so a frame's cost is the difference between two readings taken
// on the same thread.
double FrameStats::ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameStats::Add(double wallSeconds, double threadSeconds) {
    // Both times of a warm-up frame are dropped together, so the two lists stay equal in length
    // and index.
    if (m_Skipped < kSkippedFrames) {
        ++m_Skipped;
        return;
    }
    m_Wall.push_back(wallSeconds);
    m_Thread.push_back(threadSeconds);
}

// Counts of 0, 3 and 5 give three counted frames, 8 allocations, two allocating frames and a
// maximum of 5. Frames with 0 must be passed in too, or the average per frame comes out too high.
void FrameStats::AddAllocations(std::uint64_t count) {
    ++m_CountedFrames;
    m_Allocations += count;
    if (count > 0) ++m_AllocatingFrames;
    m_MostAllocations = std::max(m_MostAllocations, count);
}

double FrameStats::Mean(const std::vector<double>& frames) {
    if (frames.empty()) return 0.0;
    return std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
}

double FrameStats::Percentile(const std::vector<double>& frames, double share) {
    if (frames.empty()) return 0.0;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: with 50 frames, a share of 0.95 gives 47.5, rounded up to 48, so index 47 is
    // returned. A share of 0 gives rank 0, which is raised to 1 below to keep the index from
    // wrapping.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
    return sorted[static_cast<std::size_t>(std::max(rank, 1.0)) - 1];
}

void FrameStats::Summary(std::ostream& out, const char* what, const std::vector<double>& frames) {
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    const int count = static_cast<int>(frames.size());
    char line[256];
    std::snprintf(line, sizeof line,
                  "%s: %d frames in %.2f s (%.1f a second): mean %.2f ms, median %.2f ms, 95%% %.2f ms, "
                  "99%% %.2f ms, worst %.2f ms\n",
                  what, count, total, total > 0.0 ? count / total : 0.0, Mean(frames) * 1e3,
                  Percentile(frames, 0.5) * 1e3, Percentile(frames, 0.95) * 1e3, Percentile(frames, 0.99) * 1e3,
                  Percentile(frames, 1.0) * 1e3);
    out << line;
}

void FrameStats::Report(std::ostream& out) const {
    Summary(out, "frame time", m_Wall);
    // A host without a clock for the thread (the browser) has wall times only.
    if (std::accumulate(m_Thread.begin(), m_Thread.end(), 0.0) > 0.0 || m_Thread.empty()) {
        // With no frames recorded this line is still printed, with zeros.
        Summary(out, "frame thread time", m_Thread);
    }
    char line[256];
    // The casts match %llu whatever type std::uint64_t is on the platform.
    std::snprintf(line, sizeof line,
                  "heap allocations after the first wave: %llu in %llu frames (%.3f a frame), %llu frames with "
                  "any, at most %llu in one\n",
                  static_cast<unsigned long long>(m_Allocations), static_cast<unsigned long long>(m_CountedFrames),
                  m_CountedFrames > 0 ? static_cast<double>(m_Allocations) / static_cast<double>(m_CountedFrames)
                                      : 0.0,
                  static_cast<unsigned long long>(m_AllocatingFrames),
                  static_cast<unsigned long long>(m_MostAllocations));
    out << line;
}

}  // namespace korvanta
