/*
 * Defines the command that plays the game, from checking its options to choosing the exit code.
 * Play checks the run limits, sets up the platform and the data folder, and builds a PlayRun whose
 * parts refer to each other: backend, presentation, reporter, perhaps a scripted player, then the
 * loop. After the loop returns, it looks for the reasons a run can have failed, in a fixed order,
 * and the first one found decides the message and the code.
 */
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "commands.h"
#include "combat_stage.h"
#include "configuration_error_screen.h"
#include "frame_stats.h"
#include "flow/game_manager.h"
#include "game/video_habit.h"
#include "game_loop.h"
#include "game_start.h"
#include "gun_check_report.h"
#include "platform/command_registry.h"
#include "platform/files.h"
#include "platform/launch_option_parser.h"
#include "platform/log.h"
#include "platform/presentation_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings.h"
#include "scripted_player.h"
#include "wave_reporter.h"

namespace korvanta {

namespace {

// The positive number of an option (0 without it); false for a bad value.
bool ReadPositive(const LaunchOptions& options, const char* name, double& value) {
    const auto it = options.extra.find(name);
    // A missing option is no error and leaves value untouched, so the caller's starting 0 comes to
    // mean "no limit given".
    if (it == options.extra.end()) return true;
    const std::optional<double> number = PositiveOptionNumber(it->second);
    value = number.value_or(0.0);
    return number.has_value();
}

// Headless, nobody lifts a pause that lasts this long: the run stops instead of running on.
constexpr double kLongestHeadlessPause = 10 * 60.0;

// One line on stderr for a bad option; false when all are good.
bool ReadRunLimits(const LaunchOptions& options, double& maxMinutes, double& untilWave, double& stallMinutes) {
    const char* bad = nullptr;
    // The chain stops at the first bad option, so only one is named. A wave of 2.5 is positive but
    // differs from its floor and is refused; an absent one stays 0 and passes. The upper bound of
    // a million keeps the later conversion to int in range.
    if (!ReadPositive(options, "--max-minutes", maxMinutes)) bad = "--max-minutes needs a positive number of minutes";
    else if (!ReadPositive(options, "--until-wave", untilWave) || untilWave != std::floor(untilWave) || untilWave > 1e6)
        bad = "--until-wave needs a positive whole wave number";
    else if (!ReadPositive(options, "--stall-minutes", stallMinutes)) bad = "--stall-minutes needs a positive number of minutes";
    else if (const auto videos = options.extra.find("--videos");
             videos != options.extra.end() && !VideoHabit::Parse(videos->second))
        bad = "--videos must be none, offered or all";
    if (bad != nullptr) std::cerr << "korvanta: " << bad << " (try korvanta --help)\n";
    return bad == nullptr;
}

// What one run of the game holds, in the order it is torn down backwards.
struct PlayRun {
    explicit PlayRun(const LaunchOptions& launch) : options(launch) {}
    // A copy, because GameLoop keeps only a reference to its options and may outlive the caller's.
    LaunchOptions options;
    std::unique_ptr<SdlBackend> backend;
    std::optional<PresentationSystem> presentation;
    std::optional<WaveReporter> reporter;
    std::optional<ScriptedPlayer> player;
    FrameStats frameStats;
    // Declared last so that it is destroyed first: it holds references to the options, backend,
    // presentation and reporter above, and a pointer to frameStats when that is asked for.
    std::optional<GameLoop> loop;
};

int Play(const LaunchOptions& options) {
    double maxMinutes = 0.0;
    double untilWave = 0.0;
    double stallMinutes = 0.0;
    // Bad options end the run here, before a folder is taken or a window opened.
    if (!ReadRunLimits(options, maxMinutes, untilWave, stallMinutes)) return CommandRegistry::kUsageError;
    // The gallery returns before StartPlatform and TakeDataFolder below, so neither is called from
    // here for it.
    if (const auto gallery = options.extra.find("--gallery"); gallery != options.extra.end())
        return RunGallery(options, gallery->second);
    // Set before the platform starts, so that it already holds for the first file written.
    if (options.extra.contains("--no-disk-sync")) Files::SetDurable(false);
    StartPlatform(options);
    // Needs StartPlatform first: until then a folder given in the options is not yet set.
    if (!TakeDataFolder()) return 1;
    // Everything the frame loop uses lives in one heap object: in the browser the loop
    // outlives this call (FrameDriver).
    auto run = std::make_unique<PlayRun>(options);
    SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    // Frames are kept for either kind of picture: the single one at the end or the series taken
    // every few frames.
    backendOptions.keepFrames = !options.screenshotPath.empty() || options.screenshotEvery > 0;
    backendOptions.fonts = FontFiles::Beside(Settings::Shared().GetString("FontPath"));
    // A headless run that writes no pictures draws nothing: the play is the same, only faster.
    const bool draws = !options.headless || backendOptions.keepFrames;
    backendOptions.presentFrames = draws;
    std::string error;
    run->backend = SdlBackend::Create(backendOptions, error);
    if (run->backend == nullptr) {
        Log::Warn("korvanta: " + error);
        return 1;
    }
    SdlBackend& backend = *run->backend;
    // A null device goes with a run that draws nothing.
    run->presentation.emplace(draws ? backend.Device() : nullptr);
    if (options.extra.contains("--check-guns")) StartGunCheckReport();
    run->reporter.emplace(std::cout, options.waves, maxMinutes * 60.0,
                          WaveReporter::Options{options.extra.contains("--memory-report"),
                                                options.extra.contains("--pacing-report")});
    // Minutes become seconds here: a stall limit of 2 is passed on as 120. Options that were not
    // given are passed on as 0.
    run->reporter->SetGoal(static_cast<int>(untilWave), stallMinutes * 60.0);
    // Only headless: in a window a player may leave the game paused for as long as they like.
    if (options.headless) run->reporter->SetPauseLimit(kLongestHeadlessPause);
    // The bot starts with the game (GameManager); the scripted stand-in plays from here.
    if (options.Player() == PlayerKind::SCRIPTED) run->player.emplace();
    // Takes run->options and not the parameter, since the loop keeps the reference and must find
    // it alive for as long as it runs.
    GameLoop& loop = run->loop.emplace(run->options, backend, *run->presentation, *run->reporter);
    if (options.extra.contains("--frame-stats")) loop.SetFrameStats(&run->frameStats);
    // Replaces the loading of the first scene; the rest of the run goes on as usual.
    if (options.extra.contains("--combat-stage")) loop.SetStart(&CombatStage::Build);
    const int code = loop.Run();
    // Checked ahead of the loop's own code, because a run stopped by the reporter can still come
    // back from the loop with 0.
    if (run->reporter->StuckPaused()) {
        std::cerr << "korvanta: the game stayed paused for " << kLongestHeadlessPause / 60.0
                  << " minutes of game time with nobody to go on (" << run->reporter->PauseHolder() << "); stopped\n";
        return 1;
    }
    if (run->reporter->OutputLost()) {
        std::cerr << "korvanta: the wave lines could not be written to stdout; the game saved and stopped\n";
        return 1;
    }
    // The controller stops the game on a configuration without a single good record.
    const std::string& report = GameManager::ConfigurationError();
    // A failure from the loop wins; the saves are only asked about when the loop ended well, so a
    // failed picture hides a failed save in the exit code.
    if (report.empty()) return code != 0 ? code : ExitCodeAfterSaves();
    // The screen needs a window, so a headless run skips it; both end with exit code 1.
    if (!options.headless) ShowConfigurationError(backend, report, options.frames, options.screenshotPath);
    return 1;
}

}  // namespace

void AddPlayCommand(CommandRegistry& registry) {
    // The option names must match the strings looked up in Play and its helpers. --videos is read
    // a second time by VideoHabit::FromLaunch, which falls back to none, so a wrong value has to
    // be refused in ReadRunLimits to be noticed.
    registry.Add({"",
                  "Plays Korvanta, in a portrait window or headless.",
                  "",
                  0,
                  0,
                  {{"--max-minutes", "M", "stop after M minutes of game time"},
                   {"--until-wave", "N", "stop once wave N is won"},
                   {"--stall-minutes", "M", "stop once M minutes of game time pass without a win beyond the best"},
                   {"--videos", "none|offered|all", "which rewarded videos the autoplay bot watches (default none)"},
                   {"--gallery", "DIR", "write a picture of every screen, popup and world to DIR (headless)"},
                   {"--memory-report", "", "end every wave line with rss=<resident memory in KiB>"},
                   {"--pacing-report", "", "add the pacing figures to every wave line, a line per opened box and why the run ended"},
                   {"--no-disk-sync", "", "replace saves without waiting for the disk (a data folder thrown away after the run: a killed game still loses nothing)"},
                   {"--check-guns", "", "log an error line whenever a gun appears or vanishes on its own"},
                   {"--frame-stats", "", "print the frame times of the run when it ends (mean, median, 95th and 99th percentile, worst) and the heap allocations of its frames after the first wave"},
                   {"--combat-stage", "", "play a busy fight instead of the game: 30 guns, 10 enemies that never die, 300 bullets"}},
                  Play});
}

}  // namespace korvanta
