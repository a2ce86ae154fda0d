/*
 * Builds the box's world shape from its local size and its object's transform.
 */
#include "platform/box_collider_2d.h"

#include "platform/component_registry.h"
#include "platform/transform.h"

namespace korvanta {

Shape2D BoxCollider2D::WorldShape() const {
    // Shape2D::Box is given half the scaled size, measured from the centre.
    const Vec2 half = Vec2::Scale(m_Size, transform().LossyScale()) * 0.5f;
    return Shape2D::Box(WorldCenter(), half, transform().Rotation());
}

void BoxCollider2D::Describe(ComponentTypeBuilder<BoxCollider2D>& type) {
    type.Inherit<Collider2D>().Field("m_Size", &BoxCollider2D::m_Size);
}

}  // namespace korvanta
