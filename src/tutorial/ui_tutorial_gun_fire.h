#pragma once

#include "tutorial/ui_tutorial.h"

namespace korvanta {

// Fire the big gun: the player's input comes back while the big gun's own fire stays held;
// every tap that fires the big gun lets the wave go on, and the fifth ends the tutorial.
class UITutorialGunFire : public UITutorial {
public:
    static constexpr int kFireTimes = 5;

    int m_FireTime = 0;

    void StartTutorial() override;
    void OnBehavior() override;
    void OnDestroyed() override;

private:
    void OnFire();
};

}  // namespace korvanta
