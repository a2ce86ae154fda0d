#pragma once

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Enemy;
class GameObject;
class Image;
class Text;

// The boss's hit points at the top of the screen while it walks the road: its name, a bar
// that empties as it is shot and the share of hit points left. Hidden whenever no boss is on
// the road.
class UIBossHealth : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIBossHealth>& type);
    // Seconds between looks for a boss while none is known.
    static constexpr float kLookPeriod = 0.25f;

    void OnEnabled() override;
    void OnFrame() override;

    // The live boss on the road, or nullptr.
    static Enemy* FindBoss();

private:
    void Show(const Enemy& boss);
    void Hide();

    // Set by the template only.
    Ref<GameObject> m_Bar;
    Ref<Image> m_ImageFill;
    Ref<Text> m_TextName;
    Ref<Text> m_TextHp;

    Ref<Enemy> m_Boss;
    float m_LookTime = 0.0f;
    BigNumber m_ShownHp{-1.0};
};

}  // namespace korvanta
