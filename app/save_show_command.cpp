#include <iostream>
#include <string>

#include "commands.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "profile/save_file.h"
#include "profile/save_transfer.h"

namespace korvanta {

namespace {

constexpr int kNoProfile = 1;

int SaveShow(const LaunchOptions& options) {
    StartPlatform(options);
    Log::SetQuiet(true);
    const StoredProfile stored = SaveTransfer::Show();
    for (const std::string& line : stored.passedOver) std::cerr << "korvanta save show: passed over " << line << "\n";
    if (!stored.found) {
        std::cerr << "korvanta save show: no readable profile in " << DataFolder::Path()
                  << " (the game would start a new player)\n";
        return kNoProfile;
    }
    if (stored.source != SaveFile::kSaveFile) std::cerr << "korvanta save show: showing " << stored.source << "\n";
    std::cout << stored.text << "\n";
    return 0;
}

}  // namespace

void AddSaveShowCommand(CommandRegistry& registry) {
    registry.Add({"save show",
                  "Prints the stored profile's JSON text as deciphered, falling back to the copies as loading does.",
                  "", 0, 0, {}, SaveShow});
}

}  // namespace korvanta
