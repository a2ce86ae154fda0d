#pragma once

#include <string>
#include <vector>

#include "platform/ref.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class GameObject;
class Image;
class Text;
class UIRankupGunAnim;

// The celebration of a rank-up (the old picture turning into the new one) or of a prestige
// (its stars lighting up one by one).
class PopupUpGun : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupUpGun>& type);
    static constexpr float kFirstStarDelay = 1.0f;
    static constexpr float kStarInterval = 0.5f;
    // From this many stars the number replaces the star row.
    static constexpr int kHighStars = 6;

    Ref<UIRankupGunAnim> m_UIRankUpGunAnim;
    Ref<Text> m_TextGunRank;
    Ref<Text> m_TextHighStars;
    Ref<Image> m_ImageGunRank;
    Ref<GameObject> m_PanelHighStars;
    std::vector<Ref<GameObject>> m_StarGlows;
    std::vector<Ref<GameObject>> m_LowStars;
    int m_GunID = 0;
    int m_GunRank = 1;
    int m_GunStar = 0;
    bool IsStarUp = false;

    // A gun's rank-up: from the picture of the rank below to the one of its rank now.
    void Setup(int gunID);
    void SetupBigGun(const std::string& previousSprite, const std::string& nextSprite);
    void SetupUpgradePrestige(const std::string& sprite, int stars);

    void OnEnabled() override;

private:
    void SetupRankUp(int rank, const std::string& previousSprite, const std::string& nextSprite);
    Routine LightStars();

    // Set by the template only.
    Ref<Animator> m_AnimatorGun;
    Ref<GameObject> m_PanelLowStars;
    Ref<GameObject> m_PanelRankTitle;
    Ref<GameObject> m_PanelStarTitle;
};

}  // namespace korvanta
