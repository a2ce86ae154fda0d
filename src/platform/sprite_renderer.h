#pragma once

#include <string>
#include <string_view>

#include "platform/math_types.h"
#include "platform/renderer.h"
#include "platform/tintable.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Draws one picture of the catalogue at its object, turned and scaled with it. The picture's
// own size is PictureCatalog::kPixelsPerUnit pixels a world unit, unless m_Size is given.
class SpriteRenderer : public Renderer, public Tintable {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<SpriteRenderer>& type);

    std::string m_Sprite;       // catalogue name ("guns/gun_1_1"); empty draws nothing
    Color m_Color = Color::White();
    Vec2 m_Size{};              // world units; zero: the picture's own size

    // Assigned into the kept text, so a pooled object given its picture again allocates nothing.
    void SetSprite(std::string_view name) { m_Sprite.assign(name); }
    const std::string& Sprite() const { return m_Sprite; }
    // The drawn size in world units before the object's scale.
    Vec2 Size() const;

    Color GetTint() const override { return m_Color; }
    void SetTint(Color color) override { m_Color = color; }

    void Draw(const DrawContext& context) override;

private:
    Vec2 m_Pivot{0.5f, 0.5f};
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace korvanta
