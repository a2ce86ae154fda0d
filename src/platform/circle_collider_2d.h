#pragma once

#include "platform/collider_2d.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A circle collider. Its world radius is radius times the larger of the object's absolute
// world scales.
class CircleCollider2D : public Collider2D {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<CircleCollider2D>& type);

    float radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    Shape2D WorldShape() const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace korvanta
