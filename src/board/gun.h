#pragma once

#include <string>

#include "board/base_gun.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class SpriteRenderer;

// A gun on a gun point: it fires at enemies in range and turns its head toward its target.
// Put on a waiting slot it turns back into a package.
class Gun : public BaseGun {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Gun>& type);
    Ref<GameObject> m_DoubleSpeedFx;

    // The maker id of the double-speed buff, so a second one replaces the first.
    static constexpr int kDoubleSpeedMaker = -2;

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdateImage() override;
    std::string GetGunSprite() const override;
    // Starts firing; double speed while that boost runs.
    void Battlecry() override;
    // The effect and a lasting buff of +100 % attack speed.
    void DoubleSpeed();
    bool HandleMessage(const Telegram& msg) override;
    // The head points along direction.
    void SetFacingTo(Vec2 direction);
    // On a waiting slot: a package of the same kind and level takes the slot and this gun
    // leaves the board. Elsewhere it stays a gun.
    void Nail(Cell* cell, bool isClearPrevious) override;

    // "UpdateX2Speed": the effect follows the boost.
    void OnUpdateX2Speed();

protected:
    void LeaveManagerList() override;

private:
    Ref<SpriteRenderer> m_GunHead;
    Ref<SpriteRenderer> m_GunBase;
    Ref<GameObject> m_FarestPoint;

    static bool IsInX2AttackSpeed();
};

}  // namespace korvanta
