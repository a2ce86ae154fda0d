/*
 * Collects the wave times of many games and turns them into text, CSV and an SVG chart.
 * SweepRun::Read takes a game's output line by line and keeps the time and gold of the first win
 * of each wave. The SweepReport methods read those through FirstWin, GoldAt and BestWave, mostly
 * by way of TimesTo and Percentile. Times are game seconds until they are formatted, and a
 * negative time means the wave was not reached.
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

// "wave <n> <won|lost> t=<seconds> gold=<text> ...": false for any other line.
bool ReadWaveLine(const std::string& line, int& wave, bool& won, double& time, std::string& gold) {
    // For "wave 12 won t=340.5 gold=1.5 K guns=8" the stream gives the first four words, with t=
    // checked by prefix. Other output of the game fails here and is passed over by the caller.
    std::istringstream in(line);
    std::string word;
    std::string outcome;
    std::string timeField;
    std::string goldField;
    if (!(in >> word >> wave >> outcome >> timeField) || word != "wave" || timeField.rfind("t=", 0) != 0) return false;
    // Any outcome word other than won counts as not won.
    won = outcome == "won";
    char* end = nullptr;
    time = std::strtod(timeField.c_str() + 2, &end);
    if (*end != '\0') return false;
    // The gold text may hold a space ("1.5 K") before the next field.
    const std::size_t from = line.find(" gold=");
    const std::size_t to = line.find(" guns=");
    // The 6 is the length of " gold=", so the example yields "1.5 K". Without a guns field the
    // rest of the line is taken; without a gold field the text is empty and the line still counts.
    gold = from == std::string::npos ? "" : line.substr(from + 6, to == std::string::npos ? std::string::npos : to - from - 6);
    return true;
}

std::string Clock(double seconds) {
    // Callers pass -1 for a time that does not exist.
    if (seconds < 0) return "-";
    const long total = std::lround(seconds);
    char text[32];
    // Rounded to whole seconds first, so the parts agree: 3725.4 becomes 1:02:05. Hours are not
    // wrapped into days.
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A gold text with a suffix of two letters ("12.5aa", "1.5 bb").
bool HasTwoLetterSuffix(const std::string& gold) {
    const std::size_t n = gold.size();
    // The casts matter: islower is undefined for negative char values. "1.5 K" fails on its
    // capital letter.
    return n >= 2 && std::islower(static_cast<unsigned char>(gold[n - 1])) &&
           std::islower(static_cast<unsigned char>(gold[n - 2]));
}

}  // namespace

void SweepRun::Read(const std::string& line) {
    int wave = 0;
    bool won = false;
    double time = 0;
    std::string goldText;
    if (!ReadWaveLine(line, wave, won, time, goldText)) return;
    // Lost waves and repeated wins move the end time as well, though they leave the first wins
    // alone.
    endTime = time;
    // A new best: the waves below it that were never won (there are none in play) count as won then.
    while (won && wave > BestWave()) {
        firstWin.push_back(time);
        gold.push_back(goldText);
    }
}

double SweepRun::FirstWin(int wave) const {
    // The range test guards the index and gives callers one sign, -1, for a wave not won.
    return wave >= 0 && wave <= BestWave() ? firstWin[static_cast<std::size_t>(wave)] : -1.0;
}

std::vector<int> SweepReport::Milestones(int waves) {
    std::vector<int> milestones;
    // The target always closes the list, once: 50 waves give 5, 10, 20, 40, 50, while 3 waves give
    // just 3. Beyond 100 the step is 20, so 130 adds 120 and 130.
    for (const int wave : {5, 10, 20, 40, 60, 80, 100}) {
        if (wave <= waves) milestones.push_back(wave);
    }
    for (int wave = 120; wave <= waves; wave += 20) milestones.push_back(wave);
    if (milestones.empty() || milestones.back() != waves) milestones.push_back(waves);
    return milestones;
}

double SweepReport::Percentile(std::vector<double> values, double p) {
    // The values come in by copy because they are sorted here. Empty input gives 0, which looks
    // like a real time, so callers test for it where that matters.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Interpolates between neighbours: for 10, 20, 30, 40 and p 50 the rank is 1.5, halfway from
    // 20 to 30, giving 25. At p 100 the upper index would pass the end, hence the min.
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

std::vector<double> SweepReport::TimesTo(int wave) const {
    // Games that never won the wave are left out, so percentiles over this list describe only
    // those that did; its size is the number that reached the wave.
    std::vector<double> times;
    for (const SweepRun& run : m_Runs) {
        if (run.FirstWin(wave) >= 0) times.push_back(run.FirstWin(wave));
    }
    return times;
}

std::string SweepReport::ToText() const {
    std::ostringstream out;
    out << "sweep of " << m_Runs.size() << " games to wave " << m_Waves << ", videos " << m_Videos
        << ": game time to the first win (h:mm:ss)\n";
    out << "  wave       p10       p50       p90   reached  stalled before\n";
    int previous = 0;
    for (const int wave : Milestones(m_Waves)) {
        const std::vector<double> times = TimesTo(wave);
        int stalled = 0;
        // Counts games whose best wave lies from the previous milestone up to just below this one.
        // Between rows 5 and 10, a best of 7 is counted at 10. A game that won nothing falls in
        // the first row, as previous starts at 0.
        for (const SweepRun& run : m_Runs) stalled += run.BestWave() >= previous && run.BestWave() < wave ? 1 : 0;
        char line[160];
        // Without times, -1 is passed on so that Clock prints a dash instead of the 0:00:00 that
        // an empty Percentile would give.
        std::snprintf(line, sizeof line, "  %4d  %8s  %8s  %8s  %3zu/%-3zu  %d\n", wave,
                      Clock(times.empty() ? -1 : Percentile(times, 10)).c_str(),
                      Clock(times.empty() ? -1 : Percentile(times, 50)).c_str(),
                      Clock(times.empty() ? -1 : Percentile(times, 90)).c_str(), times.size(), m_Runs.size(), stalled);
        out << line;
        previous = wave;
    }
    out << StallText() << LongestWaveText() << BossText() << SuffixText();
    return out.str();
}

std::string SweepReport::StallText() const {
    // The ordered map lists the waves from low to high.
    std::map<int, int> stalls;  // best wave won -> games
    for (const SweepRun& run : m_Runs) {
        if (run.BestWave() < m_Waves) ++stalls[run.BestWave()];
    }
    if (stalls.empty()) return "stalled: none\n";
    std::string text = "stalled after winning wave (games):";
    for (const auto& [wave, games] : stalls) text += " " + std::to_string(wave) + " (" + std::to_string(games) + ")";
    return text + "\n";
}

std::string SweepReport::LongestWaveText() const {
    std::vector<double> longest;
    double worst = -1;
    std::uint64_t worstSeed = 0;
    int worstWave = 0;
    for (const SweepRun& run : m_Runs) {
        double most = 0;
        for (int wave = 1; wave <= run.BestWave(); ++wave) {
            // The time from the first win of one wave to that of the next, so lost attempts in
            // between are included.
            const double held = run.FirstWin(wave) - run.FirstWin(wave - 1);
            most = std::max(most, held);
            // Starting from -1, even a wave of zero length sets the seed and wave. On a tie the
            // one found first stays.
            if (held > worst) {
                worst = held;
                worstSeed = run.seed;
                worstWave = wave;
            }
        }
        // Games without a win are left out, since their 0 would pull the median down.
        if (run.BestWave() > 0) longest.push_back(most);
    }
    if (longest.empty()) return "";
    return "longest wave of a game (minutes): p50 " + Fixed(Percentile(longest, 50) / 60, 1) + ", worst " +
           Fixed(worst / 60, 1) + " (seed " + std::to_string(worstSeed) + ", wave " + std::to_string(worstWave) + ")\n";
}

std::string SweepReport::BossText() const {
    // Per boss wave: its median time against the median of the waves before and after it.
    std::vector<double> ratios;
    int shorter = 0;
    // Every fifth wave is taken as a boss wave, and it needs a later neighbour: with 20 waves, 5,
    // 10 and 15 are compared and 20 is not.
    for (int boss = 5; boss + 1 <= m_Waves; boss += 5) {
        std::vector<double> bossTimes, besideTimes;
        for (const SweepRun& run : m_Runs) {
            // Only games that also won the following wave take part, so both medians rest on the
            // same games.
            if (run.BestWave() < boss + 1) continue;
            const auto held = [&run](int wave) { return run.FirstWin(wave) - run.FirstWin(wave - 1); };
            bossTimes.push_back(held(boss));
            // The mean of the two neighbours evens out the growth from wave to wave. A boss wave
            // of 40 seconds between waves of 50 and 70 is set against 60, a ratio of 0.67.
            besideTimes.push_back((held(boss - 1) + held(boss + 1)) / 2);
        }
        if (bossTimes.empty()) continue;
        const double beside = Percentile(besideTimes, 50);
        // Waves won at the same moment can make the base 0; the ratio is then set to 1 instead of
        // dividing by it.
        const double ratio = beside > 0 ? Percentile(bossTimes, 50) / beside : 1.0;
        ratios.push_back(ratio);
        shorter += ratio < 1.0 ? 1 : 0;
    }
    if (ratios.empty()) return "";
    return "boss waves against the waves beside them (median time ratio): p10 " + Fixed(Percentile(ratios, 10), 2) +
           ", p50 " + Fixed(Percentile(ratios, 50), 2) + "; shorter at " + std::to_string(shorter) + " of " +
           std::to_string(ratios.size()) + " boss waves\n";
}

std::string SweepReport::SuffixText() const {
    std::vector<double> waves;
    for (const SweepRun& run : m_Runs) {
        // The break keeps only the earliest such wave, so a game counts once at most. The
        // percentiles below cover just the games that got there, whose number is printed beside
        // the total.
        for (int wave = 1; wave <= run.BestWave(); ++wave) {
            if (HasTwoLetterSuffix(run.GoldAt(wave))) {
                waves.push_back(wave);
                break;
            }
        }
    }
    if (waves.empty()) return "gold with a two-letter suffix: in no game\n";
    return "first wave won with a two-letter gold suffix: p10 " + Fixed(Percentile(waves, 10), 0) + ", p50 " +
           Fixed(Percentile(waves, 50), 0) + ", p90 " + Fixed(Percentile(waves, 90), 0) + " (" +
           std::to_string(waves.size()) + " of " + std::to_string(m_Runs.size()) + " games)\n";
}

std::string SweepReport::ToCsv() const {
    std::ostringstream out;
    out << "seed,wave,reached,first_win_seconds,gold,best_wave\n";
    for (const SweepRun& run : m_Runs) {
        // Each game gets a row for every milestone, reached or not, so all seeds have the same
        // number of rows. An unreached wave has 0, no time and an empty quoted gold text.
        for (const int wave : Milestones(m_Waves)) {
            const bool reached = run.FirstWin(wave) >= 0;
            out << run.seed << ',' << wave << ',' << (reached ? 1 : 0) << ','
                << (reached ? Fixed(run.FirstWin(wave), 1) : "") << ",\"" << (reached ? run.GoldAt(wave) : "")
                << "\"," << run.BestWave() << '\n';
        }
    }
    return out.str();
}

std::string SweepReport::ToSvg() const {
    constexpr double kWidth = 900, kHeight = 540, kLeft = 70, kRight = 30, kTop = 40, kBottom = 50;
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    // Indexed by wave, so entry 0 stays unused. -1 marks a wave that no game won, and the drawing
    // loops below skip it.
    std::vector<double> p10(static_cast<std::size_t>(m_Waves) + 1, -1), p50 = p10, p90 = p10;
    // Starting at 1 keeps the axis from having no height, which would divide by zero in y.
    double most = 1;  // minutes
    for (int wave = 1; wave <= m_Waves; ++wave) {
        const std::vector<double> times = TimesTo(wave);
        if (times.empty()) continue;
        const std::size_t w = static_cast<std::size_t>(wave);
        p10[w] = Percentile(times, 10) / 60;
        p50[w] = Percentile(times, 50) / 60;
        p90[w] = Percentile(times, 90) / 60;
        most = std::max(most, p90[w]);
    }
    // A round step of the time axis, ten lines at most.
    double step = 1;
    // Takes the first step that needs at most ten intervals: for 47 minutes 1 and 2 are too fine,
    // 47 / 5 is 9.4, so the step is 5 and the axis ends at 50. Past 9600 minutes the last step
    // stays and there are more lines.
    for (const double round : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 240.0, 480.0, 960.0}) {
        step = round;
        if (most / round <= 10) break;
    }
    most = std::ceil(most / step) * step;
    // The last wave lands on the right edge: of 20 waves, wave 10 is at 70 + 400 = 470.0 and wave
    // 20 at 870.0.
    const auto x = [&](int wave) { return Fixed(kLeft + plotWidth * wave / m_Waves, 1); };
    // SVG counts y downwards, so the share is turned over: 0 minutes is at 490.0 and the top of
    // the axis at 40.0.
    const auto y = [&](double minutes) { return Fixed(kTop + plotHeight * (1 - minutes / most), 1); };
    const auto label = [](double minutes) {
        // Only whole hours are written as hours: 120 gives "2 h", 90 stays "90 min".
        return minutes >= 60 && std::fmod(minutes, 60) == 0 ? Fixed(minutes / 60, 0) + " h" : Fixed(minutes, 0) + " min";
    };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"22\" font-size=\"15\">Game time to the first win of each wave, "
        << m_Runs.size() << " games, videos " << m_Videos << "</text>\n";
    // The steps are whole numbers and the top is a multiple of them, so the sum stays exact and
    // the top line is drawn too.
    for (double t = 0; t <= most; t += step) {
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotWidth << "\" y1=\"" << y(t) << "\" y2=\"" << y(t)
            << "\" stroke=\"#e4e4e4\"/>\n<text x=\"" << kLeft - 8 << "\" y=\"" << Fixed(std::stod(y(t)) + 4, 1)
            << "\" text-anchor=\"end\">" << label(t) << "</text>\n";
    }
    for (const int wave : Milestones(m_Waves)) {
        svg << "<line x1=\"" << x(wave) << "\" x2=\"" << x(wave) << "\" y1=\"" << kTop << "\" y2=\"" << kTop + plotHeight
            << "\" stroke=\"#eeeeee\"/>\n<text x=\"" << x(wave) << "\" y=\"" << kTop + plotHeight + 18
            << "\" text-anchor=\"middle\">" << wave << "</text>\n";
    }
    svg << "<text x=\"" << kLeft + plotWidth / 2 << "\" y=\"" << kHeight - 12 << "\" text-anchor=\"middle\">wave</text>\n";
    // The band: along p90 up the waves, back down along p10.
    svg << "<polygon fill=\"#9ecae1\" fill-opacity=\"0.6\" stroke=\"none\" points=\"";
    // A game that won a wave has times for all below it, so waves without data can only be at the
    // far end and the outline has no gaps. Going back along p10 in reverse order keeps it from
    // crossing itself.
    for (int wave = 1; wave <= m_Waves; ++wave) {
        if (p90[static_cast<std::size_t>(wave)] >= 0) svg << x(wave) << ',' << y(p90[static_cast<std::size_t>(wave)]) << ' ';
    }
    for (int wave = m_Waves; wave >= 1; --wave) {
        if (p10[static_cast<std::size_t>(wave)] >= 0) svg << x(wave) << ',' << y(p10[static_cast<std::size_t>(wave)]) << ' ';
    }
    svg << "\"/>\n<polyline fill=\"none\" stroke=\"#08519c\" stroke-width=\"2\" points=\"";
    // Drawn after the band so that the median line lies on top of it.
    for (int wave = 1; wave <= m_Waves; ++wave) {
        if (p50[static_cast<std::size_t>(wave)] >= 0) svg << x(wave) << ',' << y(p50[static_cast<std::size_t>(wave)]) << ' ';
    }
    svg << "\"/>\n"
        << "<rect x=\"" << kLeft + 14 << "\" y=\"" << kTop + 10 << "\" width=\"22\" height=\"12\" fill=\"#9ecae1\"/>\n"
        << "<text x=\"" << kLeft + 42 << "\" y=\"" << kTop + 20 << "\">10th to 90th percentile</text>\n"
        << "<line x1=\"" << kLeft + 14 << "\" x2=\"" << kLeft + 36 << "\" y1=\"" << kTop + 36 << "\" y2=\"" << kTop + 36
        << "\" stroke=\"#08519c\" stroke-width=\"2\"/>\n"
        << "<text x=\"" << kLeft + 42 << "\" y=\"" << kTop + 40 << "\">median</text>\n</svg>\n";
    return svg.str();
}

}  // namespace korvanta
