#pragma once

#include "platform/collider_2d.h"

namespace korvanta {

class ComponentRegistry;

// A circle collider. Its world radius is radius times the larger of the object's absolute
// world scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    Shape2D WorldShape() const override;

private:
    friend void RegisterMotionComponents(ComponentRegistry& registry);
    float m_Radius = 0.5f;
};

}  // namespace korvanta
