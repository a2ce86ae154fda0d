#pragma once

#include <string>

#include "platform/math_types.h"
#include "platform/renderer.h"
#include "platform/tintable.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A straight band between two points, its picture stretched along it (the laser beam).
// Points are world positions, or positions relative to the object with m_UseWorldSpace off.
class LineRenderer : public Renderer, public Tintable {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<LineRenderer>& type);

    std::string m_Texture;      // catalogue name; empty: plain colour
    Color m_Color = Color::White();
    float m_Width = 0.1f;       // world units
    Vec2 m_Start{};
    Vec2 m_End{};

    void SetPosition(int index, Vec2 point) { (index == 0 ? m_Start : m_End) = point; }
    Vec2 GetPosition(int index) const { return index == 0 ? m_Start : m_End; }
    void SetTexture(std::string name) { m_Texture = std::move(name); }

    Color GetTint() const override { return m_Color; }
    void SetTint(Color color) override { m_Color = color; }

    void Draw(const DrawContext& context) override;

private:
    bool m_UseWorldSpace = true;
};

}  // namespace korvanta
