/*
 * Checks a profile from a file against the game's tables and stores it as the save when the check
 * finds no error. SaveImport starts the platform, takes the data folder, loads the tables, reads
 * the file and hands its text to SaveTransfer, in that order. A step that fails ends the command
 * with kBadProfile before any later step runs; 0 means the import went through.
 */
#include <iostream>
#include <string>

#include "commands.h"
#include "config/game_data.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/files.h"
#include "platform/log.h"
#include "profile/save_transfer.h"

namespace korvanta {

namespace {

constexpr int kBadProfile = 1;

int SaveImport(const LaunchOptions& options) {
    StartPlatform(options);
    if (!TakeDataFolder()) return kBadProfile;
    Log::SetQuiet(true);
    // Loading drops gun kinds the gun table does not know: the import checks them first.
    GameData& data = GameData::Instance();
    data.LoadDataTextsFromResources();
    data.Load();
    // With an empty gun table each kind in the profile would count as unknown, so the command
    // stops here, before it reads the file.
    if (const std::string report = data.EmptyTableReport(); !report.empty()) {
        std::cerr << "korvanta save import: the profile cannot be checked against the tables: " << report << "\n";
        return kBadProfile;
    }
    // front() needs at least one argument; the registration below asks for exactly one FILE.
    const std::string& path = options.arguments.front();
    const FileText file = Files::ReadText(path, Files::kSaveReadLimit);
    if (!file.ok) {
        std::cerr << "korvanta save import: " << file.message << "\n";
        return kBadProfile;
    }
    std::string text = SaveTransfer::ProfileTextOf(file.text);
    if (options.extra.contains("--repair")) {
        // Without a result the text stays as it was, and Import below judges it unrepaired.
        if (const auto repaired = SaveTransfer::AsLoadingRepairsIt(text)) {
            if (!repaired->repairs.empty()) {
                std::cerr << "korvanta save import: " << path << ": " << repaired->repairs.size()
                          << " value(s) repaired as loading would, the first: " << repaired->repairs.front() << "\n";
            }
            text = repaired->text;
        }
    }
    const std::string error = SaveTransfer::Import(text);
    if (!error.empty()) {
        std::cerr << "korvanta save import: " << path << ": " << error << " (the stored save is unchanged)\n";
        return kBadProfile;
    }
    return 0;
}

}  // namespace

void AddSaveImportCommand(CommandRegistry& registry) {
    registry.Add({"save import",
                  "Writes a JSON profile (or an encrypted save) as the encrypted save and its preference copy, once it loads with no value changed.",
                  "FILE", 1, 1,
                  {{"--repair", "", "make the repairs loading would make (FILE may be a kept-aside .bad save) instead of refusing them"}},
                  SaveImport});
}

}  // namespace korvanta
