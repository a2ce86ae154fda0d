#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvanta {

// One game of a sweep, read from its wave lines: when each wave was first won and the gold
// then, the pacing figures of each line (with the pacing report), the boxes it opened and
// why it ended.
struct SweepRun {
    explicit SweepRun(std::uint64_t runSeed) : seed(runSeed) {}

    // Takes one line of the game's output; other lines are skipped. Times are moved by
    // timeBase (the start of a session in sessions of play).
    void Read(const std::string& line);
    // The highest wave won (0: none).
    int BestWave() const { return static_cast<int>(firstWin.size()) - 1; }
    // Seconds to the first win of wave, negative when never won.
    double FirstWin(int wave) const;
    const std::string& GoldAt(int wave) const { return gold[static_cast<std::size_t>(wave)]; }
    // The best wave won by seconds.
    int BestWaveBy(double seconds) const;
    // The next lines come from a new session starting at base seconds: its gold counts start
    // again from zero and go on from the last session's.
    void BeginSession(double base);

    // A wave line's pacing figures.
    struct Pace {
        int wave = 0;
        bool won = false;
        double goldWaves = -1;  // gold on hand in waves of kill gold
        double life = -1;       // median seconds an enemy lived, -1: none killed
        double bossLife = -1;
    };

    std::uint64_t seed;
    std::vector<double> firstWin{0.0};  // by wave; wave 0 is the start
    std::vector<std::string> gold{""};
    std::vector<double> earnedAt{0.0};  // all gold paid by the first win of each wave
    std::vector<double> killsAt{0.0};   // of it, paid by kills
    std::vector<Pace> paces;
    std::vector<double> boxes;  // each opened box's gold in waves of kill gold
    int firstLoss = 0;          // the first wave lost, 0: none
    double timeBase = 0.0;
    double earnedBase = 0.0;  // gold paid in the sessions before this one
    double killsBase = 0.0;
    double lastEarned = 0.0;  // the figures of this session's last wave line
    double lastKills = 0.0;
    double endTime = 0.0;       // seconds of the last line
    std::string endReason;      // goal, stall, time, waves, days or "" (no end line)
    int exitCode = 0;
    std::string problem;  // why the game did not end as a game should, or ""
};

// The figures of a sweep: per milestone wave (5, 10, 20, 40, 60, 80, 100, then every 20,
// and the last wave) the 10th, 50th and 90th percentile of the time to its first win over
// the games that won it, the share of games that did, where the others stopped; then every
// pacing measure with its band and whether it falls in it. As text, as CSV (a row per seed
// and milestone, with the seed's own measures) and as an SVG chart.
class SweepReport {
public:
    struct Setup {
        int waves = 0;
        std::string videos;
        double sessionPlay = 0;  // seconds of play per session, 0: continuous play
        double sessionAway = 0;
        std::vector<std::string> kindLines;  // each kind's damage per gold at its unlock
    };

    SweepReport(const std::vector<SweepRun>& runs, Setup setup) : m_Runs(runs), m_Setup(std::move(setup)) {}

    std::string ToText() const;
    std::string ToCsv() const;
    std::string ToSvg() const;

    static std::vector<int> Milestones(int waves);
    // The p-th percentile (0-100) of values, linear between ranks; 0 for none.
    static double Percentile(std::vector<double> values, double p);

    // A seed's own measures.
    static double KillShare(const SweepRun& run);  // waves 10-100, -1 when it never won wave 10
    static int Walls(const SweepRun& run);        // waves 10-100 that took 10 minutes or more
    static double LongestGap(const SweepRun& run);  // seconds between new bests, to wave 150 or 48 h

private:
    // The first-win times of wave over the games that won it.
    std::vector<double> TimesTo(int wave) const;
    bool Sessions() const { return m_Setup.sessionPlay > 0; }
    std::string MeasureText() const;
    std::string StopText() const;
    std::string SessionText() const;

    const std::vector<SweepRun>& m_Runs;
    const Setup m_Setup;
};

}  // namespace korvanta
