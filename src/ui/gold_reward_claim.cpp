/*
 * Pays an opening's gold into the profile once.
 */
#include "ui/gold_reward_claim.h"

#include "platform/sound.h"
#include "profile/profile_manager.h"

namespace korvanta {

bool GoldRewardClaim::Pay(const BigNumber& gold) {
    ProfileManager* profiles = ProfileManager::Instance();
    // Without a profile m_Paid stays false, so a later tap can still pay.
    if (m_Paid || profiles == nullptr) return false;
    m_Paid = true;
    profiles->AddGold(gold, true);
    Sound::Play("coin");
    return true;
}

}  // namespace korvanta
