#pragma once

#include <string_view>
#include <vector>

#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

// The names of the events on the event bus, every one the game raises or listens to. Each
// says who listens. A few are raised with nobody listening (the places where a screen may
// attach), and one is listened to that nothing raises; the architecture document lists them.
namespace GameEvent {

// the panel hides its bars for the fight view; nobody listens.
inline constexpr std::string_view kActiveFightMode = "ActiveFightMode";
// the big gun's level or rank changed; the panel listens.
inline constexpr std::string_view kBigGunLevelUp = "BigGunLevelUp";
// a package became a gun on a gun point; the merge tutorial listens.
inline constexpr std::string_view kBuildGun = "BuildGun";
// a package was bought; the merge tutorial listens.
inline constexpr std::string_view kBuyGunPackage = "BuyGunPackage";
// a won wave may offer a bonus; the panel listens.
inline constexpr std::string_view kCheckBonus = "CheckBonus";
// the panel shows its bars again; nobody listens.
inline constexpr std::string_view kDeactiveFightMode = "DeactiveFightMode";
// the player fired the big gun; the big-gun tutorial listens.
inline constexpr std::string_view kFire = "Fire";
// a won wave; the panel and the level widgets listen.
inline constexpr std::string_view kLevelUp = "LevelUp";
// two pieces merged; the merge tutorial listens.
inline constexpr std::string_view kMergeDone = "MergeDone";
// the box popup closed after its last reward; the map card listens.
inline constexpr std::string_view kOpenBoxDone = "OpenBoxDone";
// the gun-card popup opened; the upgrade tutorial listens.
inline constexpr std::string_view kOpenPopupGunCard = "OpenPopupGunCard";
// a flying gem icon arrived at the counter; nobody listens.
inline constexpr std::string_view kPingGem = "PingGem";
// a flying gold icon arrived at the counter; nobody listens.
inline constexpr std::string_view kPingGold = "PingGold";
// a popup closed; nobody listens.
inline constexpr std::string_view kPopupClose = "PopupClose";
// a popup opened; nobody listens.
inline constexpr std::string_view kPopupOpen = "PopupOpen";
// a save could not be written; the screen manager tells the player.
inline constexpr std::string_view kSaveFailed = "SaveFailed";
// the panel listens to refresh the package price; nothing raises it (the price is refreshed where it changes).
inline constexpr std::string_view kSpawnLevelUp = "SpawnLevelUp";
// a character's armour changed; nobody listens (no armour bar is drawn).
inline constexpr std::string_view kUpdateArmorBar = "UpdateArmorBar";
// the profile's gems changed through the manager; nobody listens (the gem widgets follow UpdateGem).
inline constexpr std::string_view kUpdateDiamond = "UpdateDiamond";
// the player may fight the boss again; the panel listens.
inline constexpr std::string_view kUpdateFightBoss = "UpdateFightBoss";
// the profile's gems changed; the gem widgets listen.
inline constexpr std::string_view kUpdateGem = "UpdateGem";
// the first flying gold icon of a burst arrived, or gold changed through the manager; nobody listens in the game (the gold counter follows the typed GoldChanged).
inline constexpr std::string_view kUpdateGold = "UpdateGold";
// a refill counter changed; nobody listens.
inline constexpr std::string_view kUpdateLife = "UpdateLife";
// a gun or the big gun got cards (a box granted them); the gun card screen listens.
inline constexpr std::string_view kUpdateGunCard = "UpdateGunCard";
// the number of boxes of a kind changed; the box widgets listen.
inline constexpr std::string_view kUpdateRemainingBox = "UpdateRemainingBox";
// the video streak changed; its widget listens.
inline constexpr std::string_view kUpdateWatchStreak = "UpdateWatchStreak";
// the double-gun-speed boost changed; the guns listen.
inline constexpr std::string_view kUpdateX2Speed = "UpdateX2Speed";
// the big gun was upgraded; the big gun listens.
inline constexpr std::string_view kUpgradeBigGun = "UpgradeBigGun";
// a gun kind's level rose; the board pieces listen.
inline constexpr std::string_view kUpgradeLevel = "UpgradeLevel";
// the wave advanced; the spawner and the waiting slots listen.
inline constexpr std::string_view kWaveUp = "WaveUp";

}  // namespace GameEvent

// An enemy has been killed: its kind, its level and where it died. It goes through the game
// event queue (foundation/game_event_queue.h): the spawner counts it, the economy pays it and
// writes what it paid here, and the floating gold shows that amount.
struct EnemyKilled {
    int enemyID = 0;
    int level = 0;
    Vec2 position;
    float lifeSeconds = 0.0f;  // game time from its spawn to its death
    bool boss = false;
    // What the kill paid, once the pay stage has run.
    BigNumber gold;
};

// A wave has been won by its last kill: the game controller moves on, then the profile is
// saved with everything the wave paid.
struct WaveWon {
    int wave = 0;
};

// A boss breaks into minis of its kind and level, one at each position, each with hp hit
// points, walking on along the rest of its road: the spawner adds them to the wave.
struct BossBrokeUp {
    int enemyID = 0;
    int level = 0;
    BigNumber hp;
    std::vector<Vec2> positions;
    std::vector<Vec2> way;
};

}  // namespace korvanta
