/*
 * Opens one box: the rewards are drawn and granted to the profile up front, and the taps that
 * follow just reveal them. Setup takes the box and has DrawRewards fill two parallel lists, the
 * rewards and the gun states to show with them. OnOpenBox then turns one card per tap, and
 * FinishReveal moves the counter on after the card's wait. Taps count only after a successful
 * Setup. Closing and disabling both lead to EndOpening, which raises the event the map card waits
 * for.
 */
#include "ui/popup_open_box.h"

#include <algorithm>
#include <string>

#include "config/game_data.h"
#include "foundation/screen_request.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "profile/gold_ledger.h"
#include "profile/profile_manager.h"
#include "ui/box_reward_draw.h"
#include "ui/gui_manager.h"

namespace korvanta {

void PopupOpenBox::OnCreated() {
    m_ID = UIID::POPUP_OPEN_BOX;
    UICanvas::OnCreated();
}

const std::vector<std::string>& PopupOpenBox::SpritesOf(BoxType boxType) const {
    switch (boxType) {
        case BoxType::EPIC:
            return m_EpicBoxSprites;
        case BoxType::RARE:
            return m_RareBoxSprites;
        default:
            return m_CommonBoxSprites;
    }
}

void PopupOpenBox::SetBoxPicture(std::size_t index) const {
    const std::vector<std::string>& sprites = SpritesOf(m_SelectedBoxType);
    // The index is capped at the last sprite, so a box with a single picture keeps it when opened;
    // an empty list leaves the image alone.
    if (m_ImageBox && !sprites.empty()) m_ImageBox->SetSprite(sprites[std::min(index, sprites.size() - 1)]);
}

void PopupOpenBox::SetOpenButton(bool interactable) const {
    if (m_ButtonOpenBox) m_ButtonOpenBox->SetInteractable(interactable);
}

bool PopupOpenBox::Setup(BoxType boxType, bool isBonusBox, bool isBossBox) {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) return false;
    PlayerProfile& profile = profiles->GetMyProfile();
    // A bonus box is neither checked against the owned count nor taken from it.
    if (!isBonusBox) {
        if (profile.GetRemainBox(boxType) <= 0) {
            Log::Write("Erro  no box of that kind to open");
            return false;
        }
        profile.AddBox(boxType, -1);
    }
    m_SelectedBoxType = boxType;
    IsBossBox = isBossBox;
    // Reads the box type and the boss flag set just above. The rewards are granted when it
    // returns, so closing before the last card loses none of them.
    DrawRewards(boxType);
    m_IsSetUp = true;
    m_IsRevealing = false;
    SetOpenButton(true);
    EventManager::TriggerEvent(GameEvent::kUpdateRemainingBox);
    return true;
}

bool PopupOpenBox::ShowBox(BoxType boxType, bool isBonusBox, bool isBossBox) {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupOpenBox*>(manager->GetUICanvasByID(UIID::POPUP_OPEN_BOX)) : nullptr;
    // A running opening is refused before Setup is tried, because Setup would spend a box and
    // replace the rewards still being revealed.
    if (popup == nullptr || popup->IsOpening() || !popup->Setup(boxType, isBonusBox, isBossBox)) return false;
    manager->ShowUIPopup(popup, false);
    return true;
}

void PopupOpenBox::AddGuaranteedRewards(BoxType boxType) {
    if (!IsBossBox || boxType == BoxType::EPIC) return;
    ProfileManager& profiles = *ProfileManager::Instance();
    // Looks one level below the profile's wave: at wave 21 it is the config for level 20. A level
    // without a config adds nothing.
    const BoxRewardConfig* config = GameData::Instance().GetBoxRewardConfigByLevel(profiles.GetMyProfile().wave - 1);
    if (config == nullptr) return;
    for (const ItemPackage& ip : config->rewards) AddReward(ip);
}

void PopupOpenBox::AddReward(const ItemPackage& ip) {
    ProfileManager& profiles = *ProfileManager::Instance();
    const ItemPackage granted = profiles.ProcessItemPackage(ip);
    m_Rewards.push_back(granted);
    const PlayerProfile& profile = profiles.GetMyProfile();
    // A copy of the gun as it stands right after this reward. Two cards for the same gun in one
    // box so show two successive states, not the final one twice. Other rewards store an empty
    // entry, which keeps both lists on the same index.
    std::optional<GunData> step;
    if (granted.item == Item::BIG_GUN_CARD) step = profile.GetBigGunData();
    if (const GunData* gun = granted.item == Item::GUN_CARD ? profile.GetGunData(granted.id2) : nullptr) step = *gun;
    m_RewardSteps.push_back(step);
}

void PopupOpenBox::DrawRewards(BoxType boxType) {
    SetBoxPicture(0);
    m_Rewards.clear();
    m_RewardSteps.clear();
    // Added before the random draw, so the first taps reveal them.
    AddGuaranteedRewards(boxType);
    ProfileManager& profiles = *ProfileManager::Instance();
    const int wave = profiles.GetMyProfile().wave;
    BigNumber gold;
    for (ItemPackage ip : BoxRewardDraw::Draw(BoxRewardDraw::RewardTable(boxType), BoxRewardDraw::RandomRewardCount(boxType))) {
        if (ip.item == Item::GOLD) {
            // For gold the drawn amount is a factor on the wave's base: with a base of 200, an
            // amount of 3 becomes 600.
            ip.amount = GameData::GetBaseBoxGold(wave) * ip.amount;
            gold = gold + ip.GetAmount();
        }
        AddReward(ip);
    }
    GoldLedger::BoxOpened(gold, wave);
    m_TotalReward = static_cast<int>(m_Rewards.size());
    m_TotalOpenedReward = 0;
    if (m_TextTotalReward) m_TextTotalReward->SetText(std::to_string(m_TotalReward));
    Transform* parent = m_RewardCardParent ? &m_RewardCardParent->transform() : &transform();
    m_UIMiniRewards.Init(m_TotalReward, m_RewardCardTemplate, parent);
    // A reward's small card stays hidden until the tap after the one that showed it large.
    m_UIMiniRewards.HideAll();
    if (m_UIMainReward) m_UIMainReward->gameObject().SetActive(false);
}

