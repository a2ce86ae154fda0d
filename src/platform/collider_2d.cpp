/*
 * Ties a collider to the physics world: it joins when enabled, leaves when disabled or destroyed,
 * and takes its tag and layer from its object.
 */
#include "platform/collider_2d.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics_2d.h"

namespace korvanta {

// Also runs for a collider that was never enabled or has already left, so Leave must accept both.
// The derived shape is gone by now, so WorldShape must not be called from there.
Collider2D::~Collider2D() { Physics2D::Instance().Leave(*this); }

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::OnEnabled() { Physics2D::Instance().Join(*this); }
void Collider2D::OnDisabled() { Physics2D::Instance().Leave(*this); }

LayerMask Collider2D::CallbackLayers() const {
    // Worked out once and kept, so names changed after the first call have no effect.
    if (!m_CallbackMask) {
        // An empty list means every layer, but a list holding only unknown names ends up as no
        // layer.
        LayerMask mask = m_CallbackLayers.empty() ? LayerMask::Everything() : LayerMask::Nothing();
        for (const std::string& name : m_CallbackLayers) {
            if (const std::optional<int> layer = LayerMask::NameToLayer(name)) {
                mask = mask | LayerMask::OfLayer(*layer);
            } else {
                Log::Warn("Unknown physics layer \"" + name + "\" in the callback layers of " + gameObject().name());
            }
        }
        m_CallbackMask = mask;
    }
    return *m_CallbackMask;
}

// An offset of zero (most colliders) needs neither the scale nor the turn of the transform.
Vec2 Collider2D::WorldCenter() const {
    return m_Offset == Vec2::Zero() ? transform().Position() : transform().TransformPoint(m_Offset);
}

void Collider2D::Describe(ComponentTypeBuilder<Collider2D>& type) {
    type.Field("m_IsTrigger", &Collider2D::m_IsTrigger)
        .Field("m_Offset", &Collider2D::m_Offset)
        .Field("m_CallbackLayers", &Collider2D::m_CallbackLayers);
}

}  // namespace korvanta
