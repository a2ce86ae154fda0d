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
#include "game_loop.h"
#include "game_start.h"
#include "gun_check_report.h"
#include "platform/command_registry.h"
#include "platform/log.h"
#include "platform/presentation_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings.h"
#include "scripted_player.h"
#include "wave_reporter.h"

namespace korvanta {

namespace {

// The game-time limit of --max-minutes (0 without it); false for a bad value.
bool ReadMaxMinutes(const LaunchOptions& options, double& minutes) {
    const auto it = options.extra.find("--max-minutes");
    if (it == options.extra.end()) return true;
    char* end = nullptr;
    minutes = std::strtod(it->second.c_str(), &end);
    return !it->second.empty() && *end == '\0' && std::isfinite(minutes) && minutes > 0.0;
}

// What one run of the game holds, in the order it is torn down backwards.
struct PlayRun {
    explicit PlayRun(const LaunchOptions& launch) : options(launch) {}
    LaunchOptions options;
    std::unique_ptr<SdlBackend> backend;
    std::optional<PresentationSystem> presentation;
    std::optional<WaveReporter> reporter;
    std::optional<ScriptedPlayer> player;
    FrameStats frameStats;
    std::optional<GameLoop> loop;
};

int Play(const LaunchOptions& options) {
    double maxMinutes = 0.0;
    if (!ReadMaxMinutes(options, maxMinutes)) {
        std::cerr << "korvanta: --max-minutes needs a positive number of minutes (try korvanta --help)\n";
        return CommandRegistry::kUsageError;
    }
    if (const auto gallery = options.extra.find("--gallery"); gallery != options.extra.end())
        return RunGallery(options, gallery->second);
    StartPlatform(options);
    // Everything the frame loop uses lives in one heap object: in the browser the loop
    // outlives this call (FrameDriver).
    auto run = std::make_unique<PlayRun>(options);
    SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.keepFrames = !options.screenshotPath.empty() || options.screenshotEvery > 0;
    backendOptions.fonts = FontFiles::Beside(Settings::Shared().GetString("FontPath"));
    // A headless run that writes no pictures draws nothing: the play is the same, only faster.
    const bool draws = !options.headless || backendOptions.keepFrames;
    backendOptions.presentFrames = draws;
    std::string error;
    run->backend = SdlBackend::Create(backendOptions, error);
    if (run->backend == nullptr) {
        Log::Write("korvanta: " + error);
        return 1;
    }
    SdlBackend& backend = *run->backend;
    run->presentation.emplace(draws ? backend.Device() : nullptr);
    if (options.extra.contains("--check-guns")) StartGunCheckReport();
    run->reporter.emplace(std::cout, options.waves, maxMinutes * 60.0, options.extra.contains("--memory-report"));
    // Nobody taps a headless run: unless the autoplay bot plays, a scripted player buys and
    // places the guns.
    if (options.headless && !options.autoplay) run->player.emplace();
    GameLoop& loop = run->loop.emplace(run->options, backend, *run->presentation, *run->reporter);
    if (options.extra.contains("--frame-stats")) loop.SetFrameStats(&run->frameStats);
    if (options.extra.contains("--combat-stage")) loop.SetStart(&CombatStage::Build);
    const int code = loop.Run();
    // The controller stops the game on a configuration without a single good record.
    const std::string& report = GameManager::ConfigurationError();
    if (report.empty()) return code;
    if (!options.headless) ShowConfigurationError(backend, report, options.frames, options.screenshotPath);
    return 1;
}

}  // namespace

void AddPlayCommand(CommandRegistry& registry) {
    registry.Add({"",
                  "Plays Korvanta, in a portrait window or headless.",
                  "",
                  0,
                  0,
                  {{"--max-minutes", "M", "stop after M minutes of game time"},
                   {"--gallery", "DIR", "write a picture of every screen, popup and world to DIR (headless)"},
                   {"--memory-report", "", "end every wave line with rss=<resident memory in KiB>"},
                   {"--check-guns", "", "log an error line whenever a gun appears or vanishes on its own"},
                   {"--frame-stats", "", "print the frame times of the run when it ends (mean, median, 95th and 99th percentile, worst)"},
                   {"--combat-stage", "", "play a busy fight instead of the game: 30 guns, 10 enemies that never die, 300 bullets"}},
                  Play});
}

}  // namespace korvanta
