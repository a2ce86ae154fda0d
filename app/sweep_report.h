#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvanta {

// One game of a sweep, read from its wave lines: when each wave was first won and the gold
// text then, and how it ended.
struct SweepRun {
    explicit SweepRun(std::uint64_t runSeed) : seed(runSeed) {}

    // Takes one line of the game's output; lines other than wave lines are skipped.
    void Read(const std::string& line);
    // The highest wave won (0: none).
    int BestWave() const { return static_cast<int>(firstWin.size()) - 1; }
    // Game seconds to the first win of wave, negative when never won.
    double FirstWin(int wave) const;
    const std::string& GoldAt(int wave) const { return gold[static_cast<std::size_t>(wave)]; }

    std::uint64_t seed;
    std::vector<double> firstWin{0.0};  // by wave; wave 0 is the start
    std::vector<std::string> gold{""};
    double endTime = 0.0;  // game seconds of the last wave line
    int exitCode = 0;
    std::string problem;  // why the game did not end as a game should, or ""
};

// The figures of a sweep: per milestone wave (5, 10, 20, 40, 60, 80, 100, then every 20,
// and the last wave) the 10th, 50th and 90th percentile of the game time to its first win
// over the games that won it, the share of games that did, where the others stalled; then
// the longest waves, the boss waves against the waves beside them and the first gold with a
// two-letter suffix. As text, as CSV (a row per seed and milestone) and as an SVG chart.
class SweepReport {
public:
    SweepReport(const std::vector<SweepRun>& runs, int waves, std::string videos)
        : m_Runs(runs), m_Waves(waves), m_Videos(std::move(videos)) {}

    std::string ToText() const;
    std::string ToCsv() const;
    std::string ToSvg() const;

    static std::vector<int> Milestones(int waves);
    // The p-th percentile (0-100) of values, linear between ranks; 0 for none.
    static double Percentile(std::vector<double> values, double p);

private:
    // The first-win times of wave over the games that won it.
    std::vector<double> TimesTo(int wave) const;
    std::string StallText() const;
    std::string LongestWaveText() const;
    std::string BossText() const;
    std::string SuffixText() const;

    const std::vector<SweepRun>& m_Runs;
    const int m_Waves;
    const std::string m_Videos;
};

}  // namespace korvanta
