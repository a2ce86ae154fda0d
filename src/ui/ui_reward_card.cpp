/*
 * Draws one granted reward by its item kind. Setup resets the new-gun marker, lets the big gun,
 * gun or plain item branch choose background, picture and progress bar, and then writes the amount
 * for all of them. Parts the template left unset are skipped.
 */
#include "ui/ui_reward_card.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "ui/screen_sprites.h"
#include "ui/ui_progress_bar.h"

namespace korvanta {

void UIRewardCard::SetBackground(std::size_t index) const {
    // An index past the template's list leaves the current background in place.
    if (m_ImageBG && index < m_BgSprites.size()) m_ImageBG->SetSprite(m_BgSprites[index]);
}

void UIRewardCard::ShowProgress(bool shown) const {
    if (m_UIProgressCard) m_UIProgressCard->gameObject().SetActive(shown);
}

void UIRewardCard::SetupBigGunCard(const GunData& bigGun) const {
    SetBackground(1);
    if (m_ImageReward) m_ImageReward->SetSprite(ScreenSprites::UIBigGun(bigGun.rank));
    if (m_UIProgressCard) {
        ShowProgress(true);
        // The share can pass 1 when more cards are held than the next rank needs, so 1.3 is drawn
        // as a full bar.
        m_UIProgressCard->SetProgress(std::min(bigGun.getRankProgress(), 1.0f));
        m_UIProgressCard->SetTextProgress(bigGun.getRankProgressString());
    }
}

void UIRewardCard::SetupGunCard(int gunID, const std::optional<GunData>& gun) const {
    SetBackground(1);
    // Without a step the gun is pictured at rank 1.
    int rank = 1;
    if (m_UIProgressCard) {
        ShowProgress(true);
        if (gun) {
            m_UIProgressCard->SetProgress(std::min(gun->getRankProgress(), 1.0f));
            m_UIProgressCard->SetTextProgress(gun->getRankProgressString());
            rank = gun->rank;
        }
    }
    // The step is the gun right after this card, so a count of 1 lights the marker, while a second
    // card of the same gun, counted 2, leaves it off as Setup set it.
    if (gun && gun->card == 1 && m_New) m_New->SetActive(true);
    if (m_ImageReward) m_ImageReward->SetSprite(ScreenSprites::UIGun(gunID, rank));
}

void UIRewardCard::Setup(const ItemPackage& ip, const std::optional<GunData>& step) {
    // Only SetupGunCard turns the marker on, so a reused card must drop it here first.
    if (m_New) m_New->SetActive(false);
    switch (ip.item) {
        case Item::BIG_GUN_CARD:
            // With no step, a default GunData supplies the rank and progress.
            SetupBigGunCard(step.value_or(GunData()));
            break;
        case Item::GUN_CARD:
            SetupGunCard(ip.id2, step);
            break;
        default:
            // Hides the bar an earlier gun card may have left showing.
            ShowProgress(false);
            SetBackground(0);
            if (m_ImageReward) m_ImageReward->SetSprite(ScreenSprites::ItemIcon(ip.item));
            break;
    }
    if (m_TextAmount) m_TextAmount->SetText("+" + ip.amount.ToString3());
}

void UIRewardCard::Describe(ComponentTypeBuilder<UIRewardCard>& type) {
    type.Field("m_TextAmount", &UIRewardCard::m_TextAmount)
        .Field("m_ImageBG", &UIRewardCard::m_ImageBG)
        .Field("m_ImageReward", &UIRewardCard::m_ImageReward)
        .Field("m_UIProgressCard", &UIRewardCard::m_UIProgressCard)
        .Field("m_BgSprites", &UIRewardCard::m_BgSprites)
        .Field("m_New", &UIRewardCard::m_New);
}

}  // namespace korvanta
