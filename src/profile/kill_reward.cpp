#include "profile/kill_reward.h"

#include "config/game_data.h"
#include "foundation/game_events.h"
#include "profile/player_profile.h"

namespace korvanta {

BigNumber KillReward::GoldFor(int level) { return GameData::GetEnemyGoldEarn(level); }

void KillReward::Pay(PlayerProfile& profile, const EnemyKilled& kill) { profile.AddGold(GoldFor(kill.level)); }

}  // namespace korvanta
