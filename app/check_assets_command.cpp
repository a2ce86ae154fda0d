#include <algorithm>
#include <initializer_list>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "config/game_data.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace korvanta {

namespace {

namespace fs = std::filesystem;

constexpr int kBrokenAssets = 1;

// Folders of assets/ whose JSON files are data texts, not templates.
bool IsDataFolder(const std::string& path) {
    // The closing slash is part of the match: "config/guns" is a data text, while "configs/guns"
    // would still count as a template.
    static const std::vector<std::string> folders = {"config/", "Animations/", "sprites/", "sounds/", "notifications/"};
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return path.rfind(f, 0) == 0; });
}

// Every template path under the assets root ("UI/UIPanel"), sorted.
std::vector<std::string> TemplatePaths(const std::string& root) {
    std::vector<std::string> paths;
    std::error_code ec;
    // With ec passed in, a folder that cannot be opened or stepped into ends the walk instead of
    // throwing, and the paths found so far are kept.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Gives the form LoadTemplate takes: UI/UIPanel.json under the root becomes "UI/UIPanel".
        // The forward slashes of generic_string are what IsDataFolder compares against.
        std::string path = fs::relative(it->path(), root).replace_extension().generic_string();
        if (!IsDataFolder(path)) paths.push_back(std::move(path));
    }
    // Directory iteration has no set order; sorting keeps the messages in the same order from run
    // to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Loads the configuration tables as a game does: each record dropped tells why in its own
// "Erro  " line, and what the waves or the board would miss is one line more. Returns how
// many of these there are.
int CheckTables() {
    GameData& data = GameData::Instance();
    data.LoadDataTextsFromResources();
    data.Load();
    int refused = data.RefusedRecordCount();
    for (const std::string& report : {data.EmptyTableReport(), data.MissingEnemyReport(), data.MissingGunReport()}) {
        if (report.empty()) continue;
        std::cerr << report << "\n";
        ++refused;
    }
    return refused;
}

int CheckAssets(const LaunchOptions& options) {
    StartPlatform(options);
    const int tables = CheckTables();
    Log::SetQuiet(true);
    Resources& resources = Resources::Instance();
    int broken = 0;
    const std::vector<std::string> paths = TemplatePaths(resources.Root());
    for (const std::string& path : paths) {
        if (resources.LoadTemplate(path) == nullptr) {
            std::cerr << resources.LastError() << "\n";
            ++broken;
        }
    }
    std::cout << paths.size() << " templates read, " << broken << " refused; configuration tables: " << tables
              << (tables == 1 ? " problem" : " problems") << "\n";
    return broken == 0 && tables == 0 ? 0 : kBrokenAssets;
}

}  // namespace

void AddCheckAssetsCommand(CommandRegistry& registry) {
    registry.Add({"check-assets",
                  "Reads the configuration tables and every template of the assets (JSON outside config/, Animations/, sprites/, sounds/, notifications/); 1 if any record or template is refused.",
                  "", 0, 0, {}, CheckAssets});
}

}  // namespace korvanta
