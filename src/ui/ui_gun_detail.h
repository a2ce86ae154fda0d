#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "profile/gun_data.h"
#include "ui/mini_pool.h"
#include "ui/tap_guard.h"
#include "ui/ui_statistic.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class CharacterInfo;
class GameObject;
class Image;
class ObjectTemplate;
class ParticleEmitter;
class Text;
class UIProgressBar;

// The selected gun of the gun-card popup: picture, name, level, card progress, statistics,
// and the buttons that level it up with gold, rank it up with cards, or prestige it after a
// video. Every button checks its condition again when it acts, and acts once per tap.
class UIGunDetail : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIGunDetail>& type);
    static constexpr float kPriceRefreshSeconds = 1.0f;
    // Prestige of more than this many stars shows the number instead of the star row.
    static constexpr int kStarRowLength = 5;
    // Gun 1 levels up for nothing below this level while it has no prestige.
    static constexpr int kFreeLevelsOfFirstGun = 2;
    // The prestige button takes no tap this long after it comes up where the level-up button
    // stood, so the tap after the last level-up does not prestige the gun.
    static constexpr double kPrestigeTapDelay = 0.5;

    Ref<Button> m_ButtonLevelUp;
    Ref<Button> m_ButtonUpgradeRank;
    Ref<Button> m_ButtonPrestige;
    Ref<Image> m_ImageGun;
    Ref<Text> m_TextLevel;
    Ref<Text> m_TextLevelUpPrice;
    Ref<Text> m_TextBonusPrestigeDamage;
    Ref<Text> m_TextPrestige;
    Ref<Text> m_TextRequireBowLevel;
    Ref<Text> m_TextRequiredUnlockLevel;
    Ref<UIProgressBar> m_UICardProgress;
    std::optional<GunData> m_GunData;
    const CharacterInfo* m_GunInfo = nullptr;
    Ref<GameObject> m_PanelUnlockCondition;
    Ref<GameObject> m_PanelLowerStars;
    Ref<GameObject> m_PanelHighStars;
    Ref<GameObject> m_PanelRequireBowLevel;
    Ref<GameObject> m_PanelUpgradeButton;
    MiniPool<UIStatistic> m_UIStatisticPool;
    int m_GunID = 0;
    int m_GunRank = 1;
    int m_GunPrestige = 0;
    int m_GunLevel = 1;
    int m_GunUnlockLevel = 0;
    BigNumber m_LevelUpPrice;
    float m_TimeUpdatePrice = kPriceRefreshSeconds;
    // Called after a level-up, rank-up or prestige changed the player's gun (the list redraws its tiles).
    std::function<void()> m_OnGunChanged;

    // The level a gun can reach with the big gun at bigGunLevel: the next multiple of 5
    // above it, and never below 10.
    static int GetLevelCap(int bigGunLevel);
    // What the next level of a gun at that level and prestige costs (0 while it is free).
    static BigNumber LevelUpPrice(int gunID, int level, int prestige);

    void Setup(std::optional<GunData> gunData, const CharacterInfo* gunInfo);
    void SetupUnlock();
    void SetupUpgrade();
    void SetupStatistic();
    void UpdatePrestige();
    void UpdateGunPrice();
    // What the next level costs now (0 while it is free).
    BigNumber CurrentLevelUpPrice() const;

    void OnUpgradeLevel();
    void OnUpgradeRank();
    void OnWatchToPrestige();
    // The video's reward.
    void OnPrestige();

    void OnFrame() override;

private:
    // The owned gun's live record, nullptr when not owned.
    static GunData* LiveGun(int id);
    bool CanLevelUp() const;
    // Prestige of that gun, when it is due; the celebration follows.
    void PrestigeGun(int id);
    void Refresh();
    void AfterChange();
    static void SetShown(const Ref<GameObject>& object, bool shown);
    void SetButtonShown(const Ref<Button>& button, bool shown) const;
    bool IsFree() const;

    // Set by the template only.
    Ref<Text> m_TextName;
    Ref<Text> m_TextBonusPrestigeLevel;
    Ref<UIProgressBar> m_UILevelProgress;
    Ref<GameObject> m_PanelLock;
    Ref<GameObject> m_PanelUnlocked;
    Ref<ParticleEmitter> m_UpgradeEffect;
    Ref<GameObject> m_ParentStatistic;
    const ObjectTemplate* m_UIStatisticTemplate = nullptr;
    std::vector<Ref<GameObject>> m_ImageStars;

    TapGuard m_TapGuard;
    // Unscaled time from which the prestige button takes taps.
    double m_PrestigeTapsFrom = 0.0;
};

}  // namespace korvanta
