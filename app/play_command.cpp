#include <memory>

#include "commands.h"
#include "game_loop.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/log.h"
#include "platform/null_backend.h"

namespace korvanta {

namespace {

int Play(const LaunchOptions& options) {
    StartPlatform(options);
    if (!options.headless) {
        Log::Write("korvanta: this build has no window yet; run with --headless");
        return 1;
    }
    std::unique_ptr<Backend> backend = std::make_unique<NullBackend>();
    return GameLoop(options, *backend).Run();
}

}  // namespace

void AddPlayCommand(CommandRegistry& registry) {
    registry.Add({"", "Plays Korvanta, in a portrait window or headless.", "", 0, 0, {}, Play});
}

}  // namespace korvanta
