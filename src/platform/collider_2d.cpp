/*
 * Keeps a collider in the 2D physics world while it is live: OnEnabled joins, OnDisabled leaves,
 * and tag and layer are read from the object each time.
 */
#include "platform/collider_2d.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/physics_2d.h"

namespace korvanta {

// The derived shape is already gone here, so Leave must not reach WorldShape() from this call.
Collider2D::~Collider2D() { Physics2D::Instance().Leave(*this); }

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::OnEnabled() { Physics2D::Instance().Join(*this); }
void Collider2D::OnDisabled() { Physics2D::Instance().Leave(*this); }

Vec2 Collider2D::WorldCenter() const { return transform().TransformPoint(m_Offset); }

void Collider2D::Describe(ComponentTypeBuilder<Collider2D>& type) {
    type.Field("m_IsTrigger", &Collider2D::m_IsTrigger).Field("m_Offset", &Collider2D::m_Offset);
}

}  // namespace korvanta
