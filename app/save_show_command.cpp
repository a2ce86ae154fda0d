/*
 * Prints the profile that loading would pick from the stored copies, as JSON text on stdout.
 * SaveTransfer::Show makes the choice; SaveShow turns its result into text and an exit code.
 * Remarks and errors go to stderr, so stdout holds the JSON alone and can be piped.
 */
#include <iostream>
#include <string>

#include "commands.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "profile/save_transfer.h"

namespace korvanta {

namespace {

constexpr int kNoProfile = 1;

// The copies passed over, as one clause: "/atad/mi.dat is empty; SuperFetch is empty".
std::string PassedOver(const StoredProfile& stored) {
    std::string text;
    for (const std::string& line : stored.passedOver) text += (text.empty() ? "" : "; ") + line;
    return text;
}

int SaveShow(const LaunchOptions& options) {
    StartPlatform(options);
    Log::SetQuiet(true);
    const StoredProfile stored = SaveTransfer::Show();
    if (!stored.found) {
        std::cerr << "korvanta save show: no readable profile in " << DataFolder::Path()
                  << (stored.passedOver.empty() ? " (no save file)" : ": " + PassedOver(stored)) << "\n";
        return kNoProfile;
    }
    // A fallback or a repair is only a remark: the text is still printed and the exit code stays
    // 0. With both, the clause reads "loading repairs it: ...; SuperFetch is empty".
    if (!stored.passedOver.empty() || !stored.repair.empty()) {
        std::string why = stored.repair.empty() ? "" : "loading repairs it: " + stored.repair;
        if (!stored.passedOver.empty()) why += (why.empty() ? "" : "; ") + PassedOver(stored);
        std::cerr << "korvanta save show: showing " << stored.source << " as loading would pick it (" << why << ")\n";
    }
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
