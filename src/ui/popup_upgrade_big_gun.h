#pragma once

#include <string>
#include <vector>

#include "platform/ref.h"
#include "ui/mini_pool.h"
#include "ui/tap_guard.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"
#include "ui/ui_statistic.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class GameObject;
class Image;
class ObjectTemplate;
class Text;
class UIProgressBar;

// The big gun's card: level-up with gold, rank-up with cards, and the way to the skills.
// Every button checks its condition again when it acts, and acts once per tap.
class PopupUpgradeBigGun : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupUpgradeBigGun>& type);
    // Ranks above this show the number instead of the star row.
    static constexpr int kStarRowLength = 5;

    Ref<Image> m_ImageBigGun;
    Ref<Button> m_ButtonUpgrade;
    Ref<Button> m_ButtonUpgradeRank;
    Ref<Text> m_TextUpgradeCost;
    Ref<Text> m_TextHighRank;
    Ref<GameObject> m_PanelHighRank;
    MiniPool<UIStatistic> m_UIStatisticPool;
    int m_BigGunRank = 1;
    int m_BigGunLevel = 1;

    // Asked for by tapping the big gun: the same as Setup.
    void OnScreenRequest(const ScreenRequest& request) override;
    void Setup();
    void UpdateStatistic();
    void UpdateUpgradeCost();
    void UpdateCard();
    void UpdateBigGunRank();
    // The big-gun picture of a rank; past the last one, the last one.
    std::string BigGunSprite(int rank) const;

    void OnUpgradeLevel();
    void OnUpgradeRank();
    void OnOpenSkill();

    void OnCreated() override;

private:
    // Set by the template only.
    std::vector<Ref<GameObject>> m_ImageStars;
    std::vector<std::string> m_BigGunSprites;  // index rank - 1
    Ref<Button> m_ButtonSkill;
    Ref<Text> m_TextLevel;
    Ref<GameObject> m_PanelLowRank;
    Ref<GameObject> m_ParentStatistic;
    const ObjectTemplate* m_UIStatisticTemplate = nullptr;
    Ref<UIProgressBar> m_UIProgressRank;

    TapGuard m_TapGuard;
};

}  // namespace korvanta
