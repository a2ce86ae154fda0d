/*
 * Celebrates either a rank-up or a prestige with one shared popup. One of the setup methods must
 * run before the popup is enabled, because OnEnabled reads IsStarUp to decide whether to start the
 * star routine. Since the same object serves both cases, each setup also undoes what the other
 * left behind, such as the shown panels and the animator's state.
 */
#include "ui/popup_up_gun.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/screen_sprites.h"
#include "ui/ui_rankup_gun_anim.h"

namespace korvanta {

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Common end of both rank-up setups. The image starts on the old picture, while the new one is
// left with m_UIRankUpGunAnim for the change.
void PopupUpGun::SetupRankUp(int rank, const std::string& previousSprite, const std::string& nextSprite) {
    IsStarUp = false;
    SetShown(m_PanelRankTitle, true);
    SetShown(m_PanelStarTitle, false);
    SetShown(m_PanelHighStars, false);
    SetShown(m_PanelLowStars, false);
    m_GunRank = rank;
    if (m_TextGunRank) m_TextGunRank->SetText(std::to_string(rank));
    if (m_ImageGunRank) m_ImageGunRank->SetSprite(previousSprite);
    if (m_UIRankUpGunAnim) m_UIRankUpGunAnim->m_NextSprite = nextSprite;
    if (m_AnimatorGun) m_AnimatorGun->SetEnabled(true);
}

// Without a profile or a record for the gun, the rank counts as 1. The earlier rank is held at 1
// or more: rank 4 goes from picture 3 to picture 4, while rank 1 uses picture 1 on both sides.
void PopupUpGun::Setup(int gunID) {
    m_GunID = gunID;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const GunData* gun = profile != nullptr ? profile->GetGunData(gunID) : nullptr;
    const int rank = gun != nullptr ? gun->rank : 1;
    SetupRankUp(rank, ScreenSprites::UIGun(gunID, std::max(rank - 1, 1)), ScreenSprites::UIGun(gunID, rank));
}

void PopupUpGun::SetupBigGun(const std::string& previousSprite, const std::string& nextSprite) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    SetupRankUp(profile != nullptr ? profile->GetBigGunRank() : 1, previousSprite, nextSprite);
}

void PopupUpGun::SetupUpgradePrestige(const std::string& sprite, int stars) {
    IsStarUp = true;
    SetShown(m_PanelRankTitle, false);
    SetShown(m_PanelStarTitle, true);
    m_GunStar = stars;
    // Five stars still use the row, and six switch to the number.
    const bool high = stars >= kHighStars;
    SetShown(m_PanelHighStars, high);
    SetShown(m_PanelLowStars, !high);
    if (high && m_TextHighStars) m_TextHighStars->SetText(std::to_string(stars));
    // All stars and glows start dark, also those lit by an earlier celebration, so that LightStars
    // can light them in turn.
    for (const Ref<GameObject>& star : m_LowStars) SetShown(star, false);
    for (const Ref<GameObject>& glow : m_StarGlows) SetShown(glow, false);
    if (m_ImageGunRank) {
        m_ImageGunRank->SetSprite(sprite);
        m_ImageGunRank->transform().SetLocalScale({1.0f, 1.0f});  // wherever a rank-up left it
    }
    // Prestige has no picture change to play, so the gun's animator is off here. SetupRankUp turns
    // it on again.
    if (m_AnimatorGun) m_AnimatorGun->SetEnabled(false);
}

void PopupUpGun::OnEnabled() {
    Sound::Play("levelup");
    if (IsStarUp) StartRoutine(LightStars());
}

// Lights the row from the first star on, limited to the slots the template supplied. Three stars
// with enough slots light 1, 1.5 and 2 seconds after the start, and just the third gets its glow.
// Zero stars light nothing.
Routine PopupUpGun::LightStars() {
    co_await Wait(kFirstStarDelay);
    const int stars = std::min<int>(m_GunStar, static_cast<int>(m_LowStars.size()));
    for (int n = 0; n < stars; ++n) {
        SetShown(m_LowStars[n], true);
        if (n == m_GunStar - 1 && n < static_cast<int>(m_StarGlows.size())) SetShown(m_StarGlows[n], true);
        co_await Wait(kStarInterval);
    }
}

void PopupUpGun::Describe(ComponentTypeBuilder<PopupUpGun>& type) {
    type.Inherit<UICanvas>().Field("m_UIRankUpGunAnim", &PopupUpGun::m_UIRankUpGunAnim)
        .Field("m_TextGunRank", &PopupUpGun::m_TextGunRank)
        .Field("m_TextHighStars", &PopupUpGun::m_TextHighStars)
        .Field("m_ImageGunRank", &PopupUpGun::m_ImageGunRank)
        .Field("m_AnimatorGun", &PopupUpGun::m_AnimatorGun)
        .Field("m_PanelHighStars", &PopupUpGun::m_PanelHighStars)
        .Field("m_PanelLowStars", &PopupUpGun::m_PanelLowStars)
        .Field("m_PanelRankTitle", &PopupUpGun::m_PanelRankTitle)
        .Field("m_PanelStarTitle", &PopupUpGun::m_PanelStarTitle)
        .Field("m_StarGlows", &PopupUpGun::m_StarGlows)
        .Field("m_LowStars", &PopupUpGun::m_LowStars);
}

}  // namespace korvanta
