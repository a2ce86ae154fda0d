/*
 * Plays one headless game per seed, several at a time, and turns their output into a report.
 * ReadPlan checks the command line into a SweepPlan, PlayAll shares the seeds out among worker
 * threads, and a SeedRun starts this same program as a child process and feeds its output lines to
 * a SweepRun. Sweep then gives the finished runs to SweepReport for the text, the table and the
 * chart. The workers share the plan read-only, while results and progress counts are guarded by
 * one mutex. Progress and errors go to stderr, the report to stdout.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "config/game_data.h"
#include "config/kind_unlock.h"
#include "game_start.h"
#include "game/video_habit.h"
#include "platform/child_process.h"
#include "platform/command_registry.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/launch_option_parser.h"
#include "platform/resources.h"
#include "sweep_report.h"

namespace korvanta {

namespace {

constexpr int kMaxWaves = 10000;
constexpr int kMaxJobs = 512;
// These three defaults are also written out in the help text of AddSweepCommand, so a change here
// needs one there.
constexpr double kDefaultStallMinutes = 60;
constexpr double kDefaultMaxHours = 8;
constexpr double kDefaultSessionDays = 14;
constexpr double kSecondsPerDay = 86400;

// Filled by ReadPlan and constant afterwards. Each SeedRun keeps a reference to it, so it must
// outlive PlayAll's workers.
struct SweepPlan {
    std::uint64_t firstSeed = 0;
    std::uint64_t lastSeed = 0;
    int waves = 0;
    int jobs = 1;
    std::string videos = "none";
    double stallMinutes = kDefaultStallMinutes;
    // Game time in one continuous game, calendar time (play and away together) in sessions.
    double maxHours = kDefaultMaxHours;
    double sessionPlay = 0;  // seconds; 0: one continuous game
    double sessionAway = 0;
    std::string csv;
    std::string svg;
};

// On failure value is overwritten with zero and its default is lost, so a caller must give up on
// false, as ReadPlan does.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    const std::optional<T> number = ParseNumber<T>(text);
    value = number.value_or(T{});
    return number.has_value();
}

// "A-B" or a single seed "A", with A <= B and at most 100 000 seeds.
bool ReadSeeds(const std::string& text, SweepPlan& plan) {
    // Without a dash the whole text serves as both ends: "7" plays seed 7 alone, "3-7" plays five
    // seeds. The order of the ends is checked before the subtraction, because the seeds are
    // unsigned and a reversed range would wrap round.
    const std::size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    return ReadNumber(first, plan.firstSeed) && ReadNumber(last, plan.lastSeed) && plan.firstSeed <= plan.lastSeed &&
           plan.lastSeed - plan.firstSeed < 100000;
}

// Zero, negative numbers, NaN and infinity fail the comparisons as well as text that is no number.
bool ReadPositive(const std::string& text, double& value, double most) {
    return ReadNumber(text, value) && value > 0 && value <= most;
}

// "20m", "4h", "2d" or plain seconds: a positive duration of at most 30 days.
bool ReadDuration(const std::string& text, double& seconds) {
    // back() on an empty string is undefined, so this has to come first.
    if (text.empty()) return false;
    double unit = 1;
    switch (text.back()) {
        case 's': unit = 1; break;
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        case 'd': unit = kSecondsPerDay; break;
        // No unit letter at the end: the whole text is read as seconds, so "90" is a minute and a
        // half.
        default: return ReadPositive(text, seconds, 30 * kSecondsPerDay);
    }
    double count = 0;
    if (!ReadPositive(text.substr(0, text.size() - 1), count, 30 * kSecondsPerDay)) return false;
    seconds = count * unit;
    // The limit is checked again after scaling: "31d" passes as the count 31, but gives 2678400 s,
    // above the 2592000 s of 30 days. "20m" gives 1200 s.
    return seconds <= 30 * kSecondsPerDay;
}

// "PLAY/AWAY", each a duration.
bool ReadSessions(const std::string& text, SweepPlan& plan) {
    // "20m/4h" gives 1200 s of play and 14400 s away. ReadDuration accepts only positive times, so
    // a time away of 0 is refused. The parts are written to the plan before the one-minute check,
    // which does no harm because ReadPlan stops on false.
    const std::size_t slash = text.find('/');
    return slash != std::string::npos && ReadDuration(text.substr(0, slash), plan.sessionPlay) &&
           ReadDuration(text.substr(slash + 1), plan.sessionAway) && plan.sessionPlay >= 60;
}

// The plan of the command line; "" or the one-line complaint.
std::string ReadPlan(const LaunchOptions& options, SweepPlan& plan) {
    const auto& extra = options.extra;
    // nullptr means the option was not given, which is different from an option given with empty
    // text. The pointer leads into options.extra and lives as long as that does.
    const auto value = [&extra](const char* name) -> const std::string* {
        const auto it = extra.find(name);
        return it == extra.end() ? nullptr : &it->second;
    };
    if (!value("--seeds") || !ReadSeeds(*value("--seeds"), plan))
        return "--seeds needs a range of seeds A-B (A at most B, at most 100000 seeds)";
    if (!value("--waves") || !ReadNumber(*value("--waves"), plan.waves) || plan.waves < 1 || plan.waves > kMaxWaves)
        return "--waves needs a wave number from 1 to " + std::to_string(kMaxWaves);
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number of cores is unknown; one game at a time is
    // played then.
    plan.jobs = cores == 0 ? 1 : static_cast<int>(cores);
    if (const std::string* jobs = value("--jobs"); jobs && (!ReadNumber(*jobs, plan.jobs) || plan.jobs < 1 || plan.jobs > kMaxJobs))
        return "--jobs needs a number of games at once from 1 to " + std::to_string(kMaxJobs);
    if (const std::string* videos = value("--videos")) {
        if (!VideoHabit::Parse(*videos)) return "--videos must be none, offered or all";
        // The text itself is kept, since it is passed on to each child's --videos and shown in the
        // report.
        plan.videos = *videos;
    }
    if (const std::string* stall = value("--stall-minutes"); stall && !ReadPositive(*stall, plan.stallMinutes, 1e6))
        return "--stall-minutes needs a positive number of minutes";
    if (const std::string* sessions = value("--sessions")) {
        if (!ReadSessions(*sessions, plan))
            return "--sessions needs PLAY/AWAY, two durations such as 20m/4h (play at least a minute, each at most 30d)";
        // Sessions change the default cap from 8 to 14 * 24 = 336 hours. This must stay before
        // --max-hours is read, or it would overwrite the user's value.
        plan.maxHours = kDefaultSessionDays * 24;
    }
    if (const std::string* hours = value("--max-hours"); hours && !ReadPositive(*hours, plan.maxHours, 1e5))
        return "--max-hours needs a positive number of hours";
    if (const std::string* csv = value("--csv")) plan.csv = *csv;
    if (const std::string* svg = value("--svg")) plan.svg = *svg;
    // Told before hours of games, not after them.
    for (const std::string* out : {&plan.csv, &plan.svg}) {
        // An empty path stands for an option not given, so the result of its check is ignored.
        if (const FileResult allowed = Files::CheckOutput(*out); !out->empty() && !allowed.ok) return allowed.message;
    }
    return "";
}

// What runs one seed: the game headless with the bot, in a data folder of its own. In
// sessions it plays the session's minutes, quits, and starts again with its clock moved on
// by the session and the time away, until the calendar time is up or the goal is won.
class SeedRun {
public:
    // Only a reference to the plan is kept; the folder and the assets path are the object's own
    // copies.
    SeedRun(const SweepPlan& plan, std::string assets, std::string folder, std::uint64_t seed)
        : m_Plan(plan), m_Assets(std::move(assets)), m_Folder(std::move(folder)), m_Seed(seed) {}

    // Returns the run with what the child printed, or with problem set when a game could not start
    // or ended badly. settings is empty when the data folder has no settings.json to copy.
    SweepRun Play(const std::string& program, const std::string& settings) const {
        SweepRun run(m_Seed);
        std::error_code ec;
        std::filesystem::create_directories(m_Folder, ec);
        if (!settings.empty()) std::filesystem::copy_file(settings, m_Folder + "/settings.json", ec);
        if (m_Plan.sessionPlay <= 0) {
            // One continuous game: a single child with the whole cap, the real clock and the stall
            // limit.
            PlayOnce(program, Arguments(m_Plan.maxHours * 3600.0, 0.0, true), run);
            return run;
        }
        const double cap = m_Plan.maxHours * 3600.0;
        const auto started = std::chrono::system_clock::now();
        // Each turn is one session, and calendar is its start in seconds after the first. With
        // 20m/4h the step is 1200 + 14400 = 15600 s, so a cap of 14 days (1209600 s) allows 78
        // sessions. A failed child stops the loop through run.problem.
        for (double calendar = 0; calendar < cap && run.problem.empty(); calendar += m_Plan.sessionPlay + m_Plan.sessionAway) {
            // The real clock moved on meanwhile too: the game's clock is the session's start.
            const double real = std::chrono::duration<double>(std::chrono::system_clock::now() - started).count();
            // Has to come before the child's first line is read, because each child counts its
            // time and its gold totals from its own start.
            run.BeginSession(calendar);
            // The offset leaves out the real time already spent: a session due at 15600 s that
            // starts after 40 real seconds gets 15560. The last session is cut to what remains of
            // the cap.
            PlayOnce(program, Arguments(std::min(m_Plan.sessionPlay, cap - calendar), calendar - real, false), run);
            if (run.BestWave() >= m_Plan.waves) break;
        }
        // The last child's end reason tells only why its session ended, so a run that used up its
        // calendar time gets a reason of its own.
        if (run.BestWave() < m_Plan.waves && run.problem.empty()) run.endReason = "days";
        return run;
    }

private:
    // Feeds the child's lines to run as they come and asks for the exit code only after the last
    // one. A start that fails or a nonzero code sets run.problem, which Play and Sweep take as a
    // failed seed.
    void PlayOnce(const std::string& program, const std::vector<std::string>& arguments, SweepRun& run) const {
        ChildProcess game;
        std::string message;
        if (!game.Start(program, arguments, m_Folder + "/stderr.txt", message)) {
            run.problem = message;
            return;
        }
        std::string line;
        while (game.ReadLine(line)) run.Read(line);
        run.exitCode = game.Wait();
        if (run.exitCode != 0) run.problem = "the game ended with exit code " + std::to_string(run.exitCode);
    }

    // seconds limits the child's playing time and is passed in minutes: 1200 becomes 20. The stall
    // limit is left out in sessions, where each child is stopped by its session's length.
    std::vector<std::string> Arguments(double seconds, double clockOffset, bool stalls) const {
        std::vector<std::string> args = {"--headless",    "--autoplay",
                                         "--seed",        std::to_string(m_Seed),
                                         "--data-dir",    m_Folder,
                                         "--videos",      m_Plan.videos,
                                         "--until-wave",  std::to_string(m_Plan.waves),
                                         "--max-minutes", NumberText(seconds / 60.0),
                                         "--pacing-report"};
        if (stalls) args.insert(args.end(), {"--stall-minutes", NumberText(m_Plan.stallMinutes)});
        if (clockOffset != 0.0) args.insert(args.end(), {"--clock-offset", NumberText(clockOffset)});
        // The game folders are thrown away after the sweep: no flushes to disk.
        args.insert(args.end(), {"--assets", m_Assets, "--no-disk-sync"});
        return args;
    }

    const SweepPlan& m_Plan;
    const std::string m_Assets;
    const std::string m_Folder;
    const std::uint64_t m_Seed;
};

// Plays every seed of the plan, plan.jobs at a time, with a progress line on err.
std::vector<SweepRun> PlayAll(const SweepPlan& plan, const LaunchOptions& options, const std::string& folder) {
    // This very program, even when its file has been built again meanwhile, on the same
    // assets folder.
    const std::string program = "/proc/self/exe";
    std::error_code ec;
    // The link is resolved once, here, and the workers share the assets folder found from it.
    const std::string assets = Resources::FindRoot(options, std::filesystem::read_symlink(program, ec).string());
    const std::string settings = DataFolder::Path() + "/settings.json";
    const std::string settingsCopy = Files::Exists(settings) ? settings : "";
    // Both ends count, hence the + 1; ReadSeeds keeps the result at 100000 or less.
    const std::size_t count = static_cast<std::size_t>(plan.lastSeed - plan.firstSeed + 1);
    // Filled with placeholders up front, so each worker can store its run at the index of its seed
    // and the report keeps seed order, whatever order the games end in.
    std::vector<SweepRun> runs(count, SweepRun(0));
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    int best = 0;
    std::mutex lock;
    std::condition_variable ended;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only. A worker whose index is past
        // the end stops, so a fast one takes more seeds than a slow one and none waits for
        // another.
        for (std::size_t i = next++; i < count; i = next++) {
            const std::uint64_t seed = plan.firstSeed + i;
            const SeedRun seedRun(plan, assets, folder + "/seed-" + std::to_string(seed), seed);
            SweepRun run = seedRun.Play(program, settingsCopy);
            // Taken only after the game has been played, so that games run side by side; it guards
            // best, runs and done.
            const std::lock_guard<std::mutex> held(lock);
            best = std::max(best, run.BestWave());
            runs[i] = std::move(run);
            ++done;
            ended.notify_one();
        }
    };
    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&started] {
        return static_cast<int>(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    };
    std::vector<std::thread> workers;
    // More threads than seeds would find nothing to do.
    const std::size_t jobs = std::min<std::size_t>(count, static_cast<std::size_t>(plan.jobs));
    for (std::size_t j = 0; j < jobs; ++j) workers.emplace_back(work);
    // Asks about stderr, where the progress goes; stdout may be sent to a file without changing
    // this.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    {
        // A line each time a game ends (a terminal also sees the clock run between them).
        std::unique_lock<std::mutex> held(lock);
        std::size_t reported = 0;
        while (reported < count) {
            if (terminal) {
                // Both waits release the lock, so workers can store results meanwhile. On a
                // terminal the wait ends after 250 ms at the latest, to keep the seconds moving.
                ended.wait_for(held, std::chrono::milliseconds(250));
            } else {
                // The condition is tested before sleeping too, so a game that ended while the last
                // line was being printed is not missed.
                ended.wait(held, [&] { return done > reported; });
            }
            if (!terminal && done == reported) continue;
            reported = done;
            // "\r" rewrites the same terminal line, and the spaces at its end cover what a longer
            // line left behind. Near the end fewer games than jobs are left: with 10 seeds, 4 jobs
            // and 8 done, 2 are playing.
            std::cerr << (terminal ? "\r" : "") << "sweep: " << done << "/" << count << " games done, "
                      << std::min(jobs, count - done) << " playing, best wave " << best << ", " << elapsed() << " s"
                      << (terminal ? "   " : "\n") << std::flush;
        }
    }
    // The workers use this function's locals by reference, so they must be finished before it
    // returns.
    for (std::thread& worker : workers) worker.join();
    std::cerr << (terminal ? "\r" : "") << "sweep: " << count << " games in " << elapsed() << " s with " << jobs << " at once"
              << (terminal ? "                    \n" : "\n");
    return runs;
}

// An empty path means no such file was asked for and counts as success.
bool WriteOut(const std::string& path, const std::string& text, const char* what) {
    if (path.empty()) return true;
    const FileResult written = Files::WriteOutput(path, text);
    if (!written.ok) std::cerr << "korvanta sweep: cannot write the " << what << " " << path << ": " << written.message << "\n";
    return written.ok;
}

int Sweep(const LaunchOptions& options) {
    SweepPlan plan;
    if (const std::string problem = ReadPlan(options, plan); !problem.empty()) {
        std::cerr << "korvanta sweep: " << problem << " (try korvanta sweep --help)\n";
        return CommandRegistry::kUsageError;
    }
    // The process id in the name keeps two sweeps at the same time out of each other's folders.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("korvanta-sweep-" + std::to_string(getpid()))).string();
    const std::vector<SweepRun> runs = PlayAll(plan, options, folder);
    int failed = 0;
    // Failed runs are named here but stay in runs, so the report below counts them with what they
    // had reached.
    for (const SweepRun& run : runs) {
        if (run.problem.empty()) continue;
        ++failed;
        std::cerr << "korvanta sweep: seed " << run.seed << ": " << run.problem << " (its log: " << folder << "/seed-"
                  << run.seed << ")\n";
    }
    // The folders of failed games stay for a look.
    if (failed == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    StartPlatform(options);
    // The tables are needed only for the kind lines of the report, not for the games, which load
    // their own.
    GameData data;
    data.LoadDataTextsFromResources();
    data.Load();
    // The values in braces go by position: goal wave, videos, play, away, kind lines.
    const SweepReport report(runs, {plan.waves, plan.videos, plan.sessionPlay, plan.sessionAway, KindUnlock::Lines(data)});
    std::cout << report.ToText();
    // The chart is tried only when the table could be written or was not asked for.
    const bool written = WriteOut(plan.csv, report.ToCsv(), "table") && WriteOut(plan.svg, report.ToSvg(), "chart");
    return failed == 0 && written ? 0 : 1;
}

}  // namespace

void AddSweepCommand(CommandRegistry& registry) {
    registry.Add({"sweep",
                  "Plays many headless games with the autoplay bot at once and prints how long the waves take.",
                  "",
                  0,
                  0,
                  {{"--seeds", "A-B", "play seeds A to B, one game each (required)"},
                   {"--waves", "N", "play each game until it wins wave N (required)"},
                   {"--jobs", "J", "games at once (default: the number of cores)"},
                   {"--videos", "none|offered|all", "which rewarded videos the bot watches (default none)"},
                   {"--stall-minutes", "M", "a game that wins no new wave for M minutes of game time has stalled (default 60)"},
                   {"--max-hours", "H", "a game ends after H hours of game time (default 8; in sessions, of calendar time, default 14 days)"},
                   {"--sessions", "PLAY/AWAY", "play in sessions (e.g. 20m/4h): play PLAY, quit, come back AWAY later and collect the offline income; reports the wave after 1, 3, 7 and 14 days"},
                   {"--csv", "FILE", "write a row per seed and milestone wave"},
                   {"--svg", "FILE", "draw game time to each wave, with the 10th-90th percentile band"}},
                  Sweep});
}

}  // namespace korvanta
