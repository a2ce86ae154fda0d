/*
 * Draws a UI picture, or a plain colour rectangle when no sprite is named, through the draw
 * context's painter. Each draw looks the sprite up by name in the catalogue, takes the rectangle's
 * screen corners, shrinks them to the picture's proportions if asked, and paints the whole quad or
 * the part given by the fill amount.
 */
#include "platform/image.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/picture_catalog.h"

namespace korvanta {

namespace {

// The largest quad of the picture's proportions centred inside the given one.
Quad FitInside(const Quad& quad, Vec2 pictureSize) {
    // Works along the quad's own edges, so a rotated quad keeps its angle. A 200 by 100 quad with
    // a 50 by 50 picture gives scale 2, u 0.5 and v 1: a centred 100 by 100 quad.
    const Vec2 right = quad.corners[1] - quad.corners[0];
    const Vec2 up = quad.corners[3] - quad.corners[0];
    const float width = right.Length();
    const float height = up.Length();
    // u and v divide by these lengths, so a flat quad goes back unchanged.
    if (width <= 0.0f || height <= 0.0f) return quad;
    const float scale = std::min(width / pictureSize.x, height / pictureSize.y);
    const float u = pictureSize.x * scale / width;
    const float v = pictureSize.y * scale / height;
    const Vec2 center = (quad.corners[0] + quad.corners[2]) * 0.5f;
    const Vec2 halfRight = right * (u * 0.5f);
    const Vec2 halfUp = up * (v * 0.5f);
    return Quad{{center - halfRight - halfUp, center + halfRight - halfUp, center + halfRight + halfUp,
                 center - halfRight + halfUp},
                quad.color};
}

}  // namespace

void Image::SetFillAmount(float amount) { m_FillAmount = Fraction(amount); }

void Image::DrawGraphic(const UIDrawContext& context) {
    Color color = DrawColor(context.opacity);
    if (color.a <= 0.0f) return;
    TextureId texture = 0;
    Vec2 pictureSize{1.0f, 1.0f};
    if (!m_Sprite.empty()) {
        const Picture& picture = PictureCatalog::Instance().Get(m_Sprite);
        texture = picture.texture;
        pictureSize = picture.pixelSize;
        // The alpha is kept, so the magenta of a missing picture still follows the element's
        // opacity.
        if (texture == 0 && picture.missing) color = {1.0f, 0.0f, 1.0f, color.a};
    }
    Quad quad = ScreenQuad(context.camera, color);
    // Done before the fill, so the fill amount is measured on the fitted quad, not on the whole
    // rectangle.
    if (m_PreserveAspect && pictureSize.x > 0.0f && pictureSize.y > 0.0f) quad = FitInside(quad, pictureSize);
    switch (m_FillMethod) {
        case Fill::NONE: context.painter.DrawQuad(texture, quad); break;
        case Fill::HORIZONTAL: context.painter.DrawFilled(texture, quad, FillMethod::Horizontal, m_FillAmount); break;
        case Fill::RADIAL_360: context.painter.DrawFilled(texture, quad, FillMethod::Radial360, m_FillAmount); break;
    }
}

void Image::Describe(ComponentTypeBuilder<Image>& type) {
    type.Inherit<Graphic>()
        .Field("m_Sprite", &Image::m_Sprite)
        .Enum("m_FillMethod", &Image::m_FillMethod,
              {{"NONE", Fill::NONE}, {"HORIZONTAL", Fill::HORIZONTAL}, {"RADIAL_360", Fill::RADIAL_360}})
        .Field("m_FillAmount", &Image::m_FillAmount)
        .Field("m_PreserveAspect", &Image::m_PreserveAspect);
}

}  // namespace korvanta
