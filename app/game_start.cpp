/*
 * Prepares the process before the game loop runs and judges its saves afterwards. StartPlatform
 * comes first, because it sets the data folder that TakeDataFolder then locks for the files the
 * game replaces. ExitCodeAfterSaves belongs after the run, when the outcome of the last writes is
 * known. The two checks print their own line on stderr, so a caller only has to pass on the
 * result.
 */
#include "game_start.h"

#include <filesystem>
#include <iostream>

#include "flow/game_manager.h"
#include "game/autoplay_bot.h"
#include "game/game_components.h"
#include "platform/game_object.h"
#include "platform/component_registry.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/launch_options.h"
#include "platform/local_notification_service.h"
#include "platform/preferences.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/template_scene_source.h"
#include "platform/wall_clock.h"
#include "profile/profile_manager.h"
#include "profile/save_file.h"

namespace korvanta {

void StartPlatform(const LaunchOptions& options) {
    std::error_code ec;
    // With the error code argument a failed lookup gives an empty path instead of throwing.
    const std::string executablePath = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    Log::SetVerbose(options.verbose);
    WallClock::SetOffsetSeconds(options.clockOffsetSeconds);
    // Without a seed option the default constant is used, so such runs start from the same seed as
    // each other.
    Random::Shared().Seed(options.seed.value_or(Random::kDefaultSeed));
    Resources::Instance().SetRoot(Resources::FindRoot(options, executablePath));
    SceneManager::Instance().SetSceneSource(TemplateSceneSource(Resources::Instance()));
    RegisterGameComponents(ComponentRegistry::Instance());
    // Only stores the function: the bot's object is created when GameManager calls it, not here.
    GameManager::SetAutoplayStarter([] { GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>(); });
}

namespace {

// The files the game writes by replacing them, below the data folder.
std::vector<std::string> GameFiles() {
    std::vector<std::string> files = SaveFile::WrittenFiles();
    files.emplace_back(Preferences::kFileName);
    files.emplace_back(LocalNotificationService::kFileName);
    return files;
}

}  // namespace

bool TakeDataFolder() {
    // Take answers with the reason for a refusal; an empty text means the folder is held.
    const std::string refused = DataFolderLock::Take(GameFiles());
    if (refused.empty()) return true;
    std::cerr << "korvanta: " << refused << "\n";
    return false;
}

int ExitCodeAfterSaves() {
    // A failed save is reported ahead of failed preferences, and the early return keeps it to one
    // line even when both failed.
    if (ProfileManager::LastSaveFailed()) {
        std::cerr << "korvanta: the last save could not be written to " << DataFolder::Path()
                  << " (see korvanta.log)\n";
        return 1;
    }
    if (Preferences::Shared().LastWriteFailed()) {
        std::cerr << "korvanta: the preferences and the save's copy could not be written to "
                  << Preferences::Shared().FilePath() << " (see korvanta.log)\n";
        return 1;
    }
    return 0;
}

}  // namespace korvanta
