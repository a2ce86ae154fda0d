#pragma once

#include <string>

#include "board/base_gun.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class SpriteRenderer;

// A gun in its crate, waiting on a slot: it does not fire. Put on a gun point it turns
// into a gun.
class GunPackage : public BaseGun {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GunPackage>& type);

    void OnCreated() override;

    void UpdateImage() override;
    std::string GetGunSprite() const override;
    // On a gun point: a gun of the same kind and level takes the point and this package
    // leaves the board. Elsewhere it stays a package.
    void Nail(Cell* cell, bool isClearPrevious) override;

protected:
    void LeaveManagerList() override;

private:
    Ref<SpriteRenderer> m_ImageGunPackage;
    Ref<SpriteRenderer> m_ImageGunPackageBorder;
    Ref<SpriteRenderer> m_ImageGunPackageBorder2;
};

}  // namespace korvanta