void PopupOpenBox::OnOpenBox() {
    if (!m_IsSetUp || m_IsRevealing || IsClosing) return;
    SetBoxPicture(1);
    // Counts the finished reveals. With 3 rewards, the taps at 0, 1 and 2 show rewards 0, 1 and 2
    // on the main card, and from 1 on the previous reward also goes to its small card. The tap at
    // 3 files the last reward and hides the main card; the tap at 4 closes the popup.
    const int k = m_TotalOpenedReward;
    if (m_TotalReward < k) {
        OnClose();
        return;
    }
    if (k > 0) {
        if (UIRewardCard* card = m_UIMiniRewards.At(k - 1)) {
            card->gameObject().SetActive(true);
            card->Setup(m_Rewards[k - 1], m_RewardSteps[k - 1]);
        }
    }
    float wait = kHideCardSeconds;
    if (k == m_TotalReward) {
        if (m_ShowCardAnimator) {
            m_ShowCardAnimator->SetTrigger("Hide");
        } else if (m_UIMainReward) {
            m_UIMainReward->gameObject().SetActive(false);
        }
    } else {
        if (m_UIMainReward) {
            m_UIMainReward->gameObject().SetActive(true);
            m_UIMainReward->Setup(m_Rewards[k], m_RewardSteps[k]);
        }
        if (m_ShowCardAnimator) {
            // A Hide still pending from before could otherwise take the new card away again.
            m_ShowCardAnimator->ResetTrigger("Hide");
            m_ShowCardAnimator->SetTrigger("Show");
        }
        // The number left after this card: with 3 rewards the first tap writes 2.
        if (m_TextTotalReward) m_TextTotalReward->SetText(std::to_string(std::max(m_TotalReward - k - 1, 0)));
        wait = kShowCardSeconds;
    }
    // Taps while a card moves count for nothing, so a quick second tap never skips a card.
    m_IsRevealing = true;
    SetOpenButton(false);
    StartRoutine(FinishReveal(wait));
}

Routine PopupOpenBox::FinishReveal(float seconds) {
    co_await Wait(seconds);
    m_IsRevealing = false;
    SetOpenButton(true);
    // Moved on after the wait, so during a reveal the counter still points at the reward being
    // shown.
    ++m_TotalOpenedReward;
}

void PopupOpenBox::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    EndOpening();
}

void PopupOpenBox::OnDisabled() {
    // Covers a popup disabled without its own close: the opening must still end, or a waiting map
    // card would not get its go button. Once EndOpening has run, nothing is left to do here.
    if (!m_IsSetUp) return;
    EndOpening();
    if (GUIManager* manager = GUIManager::Instance()) manager->RemoveOpenedCanvas(this);
}

void PopupOpenBox::EndOpening() {
    if (!m_IsSetUp) return;
    // Cleared before the event goes out, so listeners find the opening over, and a close followed
    // by a disable raises the event once.
    m_IsSetUp = false;
    m_IsRevealing = false;
    EventManager::TriggerEvent(GameEvent::kOpenBoxDone);
}

void PopupOpenBox::OnScreenRequest(const ScreenRequest& request) {
    // A request without box data falls back to the defaults of OpenBoxRequest.
    const OpenBoxRequest box = request.Get<OpenBoxRequest>() != nullptr ? *request.Get<OpenBoxRequest>() : OpenBoxRequest{};
    if (!Setup(box.boxType, box.isBonusBox, box.isBossBox)) Log::Write("Erro  the asked box could not be opened");
}

void PopupOpenBox::Describe(ComponentTypeBuilder<PopupOpenBox>& type) {
    type.Inherit<UICanvas>().Field("m_RewardCardTemplate", &PopupOpenBox::m_RewardCardTemplate)
        .Field("m_RewardCardParent", &PopupOpenBox::m_RewardCardParent)
        .Field("m_ButtonOpenBox", &PopupOpenBox::m_ButtonOpenBox)
        .Field("m_TextTotalReward", &PopupOpenBox::m_TextTotalReward)
        .Field("m_ImageBox", &PopupOpenBox::m_ImageBox)
        .Field("m_UIMainReward", &PopupOpenBox::m_UIMainReward)
        .Field("m_ShowCardAnimator", &PopupOpenBox::m_ShowCardAnimator)
        .Field("m_CommonBoxSprites", &PopupOpenBox::m_CommonBoxSprites)
        .Field("m_RareBoxSprites", &PopupOpenBox::m_RareBoxSprites)
        .Field("m_EpicBoxSprites", &PopupOpenBox::m_EpicBoxSprites)
        .Method("OnOpenBox", &PopupOpenBox::OnOpenBox)
        .Method("OnClose", &PopupOpenBox::OnClose);
}

}  // namespace korvanta
