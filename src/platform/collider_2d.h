#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math_types.h"
#include "platform/shape_2d.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// The base of the 2D colliders. A collider takes part in physics while it is live (enabled
// and its object active in the hierarchy); tag and layer are its object's.
//
// There are no solid collisions in this engine: every pair of live colliders on different
// objects that starts to overlap reports a trigger-enter to both objects (Physics2D). The
// trigger flag is kept as template data and plays no further part.
class Collider2D : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Collider2D>& type);

    ~Collider2D() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }
    // The shape's centre relative to the object, in its local units.
    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }

    // The layers of the colliders whose touch this collider's object reacts to: the
    // template's m_CallbackLayers, by name (none listed: every layer). Two colliders touch
    // (Physics2D) only when one of them reacts to the other's layer.
    LayerMask CallbackLayers() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    int layer() const;

    // The shape where the object stands now (position, rotation and scale of its transform).
    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().ContainsPoint(worldPoint); }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    Vec2 WorldCenter() const;

    bool m_IsTrigger = false;
    Vec2 m_Offset{};

private:
    friend class Physics2D;
    std::vector<std::string> m_CallbackLayers;  // set by the template only
    // Worked out from the names the first time it is asked for.
    mutable std::optional<LayerMask> m_CallbackMask;
    // The collider's place in the physics world; 0 while it takes no part.
    std::uint32_t m_Serial = 0;
};

}  // namespace korvanta
