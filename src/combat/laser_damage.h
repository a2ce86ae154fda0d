#pragma once

#include <string>
#include <vector>

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class GameObject;
class LineRenderer;

// The laser's ray, drawn as a two-point line from StartPoint. While damage is on it casts a
// ray to EndPoint each frame and burns the first enemy on it (no damage while the game is
// paused); its drawn end stops at that enemy.
class LaserDamage : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<LaserDamage>& type);
    static constexpr float kTextureDelay = 0.1f;
    static constexpr float kTexturePeriod = 0.04f;

    Ref<LineRenderer> line;
    Ref<GameObject> StartPoint;
    Ref<GameObject> EndPoint;
    Ref<GameObject> EndPointTmp;
    std::vector<std::string> images;
    bool IsChangeTex = true;
    bool IsRaycast = false;
    bool IsUpdatePointByPlayer = true;
    Ref<Animator> animator;
    // Physics layer bits the ray tests (all by default).
    int TargetLayer = -1;
    BigNumber damage;
    int index = 0;

    // Damage per frame of contact: a fifth of the given damage.
    void SetDamage(const BigNumber& value);
    // Charging: no damage, the end marker shown.
    void PreFire();
    // Damage on.
    void Fire();
    // Damage off, the drawn end back at EndPoint.
    void StopFire();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Trigger(const char* name) const;
    void NextTexture();
    RoutineHandle m_TextureRoutine;
};

}  // namespace korvanta
