#pragma once

#include "tutorial/ui_tutorial.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Fire the big gun: the player's input comes back while the big gun's own fire stays held;
// every tap that fires the big gun lets the wave go on, and the fifth ends the tutorial. The
// hand points at the ground beside the enemy that came near, leaving the enemy in sight.
class UITutorialGunFire : public UITutorial {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITutorialGunFire>& type);
    static constexpr int kFireTimes = 5;
    // How far beside the enemy the hand points, in the overlay's units.
    static constexpr float kBesideEnemy = 170.0f;

    int m_FireTime = 0;
    Ref<GameObject> m_Hand;

    void StartTutorial() override;
    void OnBehavior() override;
    void OnDestroyed() override;

private:
    void OnFire();
    void PointBesideNearestEnemy();
};

}  // namespace korvanta
