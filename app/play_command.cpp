#include <memory>

#include "commands.h"
#include "game_loop.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace korvanta {

namespace {

int Play(const LaunchOptions& options) {
    StartPlatform(options);
    SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.keepFrames = !options.screenshotPath.empty() || options.screenshotEvery > 0;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(backendOptions, error);
    if (backend == nullptr) {
        Log::Write("korvanta: " + error);
        return 1;
    }
    return GameLoop(options, *backend).Run();
}

}  // namespace

void AddPlayCommand(CommandRegistry& registry) {
    registry.Add({"", "Plays Korvanta, in a portrait window or headless.", "", 0, 0, {}, Play});
}

}  // namespace korvanta
