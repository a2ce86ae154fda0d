/*
 * Draws a catalogue picture as one quad at its object. Draw looks up the picture, multiplies the
 * world size from Size by the object's lossy scale and the flip signs, then by the camera's pixels
 * per unit, and hands placement and colour to the painter.
 */
#include "platform/sprite_renderer.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/picture_catalog.h"

namespace korvanta {

namespace {

constexpr Color kMissingColor{1.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

Vec2 SpriteRenderer::Size() const {
    // Both sides must be positive for m_Size to count, so {2, 0} falls back to the picture's
    // pixels divided by kPixelsPerUnit.
    if (m_Size.x > 0.0f && m_Size.y > 0.0f) return m_Size;
    if (m_Sprite.empty()) return {};
    return PictureCatalog::Instance().Get(m_Sprite).pixelSize / PictureCatalog::kPixelsPerUnit;
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (m_Sprite.empty() || m_Color.a <= 0.0f) return;
    const Picture& picture = PictureCatalog::Instance().Get(m_Sprite);
    const Vec2 scale = transform().LossyScale();
    // A negative size mirrors the picture about its pivot.
    const Vec2 size = Vec2::Scale(Size(), {m_FlipX ? -scale.x : scale.x, m_FlipY ? -scale.y : scale.y});
    const float ppu = context.camera.PixelsPerUnit();
    // The tint gives way only when there is no texture and the catalogue marks the picture
    // missing.
    const Color color = picture.texture == 0 && picture.missing ? kMissingColor : m_Color;
    context.painter.DrawQuad(picture.texture,
                             Painter::Place(context.camera.WorldToScreen(transform().Position()), size * ppu,
                                            transform().Rotation(), m_Pivot, color));
}

void SpriteRenderer::Describe(ComponentTypeBuilder<SpriteRenderer>& type) {
    type.Inherit<Renderer>()
        .Field("m_Sprite", &SpriteRenderer::m_Sprite)
        .Field("m_Color", &SpriteRenderer::m_Color)
        .Field("m_Size", &SpriteRenderer::m_Size)
        .Field("m_Pivot", &SpriteRenderer::m_Pivot)
        .Field("m_FlipX", &SpriteRenderer::m_FlipX)
        .Field("m_FlipY", &SpriteRenderer::m_FlipY);
}

}  // namespace korvanta
