/*
 * Draws the band by converting both end points to screen positions and handing them to the
 * painter, and registers the component's fields by name.
 */
#include "platform/line_renderer.h"

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/picture_catalog.h"

namespace korvanta {

void LineRenderer::Draw(const DrawContext& context) {
    // A fully transparent or zero-width band leaves before the catalogue lookup.
    if (m_Color.a <= 0.0f || m_Width <= 0.0f) return;
    // In world space the object's own transform is bypassed, so moving the object does not move
    // the band.
    const Vec2 a = m_UseWorldSpace ? m_Start : transform().TransformPoint(m_Start);
    const Vec2 b = m_UseWorldSpace ? m_End : transform().TransformPoint(m_End);
    // Texture 0 stands for no picture.
    const TextureId texture = m_Texture.empty() ? 0 : PictureCatalog::Instance().Get(m_Texture).texture;
    context.painter.DrawLine(texture, context.camera.WorldToScreen(a), context.camera.WorldToScreen(b),
                             m_Width * context.camera.PixelsPerUnit(), m_Color);
}

void LineRenderer::Describe(ComponentTypeBuilder<LineRenderer>& type) {
    type.Inherit<Renderer>()
        .Field("m_Texture", &LineRenderer::m_Texture)
        .Field("m_Color", &LineRenderer::m_Color)
        .Field("m_Width", &LineRenderer::m_Width)
        .Field("m_UseWorldSpace", &LineRenderer::m_UseWorldSpace)
        .Field("m_Start", &LineRenderer::m_Start)
        .Field("m_End", &LineRenderer::m_End);
}

}  // namespace korvanta
