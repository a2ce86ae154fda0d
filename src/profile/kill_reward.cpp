#include "profile/kill_reward.h"

#include "config/game_data.h"
#include "foundation/game_events.h"
#include "profile/gold_ledger.h"
#include "profile/player_profile.h"

namespace korvanta {

BigNumber KillReward::GoldFor(const PlayerProfile* profile, int level) {
    const BigNumber earned = GameData::GetEnemyGoldEarn(level);
    return profile != nullptr ? profile->GetKillGold(earned) : earned;
}

void KillReward::Pay(PlayerProfile& profile, const EnemyKilled& kill) {
    const BigNumber gold = GoldFor(&profile, kill.level);
    GoldLedger::KillPaid(gold);
    profile.AddGold(gold);
}

}  // namespace korvanta
