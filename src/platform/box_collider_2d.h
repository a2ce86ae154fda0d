#pragma once

#include "platform/collider_2d.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A box collider: size in the object's local units, turned with the object.
class BoxCollider2D : public Collider2D {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<BoxCollider2D>& type);

    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

    Shape2D WorldShape() const override;

private:
    Vec2 m_Size{1.0f, 1.0f};
};

}  // namespace korvanta
