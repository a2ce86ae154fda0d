#pragma once

#include "config/item_package.h"
#include "platform/math_types.h"
#include "platform/routine.h"

namespace korvanta {

// The burst of reward icons that fly from where a reward was won to the HUD's gold or gem
// counter. Every arriving icon pings the counter ("PingGold" / "PingGem"); the first one of
// a burst also refreshes the shown amount ("UpdateGold" / "UpdateGem").
class RewardIconBurst {
public:
    static constexpr int kGoldIcons = 15;
    static constexpr int kMaxGemIcons = 20;
    static constexpr float kIconScale = 0.75f;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kEndDelay = 1.0f;
    static constexpr int kRewardIcons = 10;

    // The routine of one burst: gems fly amount icons (at most 20), anything else 15 gold
    // icons. Run it on a behaviour that lives as long as the game.
    static Routine Play(ItemPackage itemPgk, int amount, Vec2 startPos);
    // A burst of kRewardIcons for the package from pos, run by the game controller so that it
    // outlives the popup that paid it; nothing without a controller.
    static void Show(const ItemPackage& ip, Vec2 pos);
};

}  // namespace korvanta
