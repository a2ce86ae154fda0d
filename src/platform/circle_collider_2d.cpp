/*
 * Builds the circle's world shape from its radius and its object's scale.
 */
#include "platform/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/component_registry.h"
#include "platform/transform.h"

namespace korvanta {

Shape2D CircleCollider2D::WorldShape() const {
    const Vec2 scale = transform().LossyScale();
    // A circle cannot stretch, so the larger absolute scale wins: radius 0.5 at scale (-3, 2)
    // gives 1.5.
    return Shape2D::Circle(WorldCenter(), m_Radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CircleCollider2D::Describe(ComponentTypeBuilder<CircleCollider2D>& type) {
    type.Inherit<Collider2D>().Field("m_Radius", &CircleCollider2D::m_Radius);
}

}  // namespace korvanta
