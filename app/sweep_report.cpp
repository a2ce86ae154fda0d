/*
 * Collects what each game of a sweep printed and turns all games together into a text report, a
 * CSV table and an SVG chart. SweepRun::Read takes a game's lines one by one and keeps, for each
 * wave, when it was first won and the gold figures at that moment. SweepReport works out
 * percentiles over the games from these, and Measures compares the pacing figures with fixed bands
 * for both the text and the chart. Times are seconds from the start of the run; in sessions,
 * BeginSession must come before each session's lines so that they are moved onto the calendar.
 */
#include "sweep_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace korvanta {

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 24 * kHour;
// Ten minutes between two first wins make a wall, as Walls counts them.
constexpr double kWallSeconds = 600.0;
// LongestGap looks no further than 48 hours or wave 150, whichever a game meets first.
constexpr double kGapHorizon = 48 * kHour;
constexpr int kGapWaves = 150;

// The value of "name=" among the fields of a line, or "" when it has none.
std::string Field(const std::string& line, const std::string& name) {
    // The leading space and the "=" make the name match whole: "gold" does not find "goldw=", and
    // "t" does not find the end of a longer name.
    const std::string key = " " + name + "=";
    const std::size_t from = line.find(key);
    if (from == std::string::npos) return "";
    const std::size_t start = from + key.size();
    // For the last field find gives npos; the count is then larger than what is left, and substr
    // stops at the end of the line.
    return line.substr(start, line.find(' ', start) - start);
}

double Number(const std::string& text, double fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The text must be a number to its end: "12.5" is taken, "12x" gives the fallback.
    return *end == '\0' ? value : fallback;
}

// "wave <n> <won|lost> t=<seconds> gold=<text> ...": false for any other line.
bool ReadWaveLine(const std::string& line, int& wave, bool& won, double& time, std::string& gold) {
    std::istringstream in(line);
    std::string word;
    std::string outcome;
    std::string timeField;
    // Needs the four leading parts in this order; the results are not to be used after false,
    // since some may already be written.
    if (!(in >> word >> wave >> outcome >> timeField) || word != "wave" || timeField.rfind("t=", 0) != 0) return false;
    // Any outcome other than "won" counts as lost.
    won = outcome == "won";
    char* end = nullptr;
    time = std::strtod(timeField.c_str() + 2, &end);
    if (*end != '\0') return false;
    // The gold text may hold a space ("1.5 K") before the next field.
    const std::size_t from = line.find(" gold=");
    const std::size_t to = line.find(" guns=");
    // " gold=" is six characters long. The text ends at " guns=", not at the next space, so
    // "gold=1.5 K guns=4" gives "1.5 K"; without a guns field it runs to the end of the line.
    gold = from == std::string::npos ? "" : line.substr(from + 6, to == std::string::npos ? std::string::npos : to - from - 6);
    return true;
}

