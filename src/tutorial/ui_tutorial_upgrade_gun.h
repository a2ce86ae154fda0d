#pragma once

#include "platform/ref.h"
#include "tutorial/ui_tutorial.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class PopupGunCard;

// Upgrade a gun kind: the hand on the HUD's gun-card button until the cards open, then on
// the level-up button of the open card until a level-up; the wave of the level starts
// once, at the end. Cards closed before the level-up send the hand back to their button;
// a button that cannot be pressed (no cards, nothing to level up) ends the tutorial.
class UITutorialUpgradeGun : public UITutorial {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITutorialUpgradeGun>& type);
    // How long a button may stay out of reach (a popup still sliding in) before the end.
    static constexpr float kUnpressableGrace = 1.0f;

    Ref<GameObject> m_Hand;
    // The hint band, and where it stands while the gun cards are open: clear of the card's
    // stars and bars, between the level-up button and the gun tiles.
    Ref<GameObject> m_Hint;
    Vec2 m_HintInCards{0.0f, 0.0f};
    // Where on the level-up button the hand points, as shares of its width and height:
    // beside the price, which the hand must leave in sight.
    Vec2 m_LevelUpButtonPoint{0.5f, 0.5f};

    void OnBehavior() override;
    Button* PointedButton() const override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnOpenPopupGunCard();
    void OnUpgradeLevel();
    void StopListening();
    static PopupGunCard* OpenCards();
    static bool IsPressable(const Button* button);
    void PlaceHint();
    // The point of the pointed button the hand goes to.
    Vec2 HandTarget(const Button* button) const;
    float m_UnpressableTime = 0.0f;
    Vec2 m_HintOnBoard{0.0f, 0.0f};
    bool m_HintOnBoardKnown = false;
};

}  // namespace korvanta
