#pragma once

#include "platform/collider_2d.h"

namespace korvanta {

class ComponentRegistry;

// A box collider: size in the object's local units, turned with the object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

    Shape2D WorldShape() const override;

private:
    friend void RegisterMotionComponents(ComponentRegistry& registry);
    Vec2 m_Size{1.0f, 1.0f};
};

}  // namespace korvanta
