#include <string>

#include "flow/game_manager.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"

// The page's one test hook, read by the browser test and the web figures: where the game is,
// as one line of JSON. {"started":false} until the game controller has started the game.
extern "C" __attribute__((used)) const char* korvanta_web_status() {
    static std::string status;
    const korvanta::GameManager* game = korvanta::GameManager::Instance();
    const korvanta::PlayerProfile* profile = korvanta::ProfileManager::MyProfile();
    if (game == nullptr || profile == nullptr || !game->IsStartGame()) {
        status = R"({"started":false})";
        return status.c_str();
    }
    const korvanta::BigNumber gold = profile->GetGold();
    status = R"({"started":true,"wave":)" + std::to_string(profile->GetCurrentLevel()) + R"(,"gold":")" +
             gold.ToString() + R"(","goldMantissa":)" + std::to_string(gold.v) + R"(,"goldExponent":)" +
             std::to_string(gold.m) + "}";
    return status.c_str();
}
