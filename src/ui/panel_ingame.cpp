/*
 * Keeps the in-game HUD in step with the player's profile and turns button presses into purchases,
 * boss fights and popups. OnFirstFrame hooks up events and buttons and draws the starting state;
 * after that, events refresh the price, the boss button and the bottom bar, while OnFrame polls
 * the rest. Data flows from the profile to the widgets, and purchases and offline gold flow back
 * into it. m_UIState holds the normal or fight mode, and m_ButtonStatePopup remembers which popup
 * owns the raised bar button. Widget references are tested before use, so a layout may leave
 * widgets out.
 */
#include "ui/panel_ingame.h"

#include <array>
#include <utility>

#include "ads/reward_ads_manager.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "flow/tutorial_gate.h"
#include "foundation/screen_request.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/simple_pool.h"
#include "foundation/wave_rules.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/popup_bonus.h"
#include "ui/popup_box.h"
#include "ui/popup_gun_card.h"
#include "ui/screen_sprites.h"
#include "ui/ui_level.h"
#include "ui/wave_enemy.h"

namespace korvanta {

namespace {

// The spawner lives in a function-local static, built on first use, so it can be reached during
// static initialisation whatever the order of the source files.
std::function<bool()>& PackageSpawner() {
    static std::function<bool()> spawner;
    return spawner;
}

// The comma expression runs the registration while statics are initialised and yields true only to
// give the constant a value. A process reset then empties the spawner, and packages go through
// GameManager again.
const bool kResetRegistered = (RegisterProcessReset([] { PackageSpawner() = nullptr; }), true);

constexpr int kWholePriceBelow = 1000;
// Waves from which the bottom bar, the mode and auto-tap buttons and the buy area show.
constexpr int kBottomBarWave = 3;
// Two thresholds govern the mode buttons: 5 when UpdateBottomBar runs on a level-up, 8 when the
// HUD starts. A session that starts at wave 6 begins without them and gets them at its next
// level-up event.
constexpr int kModeButtonsWave = 5;
constexpr int kModeButtonsAtStartWave = 8;
constexpr int kBuyAreaAtStartWave = 2;

PlayerProfile* Profile() { return ProfileManager::MyProfile(); }

// The popup of that id when it is of the class P; nullptr when it is not there.
template <class P>
P* PopupOf(UIID id) {
    // The cast gives nullptr both when nothing is registered under the id and when the screen
    // there is of another class, so callers need a single test.
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? dynamic_cast<P*>(manager->GetUICanvasByID(id)) : nullptr;
}

void Show(UICanvas* popup, bool closePrevious) {
    if (GUIManager* manager = GUIManager::Instance()) manager->ShowUIPopup(popup, closePrevious);
}

// For a Ref<GameObject> this plain overload wins over the template below, which switches the
// object that owns a component. Both ignore a null or destroyed reference.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class C>
void SetActive(const Ref<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

// Passing an empty function takes the replacement away again, since PlacePackage tests it before
// use.
void PanelIngame::SetPackageSpawner(std::function<bool()> spawner) { PackageSpawner() = std::move(spawner); }

bool PanelIngame::PlacePackage() {
    // An installed spawner has the final word: when it returns false there is no second try
    // through GameManager.
    if (const std::function<bool()>& spawner = PackageSpawner()) return spawner();
    GameManager* game = GameManager::Instance();
    return game != nullptr && game->SpawnGunPackageToWaitingBoard();
}

// Both the label on the buy button and the purchase itself take the price from here, so any
// rounding has to stay in this method or the two would differ. Without a profile the price is that
// of spawning level 1.
BigNumber PanelIngame::NextPackageCost() {
    const PlayerProfile* profile = Profile();
    const int level = profile != nullptr ? profile->GetSpawningLevel().ToInt() : 1;
    const BigNumber cost = GameData::GetSpawnGunCost(level);
    // Only prices under 1000 go through the whole-number conversion; from 1000 up the cost is
    // returned exactly as GameData gives it.
    if (cost < BigNumber(kWholePriceBelow)) return BigNumber(static_cast<double>(cost.ToLong()));
    return cost;
}

// ---- creation and start-up ----

void PanelIngame::OnCreated() {
    UICanvas::OnCreated();
    // Both pools are filled at creation, ahead of the first frame. A template that is not set is
    // skipped.
    if (m_RewardPiece != nullptr) SimplePool::Preload(m_RewardPiece, kRewardPieces, "Reward");
    if (m_RewardEffect != nullptr) SimplePool::Preload(m_RewardEffect, 1, "FxReward");
}

void PanelIngame::OnFirstFrame() {
    ListenEvents();
    WireButtons();
    SetActive(m_PanelEditor, false);
    UpdateSpawnGunCost();
    UpdateFightBossState();
    LoadOfflineIncome();
    if (GUIManager* manager = GUIManager::Instance()) manager->ShowLoadNotice();
    UpdateBottomBar();
    UpdateButtonState();
    // Must come after UpdateBottomBar, because it overrides part of that result. At wave 6
    // UpdateBottomBar shows the mode buttons (6 >= 5) and this call hides them again (6 < 8),
    // while the bottom bar stays up. It is also what hides the buy area at wave 1, which
    // UpdateBottomBar never does.
    ApplyStartWaveLimits();
    if (const PlayerProfile* profile = Profile()) SetActive(m_PanelDoubleGold, profile->IsInX2GoldEarnTime());
}

// The price label, the boss button and the bottom bar are not polled in OnFrame, so after the
// first frame these events keep them current. A new cause for a price change needs its own
// listener here.
void PanelIngame::ListenEvents() {
    EventManager::StartListening(GameEvent::kUpdateFightBoss, EventListener::Bind(this, &PanelIngame::UpdateFightBossState));
    EventManager::StartListening(GameEvent::kSpawnLevelUp, EventListener::Bind(this, &PanelIngame::UpdateSpawnGunCost));
    EventManager::StartListening(GameEvent::kBigGunLevelUp, EventListener::Bind(this, &PanelIngame::UpdateSpawnGunCost));
    EventManager::StartListening(GameEvent::kLevelUp, EventListener::Bind(this, &PanelIngame::UpdateBottomBar));
    EventManager::StartListening(GameEvent::kCheckBonus, EventListener::Bind(this, &PanelIngame::CheckBonus));
}

void PanelIngame::WireButtons() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    // The array size is fixed, so a new row means raising the 7. OnChangeUIState and
    // OnShowBonusGoldPopup are not wired here; Describe exposes them by name instead.
    const std::array<std::pair<Button*, void (PanelIngame::*)()>, 7> buttons{{
        {m_ButtonBuyMore.Get(), &PanelIngame::OnSpawnNewGunPackage},
        {m_ButtonX2Gold.Get(), &PanelIngame::OnOpenX2GoldEarn},
        {m_ButtonX2GunSpeed.Get(), &PanelIngame::OnOpenX2GunSpeed},
        {m_ButtonBox.Get(), &PanelIngame::OnOpenBox},
        {m_ButtonGunCard.Get(), &PanelIngame::OnOpenGunCard},
        {m_ButtonAutoTap.Get(), &PanelIngame::OnOpenAutoTap},
        {m_ButtonFightBoss.Get(), &PanelIngame::OnFightBoss},
    }};
    // Each callback holds its own copy of this Ref and tests it, so a click that arrives after the
    // panel is destroyed does nothing.
    const Ref<PanelIngame> self = this;
    for (const auto& [button, action] : buttons) {
        // The init-capture copies the member pointer because a structured binding cannot be
        // captured directly before C++20.
        manager->AddClickEvent(button, [self, action = action] { if (self) (self.Get()->*action)(); }, false);
    }
}

void PanelIngame::ApplyStartWaveLimits() {
    const PlayerProfile* profile = Profile();
    const int w = profile != nullptr ? profile->wave : 1;
    // Wave 1 hides both the mode buttons and the buy area, waves 2 to 7 show the buy area alone,
    // and from 8 on both show. A missing profile counts as wave 1.
    if (w < kModeButtonsAtStartWave) {
        ShowModeButtons(false);
        ShowPanelBuyAndRecycle(w >= kBuyAreaAtStartWave);
    } else {
        ShowModeButtons(true);
        ShowPanelBuyAndRecycle(true);
    }
}

void PanelIngame::ShowModeButtons(bool isShow) {
    SetActive(m_ButtonUIChangeState, isShow);
    SetActive(m_ButtonAutoTap, isShow);
}

// ---- called by the rest of the game ----

void PanelIngame::ActiveStartWave(int wave, bool /*isBoss*/) {
    // A boss wave is announced by the warning banner, the boss walking in right after it.
    const bool boss = WaveRules::IsBossWave(wave) && m_TextBossWarning;
    // Whether this is a boss wave comes from WaveRules, not from the caller's flag. If the boss
    // banner is not set, the ordinary one is used and reads "Wave 10" rather than "Boss wave 10".
    Text* banner = boss ? m_TextBossWarning.Get() : m_TextStartWave.Get();
    if (banner == nullptr) return;
    banner->SetText((boss ? "Boss wave " : "Wave ") + std::to_string(wave));
    // The enemy the wave sends stands on its banner.
    if (Image* enemy = (boss ? m_ImageBossWarningEnemy : m_ImageStartWaveEnemy).Get()) {
        enemy->SetSprite(WaveEnemy::Picture(wave));
    }
    // The banner's animator: on the text or on the banner holding it.
    if (auto* animator = banner->gameObject().GetComponentInParent<Animator>()) animator->SetTrigger("StartWave");
}

// The recycle area and the buy button take turns: exactly one of them is switched on by each call.
void PanelIngame::ActiveRecycle(bool isActive) {
    SetActive(m_Recycle, isActive);
    SetActive(m_ButtonBuyMore, !isActive);
}

void PanelIngame::ShowPanelBuyAndRecycle(bool isShow) { SetActive(m_PanelBuyAndRecycle, isShow); }

void PanelIngame::ShowBottomBar(bool isShow) { SetActive(m_PanelBottom, isShow); }

// Only the covering object is switched. The buttons' own interactable flags, which
// UpdateButtonState(UIID) sets, are left as they are.
void PanelIngame::LockBottonButtons(bool isLock) { SetActive(m_PanelHideBottonBar, isLock); }

void PanelIngame::UpdateButtonState() {
    const bool fight = m_UIState == UIState::FIGHT;
    const std::size_t icon = fight ? 1 : 0;
    // If the sprite list is too short for the mode, the icon keeps its picture, but the fight
    // overlay below still changes.
    if (m_ImageChangeUIState && icon < m_UIStateSprites.size()) m_ImageChangeUIState->SetSprite(m_UIStateSprites[icon]);
    SetActive(m_PanelLockFire, fight);
}

void PanelIngame::FollowPopup(UIID popup) {
    GUIManager* manager = GUIManager::Instance();
    if (PanelIngame* panel = manager != nullptr ? manager->GetPanelIngame() : nullptr) panel->UpdateButtonState(popup);
}

void PanelIngame::ReleasePopup(UIID popup) {
    GUIManager* manager = GUIManager::Instance();
    PanelIngame* panel = manager != nullptr ? manager->GetPanelIngame() : nullptr;
    // Suppose the box popup opens over the gun cards: the bar now holds POPUP_BOX, so a later
    // release of POPUP_GUN_CARD does not match and the box button stays raised. PANEL_INGAME
    // matches no case in the switch and so frees the whole bar.
    if (panel != nullptr && panel->m_ButtonStatePopup == popup) panel->UpdateButtonState(UIID::PANEL_INGAME);
}

void PanelIngame::UpdateButtonState(UIID currentPopup) {
    m_ButtonStatePopup = currentPopup;
    // -1 equals no index, so without a match each button is enabled and each picture lowered. The
    // numbers 0 to 3 must agree with the order of the array below and of m_ImageButtons in the
    // template. For POPUP_DOUBLE_SPEED, index 2 is disabled and moved to -35 while the others sit
    // at -70.
    int selected = -1;
    switch (currentPopup) {
        case UIID::POPUP_GUN_CARD: selected = 0; break;
        case UIID::POPUP_DOUBLE_GOLD: selected = 1; break;
        case UIID::POPUP_DOUBLE_SPEED: selected = 2; break;
        case UIID::POPUP_BOX: selected = 3; break;
        default: break;
    }
    const std::array<Button*, 4> buttons{m_ButtonGunCard.Get(), m_ButtonX2Gold.Get(), m_ButtonX2GunSpeed.Get(),
                                         m_ButtonBox.Get()};
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (buttons[static_cast<std::size_t>(i)] != nullptr) buttons[static_cast<std::size_t>(i)]->SetInteractable(i != selected);
    }
    // The pictures have their own loop because the template sets the length of that list, which
    // need not be four.
    for (int i = 0; i < static_cast<int>(m_ImageButtons.size()); ++i) {
        if (Image* image = m_ImageButtons[static_cast<std::size_t>(i)].Get()) {
            // This sets x to 0 as well, so a picture's sideways place has to come from its parent.
            image->transform().SetLocalPosition({0.0f, i == selected ? kSelectedButtonY : kButtonY});
        }
    }
}

bool PanelIngame::OpenPopup(const std::string& name, bool closePrevious, const BigNumber& amount) {
    GUIManager* manager = GUIManager::Instance();
    // The amount travels in every request, though only the offline income passes one; the other
    // popups get the default value.
    return manager != nullptr && manager->HandleScreenRequest(ScreenRequest{name, GoldAmount{amount}, closePrevious});
}

void PanelIngame::OnOpenX2GoldEarn() {
    OpenPopup("POPUP_DOUBLE_GOLD", true);
    UpdateButtonState(UIID::POPUP_DOUBLE_GOLD);
}

void PanelIngame::OnOpenX2GunSpeed() {
    OpenPopup("POPUP_DOUBLE_SPEED", true);
    UpdateButtonState(UIID::POPUP_DOUBLE_SPEED);
}

bool PanelIngame::HandleRequest(const ScreenRequest& request) {
    // Payload and target must both match. A request named "ActiveStartWave" without a
    // StartWaveBanner falls through the other branches and is reported as unknown.
    if (const StartWaveBanner* banner = request.Get<StartWaveBanner>(); banner && request.target == "ActiveStartWave") {
        ActiveStartWave(banner->wave, banner->isShow);
    } else if (request.target == "OnOpenX2GoldEarn") {
        OnOpenX2GoldEarn();
    } else if (request.target == "OnOpenX2GunSpeed") {
        OnOpenX2GunSpeed();
    } else {
        return false;
    }
    return true;
}

// ---- buttons ----

void PanelIngame::OnSpawnNewGunPackage() {
    PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    // The cost is read once and kept, so the amount checked is the amount charged even if placing
    // the package changes what the next one costs.
    const BigNumber cost = NextPackageCost();
    if (!profile->IsEnoughGold(cost)) return;
    // Placing comes before paying: with no free slot the method leaves here and the gold is
    // untouched.
    if (!PlacePackage()) {
        Log::Write("Buy gun package: every waiting slot is taken");
        return;
    }
    profile->ConsumeGold(cost);
    // Raised last, so listeners see a purchase that is already placed and paid for.
    EventManager::TriggerEvent(GameEvent::kBuyGunPackage);
}

void PanelIngame::OnOpenBox() {
    if (PopupBox* popup = PopupOf<PopupBox>(UIID::POPUP_BOX)) {
        popup->Setup();
        Show(popup, true);
    }
}

void PanelIngame::OnOpenGunCard() {
    // The lock is worked out afresh at each opening, so this call also lifts a block the tutorial
    // no longer wants.
    LockBottonButtons(TutorialGate::HoldsGunCards());
    if (PopupGunCard* popup = PopupOf<PopupGunCard>(UIID::POPUP_GUN_CARD)) {
        popup->Setup();
        Show(popup, true);
    }
}

void PanelIngame::OnOpenAutoTap() { OpenPopup("POPUP_AUTO_TAP", false); }

void PanelIngame::OnFightBoss() {
    if (GameManager* game = GameManager::Instance()) game->FightBoss();
}

void PanelIngame::OnChangeUIState() {
    // The mode is stored before the bars move, because ShowUIBar and HideUIBar raise events and a
    // listener asking IsFightView must get the new mode. The icon and the overlay follow once that
    // is done.
    if (m_UIState == UIState::FIGHT) {
        m_UIState = UIState::NORMAL;
        ShowUIBar();
    } else {
        m_UIState = UIState::FIGHT;
        HideUIBar();
    }
    UpdateButtonState();
}

void PanelIngame::OnShowBonusGoldPopup() {
    const PlayerProfile* profile = Profile();
    const int wave = profile != nullptr ? profile->wave : 1;
    // The counter is shifted by one before the lookup: a value of 0 asks for bonus 1, a value of 2
    // for bonus 3.
    const BigNumber bonus = GameData::GetBonusGold(RewardAdsManager::Instance().m_IgnoreRewardTime + 1, wave);
    if (PopupBonus* popup = PopupOf<PopupBonus>(UIID::POPUP_BONUS)) {
        popup->Setup(bonus);
        Show(popup, false);
    }
}

// ---- refreshes ----

void PanelIngame::UpdateSpawnGunCost() {
    if (m_TextSpawnCost) m_TextSpawnCost->SetText(NextPackageCost().ToString3());
}

void PanelIngame::UpdateSpawnKinds() {
    const PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    const std::vector<GunData>& owned = profile->gData;
    // The loop runs over the pictures, not the guns. With five pictures and three guns owned, 0 to
    // 2 are drawn and 3 and 4 hidden; guns beyond the last picture are not shown.
    for (std::size_t i = 0; i < m_ImageSpawnKinds.size(); ++i) {
        Image* image = m_ImageSpawnKinds[i].Get();
        if (image == nullptr) continue;
        const bool shown = i < owned.size();
        if (shown) image->SetSprite(ScreenSprites::UIGun(owned[i].id, owned[i].rank));
        // This runs every frame, so the active flag is touched only when it really changes.
        if (image->gameObject().IsActiveSelf() != shown) image->gameObject().SetActive(shown);
    }
}

void PanelIngame::UpdateFightBossState() {
    const PlayerProfile* profile = Profile();
    // Without a profile the button is hidden.
    SetActive(m_ButtonFightBoss, profile != nullptr && profile->IsStuckBoss());
}

void PanelIngame::UpdateBottomBar() {
    const PlayerProfile* profile = Profile();
    const int w = profile != nullptr ? profile->wave : 1;
    // The buy area opens with the second level, as the merge tutorial opens it.
    if (w >= kBuyAreaAtStartWave) ShowPanelBuyAndRecycle(true);
    // Waves 3 and 4 show the bottom bar without the mode buttons; from 5 on both are up, and below
    // 3 neither is.
    if (w < kModeButtonsWave) {
        ShowModeButtons(false);
        ShowBottomBar(w >= kBottomBarWave);
    } else {
        ShowModeButtons(true);
        ShowBottomBar(true);
    }
}

void PanelIngame::UpdateWave() {
    const PlayerProfile* profile = Profile();
    if (profile == nullptr || m_UILevels.empty()) return;
    const int w = profile->wave;
    SetActive(m_UILevels[0], w != 1);
    // The strip starts one wave back, so its second entry is the current wave. At wave 7 the
    // entries read 6, 7, 8 and so on; at wave 1 they start from 0, and that first entry is the one
    // hidden above.
    const int base = w == 1 ? 0 : w - 1;
    for (int i = 0; i < static_cast<int>(m_UILevels.size()); ++i) {
        if (UILevel* level = m_UILevels[static_cast<std::size_t>(i)].Get()) {
            level->Setup(base + i, true);
        }
    }
    // Placed after the loop so that the mark is set last, whatever Setup does to it.
    if (m_UICurrentLevel) m_UICurrentLevel->SetCurrentLevel(true);
}

void PanelIngame::UpdateAutoTapingState() {
    const PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    // One flag drives both widgets: while auto-tap runs, its button is disabled and the remaining
    // time shows; when it ends, the next frame reverses both.
    const bool running = profile->IsInAutoTapTime();
    if (m_ButtonAutoTap) m_ButtonAutoTap->SetInteractable(!running);
    SetActive(m_TextAutoTappingRemainingTime, running);
    if (running && m_TextAutoTappingRemainingTime) m_TextAutoTappingRemainingTime->SetText(profile->GetAutoTapRemainTime());
}

void PanelIngame::LoadOfflineIncome() {
    PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    const BigNumber income = profile->GetOfflineIncome();
    // Without the popup the gold is paid at once rather than lost.
    if (profile->IsGoodToShowPopupIncome() && OpenPopup("POPUP_OFFLINE_INCOME", true, income)) return;
    // Reached when the profile wants no popup and also when the popup could not be opened. If it
    // did open, it received the amount with the request and nothing is paid here, which keeps the
    // income from being credited twice.
    profile->ApplyOfflineGold(income);
}

void PanelIngame::ShowBonusRewardPanel(bool isShow) {
    if (!m_RewardBonus) return;
    // Both triggers are cleared first so that only the wanted one is pending. OnFrame calls this
    // about once a second, and an older trigger not yet used could otherwise play the opposite
    // move.
    m_RewardBonus->ResetTrigger("Appear");
    m_RewardBonus->ResetTrigger("Disappear");
    m_RewardBonus->SetTrigger(isShow ? "Appear" : "Disappear");
}

void PanelIngame::SetBarTriggers(const char* trigger) {
    if (m_UIBottomBarAnimator) m_UIBottomBarAnimator->SetTrigger(trigger);
    if (m_UILeftBarAnimator) m_UILeftBarAnimator->SetTrigger(trigger);
}

// This and HideUIBar move the bars and raise the event but leave m_UIState alone. A caller that
// wants to change the mode goes through OnChangeUIState.
void PanelIngame::ShowUIBar() {
    SetBarTriggers("Show");
    EventManager::TriggerEvent(GameEvent::kDeactiveFightMode);
}

void PanelIngame::HideUIBar() {
    SetBarTriggers("Hide");
    EventManager::TriggerEvent(GameEvent::kActiveFightMode);
}

void PanelIngame::OnFrame() {
    m_BonusCheckTime -= FrameClock::Instance().DeltaTime();
    if (m_BonusCheckTime < 0.0f) {
        // The timer restarts at the full period and drops the overshoot: with 0.01 s left and a
        // 0.03 s frame it reaches -0.02 and goes back to 1.0. Checks are therefore slightly more
        // than a second apart.
        m_BonusCheckTime = kBonusCheckPeriod;
        ShowBonusRewardPanel(RewardAdsManager::Instance().IsGoodToShowReward());
        // The double-gold panel is polled on this timer, so it can lag the start or end of the
        // boost by about a second.
        if (const PlayerProfile* profile = Profile()) SetActive(m_PanelDoubleGold, profile->IsInX2GoldEarnTime());
    }
    UpdateSpawnKinds();
    UpdateWave();
    UpdateAutoTapingState();
}

// The strings are the names templates use, so changing one breaks the layouts that refer to it,
// even if the C++ member keeps its name. m_UIState, m_BonusCheckTime and m_ButtonStatePopup are
// left out, which keeps running state out of the templates' reach.
void PanelIngame::Describe(ComponentTypeBuilder<PanelIngame>& type) {
    type.Inherit<UICanvas>().Field("m_GoldPos", &PanelIngame::m_GoldPos)
        .Field("m_GemPos", &PanelIngame::m_GemPos)
        .Field("m_PanelEditor", &PanelIngame::m_PanelEditor)
        .Field("m_PanelBottom", &PanelIngame::m_PanelBottom)
        .Field("m_PanelBuyAndRecycle", &PanelIngame::m_PanelBuyAndRecycle)
        .Field("m_PanelLockFire", &PanelIngame::m_PanelLockFire)
        .Field("m_PanelDoubleGold", &PanelIngame::m_PanelDoubleGold)
        .Field("m_PanelHideBottonBar", &PanelIngame::m_PanelHideBottonBar)
        .Field("m_RewardBonus", &PanelIngame::m_RewardBonus)
        .Field("m_UIBottomBarAnimator", &PanelIngame::m_UIBottomBarAnimator)
        .Field("m_UILeftBarAnimator", &PanelIngame::m_UILeftBarAnimator)
        .Field("m_ButtonBuyMore", &PanelIngame::m_ButtonBuyMore)
        .Field("m_ButtonFightBoss", &PanelIngame::m_ButtonFightBoss)
        .Field("m_ButtonGunCard", &PanelIngame::m_ButtonGunCard)
        .Field("m_ButtonX2Gold", &PanelIngame::m_ButtonX2Gold)
        .Field("m_ButtonX2GunSpeed", &PanelIngame::m_ButtonX2GunSpeed)
        .Field("m_ButtonBox", &PanelIngame::m_ButtonBox)
        .Field("m_ButtonUIChangeState", &PanelIngame::m_ButtonUIChangeState)
        .Field("m_ButtonAutoTap", &PanelIngame::m_ButtonAutoTap)
        .Field("m_ImageChangeUIState", &PanelIngame::m_ImageChangeUIState)
        .Field("m_ImageButtons", &PanelIngame::m_ImageButtons)
        .Field("m_ImageSpawnKinds", &PanelIngame::m_ImageSpawnKinds)
        .Field("m_TextSpawnCost", &PanelIngame::m_TextSpawnCost)
        .Field("m_ImageStartWaveEnemy", &PanelIngame::m_ImageStartWaveEnemy)
        .Field("m_ImageBossWarningEnemy", &PanelIngame::m_ImageBossWarningEnemy)
        .Field("m_TextStartWave", &PanelIngame::m_TextStartWave)
        .Field("m_TextBossWarning", &PanelIngame::m_TextBossWarning)
        .Field("m_TextAutoTappingRemainingTime", &PanelIngame::m_TextAutoTappingRemainingTime)
        .Field("m_Recycle", &PanelIngame::m_Recycle)
        .Field("m_RewardEffect", &PanelIngame::m_RewardEffect)
        .Field("m_RewardPiece", &PanelIngame::m_RewardPiece)
        .Field("m_UILevels", &PanelIngame::m_UILevels)
        .Field("m_UICurrentLevel", &PanelIngame::m_UICurrentLevel)
        .Field("m_UIStateSprites", &PanelIngame::m_UIStateSprites)
        .Method("OnChangeUIState", &PanelIngame::OnChangeUIState)
        .Method("OnShowBonusGoldPopup", &PanelIngame::OnShowBonusGoldPopup)
        .Method("OnSpawnNewGunPackage", &PanelIngame::OnSpawnNewGunPackage)
        .Method("OnOpenX2GoldEarn", &PanelIngame::OnOpenX2GoldEarn)
        .Method("OnOpenX2GunSpeed", &PanelIngame::OnOpenX2GunSpeed);
}

}  // namespace korvanta
