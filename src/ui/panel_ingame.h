#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/player_hud.h"
#include "foundation/big_number.h"
#include "platform/ref.h"
#include "ui/ui_canvas.h"
#include "ui/ui_state.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Button;
class GameObject;
class Image;
class ObjectTemplate;
class Text;
class UILevel;
struct ScreenRequest;

// The in-game HUD, the one panel: gold and gems, the wave strip, the price and level of the
// next gun package, the boost timers, the "Level " banner at each wave start, the buttons
// that buy packages and open the popups, the normal and fight modes, the bonus-reward
// button, and the blocker the tutorial puts over the bottom bar.
class PanelIngame : public UICanvas, public PlayerHud {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PanelIngame>& type);
    static constexpr float kBonusCheckPeriod = 1.0f;
    static constexpr float kSelectedButtonY = -35.0f;
    static constexpr float kButtonY = -70.0f;
    static constexpr int kRewardPieces = 20;

    // ---- template data the rest of the game reaches ----
    Ref<GameObject> m_GoldPos;
    Ref<GameObject> m_GemPos;
    Ref<GameObject> m_PanelBuyAndRecycle;
    Ref<Button> m_ButtonBuyMore;
    Ref<Button> m_ButtonFightBoss;
    Ref<Button> m_ButtonGunCard;
    Ref<Button> m_ButtonX2Gold;
    Ref<Button> m_ButtonX2GunSpeed;
    Ref<Button> m_ButtonBox;
    Ref<Button> m_ButtonAutoTap;
    Ref<Image> m_ImageChangeUIState;
    std::vector<Ref<Image>> m_ImageButtons;  // 0 gun cards, 1 double gold, 2 double gun speed, 3 boxes
    Ref<GameObject> m_Recycle;
    std::vector<Ref<UILevel>> m_UILevels;

    UIState m_UIState = UIState::NORMAL;
    float m_BonusCheckTime = kBonusCheckPeriod;
    UIID m_ButtonStatePopup = UIID::PANEL_INGAME;  // whose button the bar shows selected

    // Replaces the game controller's SpawnGunPackageToWaitingBoard as what drops a bought
    // package onto a free waiting slot (true when one was placed): for tests and tools that
    // run the HUD without a board. Cleared with the process state.
    static void SetPackageSpawner(std::function<bool()> spawner);
    // The price of the next gun package: below 1000 it is a whole number.
    static BigNumber NextPackageCost();

    // ---- called by the rest of the game ----
    void ActiveStartWave(int wave, bool isBoss);
    void ActiveRecycle(bool isActive) override;
    bool IsFightView() const override { return m_UIState == UIState::FIGHT; }
    void ShowPanelBuyAndRecycle(bool isShow);
    void ShowBottomBar(bool isShow);
    void LockBottonButtons(bool isLock);
    // The mode icon and the fight overlay.
    void UpdateButtonState();
    // Raises the bottom-bar button of that popup and disables it; any other id frees them all.
    void UpdateButtonState(UIID currentPopup);
    // A popup of the bottom bar (or the reduce-boss offer) that comes up selects its button on
    // the HUD; one that goes frees the bar only while it still holds it, so a popup hidden
    // under the next one does not lower the next one's button. Nothing without a HUD.
    static void FollowPopup(UIID popup);
    static void ReleasePopup(UIID popup);
    void OnOpenX2GoldEarn();
    void OnOpenX2GunSpeed();
    // Takes the requests of the game flow meant for the panel ("ActiveStartWave", …); false
    // for one it does not know.
    bool HandleRequest(const ScreenRequest& request);

    // ---- buttons ----
    void OnSpawnNewGunPackage();
    void OnOpenBox();
    void OnOpenGunCard();
    void OnOpenAutoTap();
    void OnFightBoss();
    void OnChangeUIState();
    void OnShowBonusGoldPopup();

    // ---- refreshes ----
    void UpdateSpawnGunCost();
    // The kinds a package can hold (every gun kind owned), one picture each on the buy button.
    void UpdateSpawnKinds();
    void UpdateFightBossState();
    void UpdateBottomBar();
    void UpdateWave();
    void UpdateAutoTapingState();
    void LoadOfflineIncome();
    void ShowBonusRewardPanel(bool isShow);
    void ShowUIBar();
    void HideUIBar();
    void CheckBonus() {}

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void WireButtons();
    void ListenEvents();
    void ApplyStartWaveLimits();
    void SetBarTriggers(const char* trigger);
    void ShowModeButtons(bool isShow);
    static bool PlacePackage();
    // Sets up and shows a popup through the screen manager; false when it is not there.
    static bool OpenPopup(const std::string& name, bool closePrevious, const BigNumber& amount = {});

    // ---- template data, set by the template only ----
    Ref<GameObject> m_PanelEditor;
    Ref<GameObject> m_PanelBottom;
    Ref<GameObject> m_PanelLockFire;
    Ref<GameObject> m_PanelDoubleGold;
    Ref<GameObject> m_PanelHideBottonBar;
    Ref<Animator> m_RewardBonus;
    Ref<Animator> m_UIBottomBarAnimator;
    Ref<Animator> m_UILeftBarAnimator;
    Ref<Button> m_ButtonUIChangeState;
    Ref<Text> m_TextSpawnCost;
    std::vector<Ref<Image>> m_ImageSpawnKinds;
    Ref<Text> m_TextStartWave;
    Ref<Text> m_TextBossWarning;  // the red banner that comes instead before a boss
    Ref<Image> m_ImageStartWaveEnemy;  // the enemy on each banner
    Ref<Image> m_ImageBossWarningEnemy;
    Ref<Text> m_TextAutoTappingRemainingTime;
    const ObjectTemplate* m_RewardEffect = nullptr;
    const ObjectTemplate* m_RewardPiece = nullptr;
    Ref<UILevel> m_UICurrentLevel;
    std::vector<std::string> m_UIStateSprites;  // [0] normal, [1] fight
};

}  // namespace korvanta
