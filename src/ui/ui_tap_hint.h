#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class BigGun;
class GameObject;

// The HUD's reminder that the big gun fires only on taps: while its fire is held (a new
// player's first run) and enemies walk, a pulsing tap sign shows at the big gun once the
// player has not tapped for m_QuietSeconds; the next tap hides it.
class UITapHint : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITapHint>& type);
    Ref<GameObject> m_Hint;

    void OnFrame() override;

    bool IsShown() const;

private:
    static BigGun* BoardBigGun();
    static bool EnemiesWalk();

    float m_QuietSeconds = 3.0f;  // set by the template only
    float m_Quiet = 0.0f;
    double m_SeenShot = -1.0;
};

}  // namespace korvanta
