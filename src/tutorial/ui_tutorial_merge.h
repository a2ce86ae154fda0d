#pragma once

#include <string>

#include "platform/ref.h"
#include "tutorial/ui_tutorial.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Text;
class BaseGun;
class UIHandController;

// Buy, merge and place: four purchases with the hand on the buy button, a merge with the
// hand on the waiting slots, the merge popup, then a package dragged onto a gun point; the
// wave of the level starts once, at the end. A step the player can no longer do (no gold
// for the next package, nothing left to merge, no package left to place) moves on, so the
// tutorial always ends and never leaves the game paused.
class UITutorialMerge : public UITutorial {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITutorialMerge>& type);
    static constexpr int kPurchases = 4;  // the buying step ends with this many purchases
    static constexpr float kHandWait = 1.0f;

    Ref<GameObject> m_Hand;
    int m_TotalBoughtPackage = 0;
    // The hint band; it and the hand step aside while the merge popup is up.
    Ref<GameObject> m_Hint;
    // The band's text: the purchases counted while buying, then what the next step asks.
    Ref<Text> m_HintLabel;

    void StartTutorial() override;
    void OnBehavior() override;
    Button* PointedButton() const override;
    // A merge while the buying waits for room or the merging step runs; then the package
    // the hand moves onto the first gun point.
    bool NextMove(Vec2& from, Vec2& to) const override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<Animator> m_HandAnimator;
    Ref<UIHandController> m_UIHandController;
    std::string m_MergeHint;
    std::string m_PlaceHint;
    // Where on the buy button the hand points, as shares of its width and height: beside
    // the price, which the hand must leave in sight.
    Vec2 m_BuyButtonPoint{0.5f, 0.5f};

    void OnBuyGunPackage();
    void OnMergeDone();
    void OnBuildGun();
    void StopListening();
    void SetHandTrigger(const char* trigger) const;
    void ShowPointers(bool shown) const;
    void UpdateHint() const;
    static bool CanBuy();
    static bool HasPairToMerge();
    // The first two equal pieces of the board, the one in the first waiting slot first.
    static bool FindPairToMerge(BaseGun*& first, BaseGun*& second);
    static BaseGun* FirstPackage();
    bool m_PopupShown = false;
};

}  // namespace korvanta
