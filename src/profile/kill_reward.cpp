/*
 * Works out what a kill pays, with the profile's boost if there is one, and pays it.
 */
#include "profile/kill_reward.h"

#include "config/game_data.h"
#include "profile/gold_ledger.h"
#include "profile/player_profile.h"

namespace korvanta {

BigNumber KillReward::GoldFor(const PlayerProfile* profile, int level) {
    const BigNumber earned = GameData::GetEnemyGoldEarn(level);
    return profile != nullptr ? profile->GetKillGold(earned) : earned;
}

BigNumber KillReward::Pay(PlayerProfile& profile, int level) {
    const BigNumber gold = GoldFor(&profile, level);
    // Notes only the kill share; AddGold adds the same gold to the ledger's total.
    GoldLedger::KillPaid(gold);
    profile.AddGold(gold);
    return gold;
}

}  // namespace korvanta
