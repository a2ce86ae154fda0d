#include "platform/image.h"

#include <algorithm>

#include "platform/picture_catalog.h"

namespace korvanta {

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::DrawGraphic(const UIDrawContext& context) {
    Color color = DrawColor(context.opacity);
    if (color.a <= 0.0f) return;
    TextureId texture = 0;
    if (!m_Sprite.empty()) {
        const Picture& picture = PictureCatalog::Instance().Get(m_Sprite);
        texture = picture.texture;
        if (texture == 0 && picture.missing) color = {1.0f, 0.0f, 1.0f, color.a};
    }
    const Quad quad = ScreenQuad(context.camera, color);
    switch (m_FillMethod) {
        case Fill::NONE: context.painter.DrawQuad(texture, quad); break;
        case Fill::HORIZONTAL: context.painter.DrawFilled(texture, quad, FillMethod::Horizontal, m_FillAmount); break;
        case Fill::RADIAL_360: context.painter.DrawFilled(texture, quad, FillMethod::Radial360, m_FillAmount); break;
    }
}

}  // namespace korvanta
