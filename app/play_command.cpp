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

int Play(const LaunchOptions& options) {
    double maxMinutes = 0.0;
    if (!ReadMaxMinutes(options, maxMinutes)) {
        std::cerr << "korvanta: --max-minutes needs a positive number of minutes (try korvanta --help)\n";
        return CommandRegistry::kUsageError;
    }
    if (const auto gallery = options.extra.find("--gallery"); gallery != options.extra.end())
        return RunGallery(options, gallery->second);
    StartPlatform(options);
    if (!TakeDataFolder()) return 1;
    SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.keepFrames = !options.screenshotPath.empty() || options.screenshotEvery > 0;
    backendOptions.fonts = FontFiles::Beside(Settings::Shared().GetString("FontPath"));
    // A headless run that writes no pictures draws nothing: the play is the same, only faster.
    const bool draws = !options.headless || backendOptions.keepFrames;
    backendOptions.presentFrames = draws;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(backendOptions, error);
    if (backend == nullptr) {
        Log::Warn("korvanta: " + error);
        return 1;
    }
    PresentationSystem presentation(draws ? backend->Device() : nullptr);
    if (options.extra.contains("--check-guns")) StartGunCheckReport();
    WaveReporter reporter(std::cout, options.waves, maxMinutes * 60.0, options.extra.contains("--memory-report"));
    // The bot starts with the game (GameManager); the scripted stand-in plays from here.
    std::optional<ScriptedPlayer> player;
    if (options.Player() == PlayerKind::SCRIPTED) player.emplace();
    GameLoop loop(options, *backend, presentation, reporter);
    FrameStats frameStats;
    if (options.extra.contains("--frame-stats")) loop.SetFrameStats(&frameStats);
    if (options.extra.contains("--combat-stage")) loop.SetStart(&CombatStage::Build);
    const int code = loop.Run();
    // The controller stops the game on a configuration without a single good record.
    const std::string& report = GameManager::ConfigurationError();
    if (report.empty()) return code != 0 ? code : ExitCodeAfterSaves();
    if (!options.headless) ShowConfigurationError(*backend, report, options.frames, options.screenshotPath);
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