std::string Clock(double seconds) {
    // A negative time stands for "not reached", which is how ToText passes an empty column.
    if (seconds < 0) return "-";
    const long total = std::lround(seconds);
    char text[32];
    // 3725.4 s rounds to 3725 and prints as 1:02:05.
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A duration in hours, or in minutes below two hours.
std::string Span(double seconds) {
    // 7200 s gives "2.0 h", 5400 s gives "90.0 min".
    return seconds >= 2 * kHour ? Fixed(seconds / kHour, 1) + " h" : Fixed(seconds / 60, 1) + " min";
}

// A gold text with a suffix of two letters ("12.5aa", "1.5 bb").
bool HasTwoLetterSuffix(const std::string& gold) {
    const std::size_t n = gold.size();
    // "1.5 K" fails here: its last letter is a capital. The casts are needed because islower is
    // undefined for negative char values.
    return n >= 2 && std::islower(static_cast<unsigned char>(gold[n - 1])) &&
           std::islower(static_cast<unsigned char>(gold[n - 2]));
}

// One measure of the pacing bands: its figure, its band and whether the figure is inside.
struct Measure {
    std::string name;
    std::string figure;
    std::string band;
    bool inside = false;
};

// Text for an SVG text element.
std::string Escaped(const std::string& text) {
    // The bands hold "<=" and ">=", which would break the SVG if written raw. Quotes are left
    // alone, so the result is for element text, not for attributes.
    std::string out;
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::string Verdict(const Measure& m) { return m.inside ? "in band" : "OUT of band"; }

}  // namespace

// Knows three kinds of line, "box", "end" and "wave", and ignores the rest, so a game may print
// other things in between.
void SweepRun::Read(const std::string& line) {
    if (line.rfind("box ", 0) == 0) {
        // A box without the field is stored as 0, which Measures leaves out.
        boxes.push_back(Number(Field(line, "goldw"), 0));
        return;
    }
    if (line.rfind("end ", 0) == 0) {
        std::istringstream in(line);
        std::string word;
        in >> word >> endReason;
        // The child counts from its own start, so the session's base is added. With several
        // sessions the last one's end stands.
        endTime = timeBase + Number(Field(line, "t"), 0);
        return;
    }
    int wave = 0;
    bool won = false;
    double time = 0;
    std::string goldText;
    if (!ReadWaveLine(line, wave, won, time, goldText)) return;
    time += timeBase;
    // Moves along with each wave line, so a game that breaks off without an "end" line still has
    // the time of its last wave.
    endTime = time;
    // Highest totals seen in this session. A line without the field reads as 0 and changes
    // nothing.
    lastEarned = std::max(lastEarned, Number(Field(line, "earned"), 0));
    lastKills = std::max(lastKills, Number(Field(line, "kills"), 0));
    // 0 means no loss yet, so only the first lost wave is kept, across sessions too.
    if (!won && firstLoss == 0) firstLoss = wave;
    // Only lines with a goldw field give a pace sample. In it -1 marks a missing figure, which
    // Measures skips.
    if (!Field(line, "goldw").empty()) {
        paces.push_back(Pace{wave, won, Number(Field(line, "goldw"), -1), Number(Field(line, "life"), -1),
                             Number(Field(line, "boss"), -1)});
    }
    // A new best: the waves below it that were never won (there are none in play) count as won then.
    while (won && wave > BestWave()) {
        // The four lists grow together because each is indexed by wave number. With a best of 4, a
        // win of wave 7 adds entries for 5, 6 and 7, all with the time and gold of this line.
        firstWin.push_back(time);
        gold.push_back(goldText);
        earnedAt.push_back(earnedBase + lastEarned);
        killsAt.push_back(killsBase + lastKills);
    }
}

double SweepRun::FirstWin(int wave) const {
    // -1 for a wave not won yet, so callers test for >= 0 before they use it as a time.
    return wave >= 0 && wave <= BestWave() ? firstWin[static_cast<std::size_t>(wave)] : -1.0;
}

// Carries the finished session's totals over, as the next child counts from zero: after 500
// earned, a first win at 30 in the new session is stored as 530.
void SweepRun::BeginSession(double base) {
    timeBase = base;
    earnedBase += lastEarned;
    killsBase += lastKills;
    lastEarned = 0.0;
    lastKills = 0.0;
}

int SweepRun::BestWaveBy(double seconds) const {
    // First-win times never fall from one wave to the next, so the count can stop at the first win
    // later than seconds.
    int best = 0;
    while (best < BestWave() && firstWin[static_cast<std::size_t>(best) + 1] <= seconds) ++best;
    return best;
}

std::vector<int> SweepReport::Milestones(int waves) {
    std::vector<int> milestones;
    // Gives rising waves that end with the goal itself: 50 gives 5, 10, 20, 40, 50; 130 goes on
    // after 100 with 120, 130; a goal of 3 gives just 3.
    for (const int wave : {5, 10, 20, 40, 60, 80, 100}) {
        if (wave <= waves) milestones.push_back(wave);
    }
    for (int wave = 120; wave <= waves; wave += 20) milestones.push_back(wave);
    if (milestones.empty() || milestones.back() != waves) milestones.push_back(waves);
    return milestones;
}

// Takes the values by copy because it sorts them. Between two ranks it interpolates: for 10, 20,
// 30, 40 the 50th percentile has rank 1.5 and gives 25, the 90th has rank 2.7 and gives 37.
double SweepReport::Percentile(std::vector<double> values, double p) {
    // 0 is no real figure, so callers that print one for an empty list have to check first.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

double SweepReport::KillShare(const SweepRun& run) {
    // The share is measured from the win of wave 10 on, so a game that never got there has none.
    if (run.BestWave() < 10) return -1;
    const std::size_t to = static_cast<std::size_t>(std::min(run.BestWave(), 100));
    const double earned = run.earnedAt[to] - run.earnedAt[10];
    // A game whose best is exactly 10 has earned nothing over the stretch and gets -1 instead of a
    // division by zero.
    return earned > 0 ? (run.killsAt[to] - run.killsAt[10]) / earned : -1;
}

int SweepReport::Walls(const SweepRun& run) {
    int walls = 0;
    for (int wave = 10; wave <= std::min(run.BestWave(), 100); ++wave) {
        // Compares each wave's first win with that of the wave before. Wave 10 is set against wave
        // 9, so up to 91 steps are looked at.
        walls += run.FirstWin(wave) - run.FirstWin(wave - 1) >= kWallSeconds ? 1 : 0;
    }
    return walls;
}

double SweepReport::LongestGap(const SweepRun& run) {
    double longest = 0;
    double last = 0;
    for (int wave = 1; wave <= std::min(run.BestWave(), kGapWaves); ++wave) {
        // Wins after 48 hours count as won at 48 hours: a gap that crosses the horizon is cut
        // there and later ones become 0.
        const double won = std::min(run.FirstWin(wave), kGapHorizon);
        longest = std::max(longest, won - last);
        last = won;
    }
    // A game that stopped short of both horizons waited from its last best to its end.
    if (run.BestWave() < kGapWaves && last < kGapHorizon) longest = std::max(longest, std::min(run.endTime, kGapHorizon) - last);
    // Wins at 1 h and 3 h and an end at 12 h give gaps of 1, 2 and 9 hours, so 9 hours.
    return longest;
}

// Games that never won the wave are left out, so the percentiles speak only for those that did;
// the reports print the size of this list beside them.
std::vector<double> SweepReport::TimesTo(int wave) const {
    std::vector<double> times;
    for (const SweepRun& run : m_Runs) {
        if (run.FirstWin(wave) >= 0) times.push_back(run.FirstWin(wave));
    }
    return times;
}

namespace {

// The pacing measures of a set of games.
std::vector<Measure> Measures(const std::vector<SweepRun>& runs, bool sessions) {
    // The first four lists pool samples from all games, so a long game weighs more in them; the
    // others hold at most one value per game.
    std::vector<double> goldWaves, lives, bossLives, boxes, shares, losses, walls, gaps;
    int neverLost = 0;
    for (const SweepRun& run : runs) {
        for (const SweepRun::Pace& pace : run.paces) {
            // Gold is taken from won waves of any number; the range 5 to 100 below applies only to
            // the times under fire, which count lost waves as well.
            if (pace.won && pace.goldWaves >= 0) goldWaves.push_back(pace.goldWaves);
            if (pace.wave < 5 || pace.wave > 100) continue;
            if (pace.life >= 0) lives.push_back(pace.life);
            if (pace.bossLife >= 0) bossLives.push_back(pace.bossLife);
        }
        for (const double box : run.boxes) {
            if (box > 0) boxes.push_back(box);
        }
        if (const double share = SweepReport::KillShare(run); share >= 0) shares.push_back(share);
        if (run.firstLoss > 0) losses.push_back(run.firstLoss);
        neverLost += run.firstLoss == 0 ? 1 : 0;
        walls.push_back(SweepReport::Walls(run));
        gaps.push_back(SweepReport::LongestGap(run));
    }
    const auto p = SweepReport::Percentile;
    std::vector<Measure> measures;
    // Without samples a measure is left out altogether. Only the first loss, the walls and the
    // longest gap are listed in any case.
    if (!goldWaves.empty()) {
        measures.push_back({"gold on hand at a won wave, in waves of kill gold",
                            "p50 " + Fixed(p(goldWaves, 50), 1) + ", p90 " + Fixed(p(goldWaves, 90), 1), "p50 <= 10, p90 <= 100",
                            p(goldWaves, 50) <= 10 && p(goldWaves, 90) <= 100});
    }
    if (!shares.empty()) {
        // Both percentiles are shown, but the verdict rests on the median alone.
        measures.push_back({"share of gold paid by kills, waves 10-100",
                            "p10 " + Fixed(100 * p(shares, 10), 0) + " %, p50 " + Fixed(100 * p(shares, 50), 0) + " %", ">= 30 %",
                            p(shares, 50) >= 0.3});
    }
    if (!boxes.empty()) {
        const double inBand = static_cast<double>(std::count_if(boxes.begin(), boxes.end(), [](double b) { return b >= 1 && b <= 30; }));
        // The share of boxes in 1-30 is information only; the verdict asks that both the 10th and
        // the 90th percentile lie in the band.
        measures.push_back({"a box's gold when opened, in waves of kill gold",
                            "p10 " + Fixed(p(boxes, 10), 1) + ", p50 " + Fixed(p(boxes, 50), 1) + ", p90 " + Fixed(p(boxes, 90), 1) +
                                " (" + Fixed(100 * inBand / static_cast<double>(boxes.size()), 0) + " % of " +
                                std::to_string(boxes.size()) + " boxes in 1-30)",
                            "1-30", p(boxes, 10) >= 1 && p(boxes, 90) <= 30});
    }
    if (!lives.empty()) {
        // With no boss samples the shortest life and the percentiles are 0, which puts the measure
        // out of band.
        const double least = bossLives.empty() ? 0 : *std::min_element(bossLives.begin(), bossLives.end());
        measures.push_back({"median time under fire, spawn to death, waves 5-100",
                            "enemy " + Fixed(p(lives, 50), 2) + " s, boss " + Fixed(p(bossLives, 50), 2) + " s (shortest boss " +
                                Fixed(least, 2) + " s)",
                            ">= 1 s; boss >= 5 s, never < 2 s", p(lives, 50) >= 1 && p(bossLives, 50) >= 5 && least >= 2});
    }
    // A single game that never lost a wave is enough to put this out of band, however early the
    // others lost.
    measures.push_back({"first lost wave",
                        losses.empty() ? "no game lost a wave"
                                       : "p10 " + Fixed(p(losses, 10), 0) + ", p50 " + Fixed(p(losses, 50), 0) + ", p90 " +
                                             Fixed(p(losses, 90), 0) + " (" + std::to_string(neverLost) + " games never lost)",
                        "before wave 30", neverLost == 0 && !losses.empty() && p(losses, 90) < 30});
    measures.push_back({"walls (a wave won after 10 minutes or more), waves 10-100",
                        "p10 " + Fixed(p(walls, 10), 0) + ", p50 " + Fixed(p(walls, 50), 0) + ", p90 " + Fixed(p(walls, 90), 0),
                        "at least 4", p(walls, 50) >= 4});
    // The gaps are in seconds and so is the limit, 6 * kHour = 21600.
    measures.push_back({std::string("longest gap between new best waves, to wave 150 or 48 h") + (sessions ? " of calendar" : ""),
                        "p50 " + Span(p(gaps, 50)) + ", p90 " + Span(p(gaps, 90)), "<= 6 h (p50)", p(gaps, 50) <= 6 * kHour});
    return measures;
}

}  // namespace

// Prints a row per milestone, then the stops, the session days and the measures.
std::string SweepReport::ToText() const {
    std::ostringstream out;
    out << "sweep of " << m_Runs.size() << " games to wave " << m_Setup.waves << ", videos " << m_Setup.videos;
    if (Sessions()) out << ", sessions of " << Span(m_Setup.sessionPlay) << " play and " << Span(m_Setup.sessionAway) << " away";
    out << ": " << (Sessions() ? "calendar" : "game") << " time to the first win (h:mm:ss)\n";
    out << "  wave       p10       p50       p90   reached  stopped before\n";
    int previous = 0;
    for (const int wave : Milestones(m_Setup.waves)) {
        const std::vector<double> times = TimesTo(wave);
        int stopped = 0;
        // A game that stopped short falls into just one row: with milestones 10 and 20 next to
        // each other, a best of 12 is counted at 20. A best equal to the milestone has reached it
        // and counts in the next row.
        for (const SweepRun& run : m_Runs) stopped += run.BestWave() >= previous && run.BestWave() < wave ? 1 : 0;
        char line[160];
        // -1 makes Clock print "-" for a wave that no game won.
        std::snprintf(line, sizeof line, "  %4d  %8s  %8s  %8s  %3zu/%-3zu  %d\n", wave,
                      Clock(times.empty() ? -1 : Percentile(times, 10)).c_str(),
                      Clock(times.empty() ? -1 : Percentile(times, 50)).c_str(),
                      Clock(times.empty() ? -1 : Percentile(times, 90)).c_str(), times.size(), m_Runs.size(), stopped);
        out << line;
        previous = wave;
    }
    out << StopText() << SessionText() << MeasureText();
    return out.str();
}

std::string SweepReport::StopText() const {
    // The maps sort the reasons by name and the waves by number, so equal sweeps print equal text.
    std::map<std::string, std::map<int, int>> stops;  // reason -> best wave won -> games
    for (const SweepRun& run : m_Runs) {
        // A run without an "end" line has no reason, as can happen when its game failed.
        if (run.BestWave() < m_Setup.waves) ++stops[run.endReason.empty() ? "unknown" : run.endReason][run.BestWave()];
    }
    if (stops.empty()) return "stopped short: none\n";
    std::string text;
    for (const auto& [reason, waves] : stops) {
        text += "stopped (" + reason + ") after winning wave (games):";
        // Three games that stalled after wave 12 and one after 15 read "stopped (stall) after
        // winning wave (games): 12 (3) 15 (1)".
        for (const auto& [wave, games] : waves) text += " " + std::to_string(wave) + " (" + std::to_string(games) + ")";
        text += "\n";
    }
    return text;
}

std::string SweepReport::SessionText() const {
    if (!Sessions()) return "";
    std::string text = "wave reached after days of play:";
    for (const int days : {1, 3, 7, 14}) {
        std::vector<double> waves;
        // All games count here: one that ended before the day in question enters with the best
        // wave it had.
        for (const SweepRun& run : m_Runs) waves.push_back(run.BestWaveBy(days * kDay));
        text += " " + std::to_string(days) + " d p10/p50/p90 " + Fixed(Percentile(waves, 10), 0) + "/" +
                Fixed(Percentile(waves, 50), 0) + "/" + Fixed(Percentile(waves, 90), 0) + ";";
    }
    return text + "\n";
}

std::string SweepReport::MeasureText() const {
    std::ostringstream out;
    out << "pacing measures (figure | band | verdict):\n";
    for (const Measure& m : Measures(m_Runs, Sessions())) {
        out << "  " << m.name << ": " << m.figure << " | " << m.band << " | " << Verdict(m) << "\n";
    }
    out << "first win of wave, p50 (aim):";
    // The aims are printed beside the medians for the reader; no verdict is worked out from them.
    const std::pair<int, const char*> aims[] = {{10, "2.5-10 min"}, {20, "5-30 min"}, {50, "30 min-4 h"}, {100, "2-16 h"}, {150, "<= 48 h"}};
    for (const auto& [wave, aim] : aims) {
        const std::vector<double> times = TimesTo(wave);
        out << " " << wave << " " << (times.empty() ? std::string("-") : Clock(Percentile(times, 50))) << " (" << aim << ", "
            << times.size() << "/" << m_Runs.size() << ");";
    }
    const std::vector<double> fifty = TimesTo(50);
    // A spread needs two games at least, and the 10th percentile is the divisor, so it must be
    // above 0.
    if (fifty.size() > 1 && Percentile(fifty, 10) > 0) {
        out << "\nspread of the time to wave 50, p90 / p10: " << Fixed(Percentile(fifty, 90) / Percentile(fifty, 10), 2)
            << " (aim >= 1.15)";
    }
    out << "\n";
    for (const std::string& line : m_Setup.kindLines) out << line << "\n";
    std::vector<double> suffix;
    for (const SweepRun& run : m_Runs) {
        for (int wave = 1; wave <= run.BestWave(); ++wave) {
            // Only the first such wave of each game is kept, hence the break; games without one
            // are missing from the median and show up in the "of" count.
            if (HasTwoLetterSuffix(run.GoldAt(wave))) {
                suffix.push_back(wave);
                break;
            }
        }
    }
    if (!suffix.empty()) {
        out << "first wave won with a two-letter gold suffix: p50 " << Fixed(Percentile(suffix, 50), 0) << " ("
            << suffix.size() << " of " << m_Runs.size() << " games)\n";
    }
    return out.str();
}

std::string SweepReport::ToCsv() const {
    std::ostringstream out;
    // The column order must match the rows below, whose last six columns come from seedTail.
    out << "seed,wave,reached,first_win_seconds,gold,best_wave,end,end_seconds,first_loss,kill_share,walls,longest_gap_seconds\n";
    for (const SweepRun& run : m_Runs) {
        const double share = KillShare(run);
        // The same for each row of a seed, so it is built once. The kill share stays blank when
        // KillShare has no figure.
        const std::string seedTail = "," + run.endReason + "," + Fixed(run.endTime, 1) + "," + std::to_string(run.firstLoss) + "," +
                                     (share >= 0 ? Fixed(share, 3) : "") + "," + std::to_string(Walls(run)) + "," +
                                     Fixed(LongestGap(run), 1);
        for (const int wave : Milestones(m_Setup.waves)) {
            const bool reached = run.FirstWin(wave) >= 0;
            out << run.seed << ',' << wave << ',' << (reached ? 1 : 0) << ','
                << (reached ? Fixed(run.FirstWin(wave), 1) : "") << ",\"" << (reached ? run.GoldAt(wave) : "")
                << "\"," << run.BestWave() << seedTail << '\n';
        }
    }
    return out.str();
}

// Draws from top to bottom: title, grid, band and median, stop marks, legend, and one text line
// per measure below the plot.
std::string SweepReport::ToSvg() const {
    constexpr double kWidth = 1000, kLeft = 70, kRight = 30, kTop = 40, kPlotHeight = 450, kBottom = 50;
    const int waves = m_Setup.waves;
    const std::vector<Measure> measures = Measures(m_Runs, Sessions());
    // The height grows by 18 per measure, the same step the lines at the end use; change both
    // together.
    const double kHeight = kTop + kPlotHeight + kBottom + 18.0 * static_cast<double>(measures.size() + 2);
    const double plotWidth = kWidth - kLeft - kRight;
    // Indexed by wave, with -1 where no game won it; entry 0 stays unused.
    std::vector<double> p10(static_cast<std::size_t>(waves) + 1, -1), p50 = p10, p90 = p10;
    // At least a minute, so the axis has a length even when no wave was won.
    double most = 60;  // seconds
    for (int wave = 1; wave <= waves; ++wave) {
        const std::vector<double> times = TimesTo(wave);
        if (times.empty()) continue;
        const std::size_t w = static_cast<std::size_t>(wave);
        p10[w] = Percentile(times, 10);
        p50[w] = Percentile(times, 50);
        p90[w] = Percentile(times, 90);
        most = std::max(most, p90[w]);
    }
    // Stop marks are drawn at the end times, so the axis must reach those as well.
    for (const SweepRun& run : m_Runs) most = std::max(most, run.endTime);
    // One unit on the whole axis: hours from two hours on, minutes below; a round step.
    const bool hours = most >= 2 * kHour;
    const double unit = hours ? kHour : 60.0;
    double step = 1;
    // Takes the first step that needs at most ten intervals: for 33 hours, 1 and 2 are too fine
    // and 5 gives 6.6, so the top becomes 7 * 5 = 35. Past 4800 units the step stays at 480 and
    // the lines become more.
    for (const double round : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 240.0, 480.0}) {
        step = round;
        if (most / unit / round <= 10) break;
    }
    const double top = std::ceil(most / unit / step) * step;
    // Wave 0 lies on the left edge and the goal wave on the right.
    const auto x = [&](int wave) { return kLeft + plotWidth * wave / waves; };
    // SVG counts y downwards, hence the 1 - ...; the argument is in seconds while top is in the
    // axis unit.
    const auto y = [&](double seconds) { return kTop + kPlotHeight * (1 - seconds / unit / top); };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"22\" font-size=\"15\">" << (Sessions() ? "Calendar" : "Game")
        << " time to the first win of each wave, " << m_Runs.size() << " games, videos " << m_Setup.videos
        << (Sessions() ? ", sessions " + Span(m_Setup.sessionPlay) + " / " + Span(m_Setup.sessionAway) : "") << "</text>\n";
    // t runs in hours or minutes, so it is turned back into seconds for y().
    for (double t = 0; t <= top; t += step) {
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotWidth << "\" y1=\"" << Fixed(y(t * unit), 1) << "\" y2=\""
            << Fixed(y(t * unit), 1) << "\" stroke=\"#e4e4e4\"/>\n<text x=\"" << kLeft - 8 << "\" y=\""
            << Fixed(y(t * unit) + 4, 1) << "\" text-anchor=\"end\">" << Fixed(t, 0) << "</text>\n";
    }
    svg << "<text x=\"16\" y=\"" << kTop + kPlotHeight / 2 << "\" transform=\"rotate(-90 16 " << kTop + kPlotHeight / 2
        << ")\" text-anchor=\"middle\">" << (hours ? "hours" : "minutes") << "</text>\n";
    for (const int wave : Milestones(waves)) {
        svg << "<line x1=\"" << Fixed(x(wave), 1) << "\" x2=\"" << Fixed(x(wave), 1) << "\" y1=\"" << kTop << "\" y2=\""
            << kTop + kPlotHeight << "\" stroke=\"#eeeeee\"/>\n<text x=\"" << Fixed(x(wave), 1) << "\" y=\""
            << kTop + kPlotHeight + 18 << "\" text-anchor=\"middle\">" << wave << "</text>\n";
    }
    svg << "<text x=\"" << kLeft + plotWidth / 2 << "\" y=\"" << kTop + kPlotHeight + 38 << "\" text-anchor=\"middle\">wave</text>\n";
    const auto points = [&](const std::vector<double>& values, bool down) {
        std::string text;
        for (int i = 1; i <= waves; ++i) {
            // With down set the waves run from the goal back to 1, which lets the p10 points close
            // the polygon begun by p90.
            const int wave = down ? waves + 1 - i : i;
            const double value = values[static_cast<std::size_t>(wave)];
            // Waves without a time are skipped, so the line ends at the last wave that any game
            // won.
            if (value >= 0) text += Fixed(x(wave), 1) + "," + Fixed(y(value), 1) + " ";
        }
        return text;
    };
    // The band: along p90 up the waves, back down along p10.
    svg << "<polygon fill=\"#9ecae1\" fill-opacity=\"0.6\" stroke=\"none\" points=\"" << points(p90, false) << points(p10, true)
        << "\"/>\n<polyline fill=\"none\" stroke=\"#08519c\" stroke-width=\"2\" points=\"" << points(p50, false) << "\"/>\n";
    // Where each game stopped short of the goal, and why.
    for (const SweepRun& run : m_Runs) {
        if (run.BestWave() >= waves) continue;
        const double cx = x(run.BestWave()), cy = y(run.endTime);
        // Stalls get a cross and all other reasons a circle. A game that won nothing sits at wave
        // 0, on the left edge.
        if (run.endReason == "stall") {
            svg << "<path d=\"M" << Fixed(cx - 4, 1) << "," << Fixed(cy - 4, 1) << " l8,8 m0,-8 l-8,8\" stroke=\"#d62728\" stroke-width=\"2\"/>\n";
        } else {
            svg << "<circle cx=\"" << Fixed(cx, 1) << "\" cy=\"" << Fixed(cy, 1) << "\" r=\"4\" fill=\"none\" stroke=\"#ff7f0e\" stroke-width=\"2\"/>\n";
        }
    }
    const double legend = kTop + 10;
    svg << "<rect x=\"" << kLeft + 14 << "\" y=\"" << legend << "\" width=\"22\" height=\"12\" fill=\"#9ecae1\"/>\n"
        << "<text x=\"" << kLeft + 42 << "\" y=\"" << legend + 10 << "\">10th to 90th percentile</text>\n"
        << "<line x1=\"" << kLeft + 14 << "\" x2=\"" << kLeft + 36 << "\" y1=\"" << legend + 26 << "\" y2=\"" << legend + 26
        << "\" stroke=\"#08519c\" stroke-width=\"2\"/>\n<text x=\"" << kLeft + 42 << "\" y=\"" << legend + 30 << "\">median</text>\n"
        << "<path d=\"M" << kLeft + 21 << "," << legend + 40 << " l8,8 m0,-8 l-8,8\" stroke=\"#d62728\" stroke-width=\"2\"/>\n"
        << "<text x=\"" << kLeft + 42 << "\" y=\"" << legend + 48 << "\">a game stalled there (no new best for the stall time)</text>\n"
        << "<circle cx=\"" << kLeft + 25 << "\" cy=\"" << legend + 62 << "\" r=\"4\" fill=\"none\" stroke=\"#ff7f0e\" stroke-width=\"2\"/>\n"
        << "<text x=\"" << kLeft + 42 << "\" y=\"" << legend + 66 << "\">a game reached its time cap there</text>\n";
    // Starts below the axis title, in the room that kHeight adds for the measures.
    double line = kTop + kPlotHeight + kBottom + 18;
    for (const Measure& m : measures) {
        // Red text marks a measure out of its band, besides the verdict in words.
        svg << "<text x=\"" << kLeft << "\" y=\"" << line << "\" font-size=\"10.5\" fill=\"" << (m.inside ? "#222222" : "#d62728") << "\">"
            << Escaped(m.name + ": " + m.figure + " (band " + m.band + ", " + Verdict(m) + ")") << "</text>\n";
        line += 18;
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace korvanta
