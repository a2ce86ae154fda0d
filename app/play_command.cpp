#include <memory>

#include "commands.h"
#include "config/game_data.h"
#include "game_loop.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/log.h"
#include "platform/presentation_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings.h"

namespace korvanta {

namespace {

int Play(const LaunchOptions& options) {
    StartPlatform(options);
    // No wave may start on an empty table: a configuration text that is missing, unreadable
    // or without a single good record stops the game here with one line naming it.
    GameData& data = GameData::Instance();
    data.LoadDataTextsFromResources();
    data.Load();
    if (const std::string report = data.EmptyTableReport(); !report.empty()) {
        Log::Write("korvanta: " + report);
        return 1;
    }
    SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.keepFrames = !options.screenshotPath.empty() || options.screenshotEvery > 0;
    backendOptions.fonts = FontFiles::Beside(Settings::Shared().GetString("FontPath"));
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(backendOptions, error);
    if (backend == nullptr) {
        Log::Write("korvanta: " + error);
        return 1;
    }
    const PresentationSystem presentation(backend->Device());
    return GameLoop(options, *backend).Run();
}

}  // namespace

void AddPlayCommand(CommandRegistry& registry) {
    registry.Add({"", "Plays Korvanta, in a portrait window or headless.", "", 0, 0, {}, Play});
}

}  // namespace korvanta
