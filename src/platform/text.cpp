/*
 * Draws a block of text into its element's rectangle, line by line from the top. Each line is
 * rendered by the device at its final pixel size, and the resulting image is placed as a quad.
 * Layout runs in the element's local units, where y grows upwards, while image sizes are in
 * pixels, so one scale factor converts between the two.
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace korvanta {

namespace {

// The views point into text, which must outlive them. A break at the end still opens a line: "a\n"
// gives "a" and "", and empty text gives one empty line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

void Text::DrawGraphic(const UIDrawContext& context) {
    const Color color = DrawColor(context.opacity);
    if (m_Text.empty() || color.a <= 0.0f) return;
    const Transform& t = transform();
    const Rect r = rectTransform().LocalRect();
    // Pixels per canvas unit at this element, so glyphs are drawn at their true size.
    const Vec2 origin = context.camera.WorldToScreen(t.TransformPoint({0.0f, 0.0f}));
    const Vec2 unitX = context.camera.WorldToScreen(t.TransformPoint({1.0f, 0.0f})) - origin;
    const float ppu = unitX.Length();
    if (ppu <= 1e-4f) return;
    // With m_FontSize 40 and ppu 0.5 this asks for 20 pixels, and an outline width of 3 rounds
    // from 1.5 to 2. An outline that is on keeps at least 1 pixel.
    const int pixelSize = static_cast<int>(std::lround(m_FontSize * ppu));
    const int outline = m_Outline ? std::max(1, static_cast<int>(std::lround(m_OutlineWidth * ppu))) : 0;
    if (pixelSize < 2) return;
    RenderDevice& device = context.painter.Device();
    const float degrees = t.Rotation();
    const std::vector<std::string_view> lines = Lines(m_Text);
    // Measured once on a sample, so empty lines take the same height as the others.
    const float lineHeight = device.RenderText("Ag", pixelSize, m_Bold, 0).size.y / ppu;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on the order of the enumerators, three to a row: MIDDLE_RIGHT is 5, so column 2 and
    // row 1.
    const int column = static_cast<int>(m_Alignment) % 3;
    const int row = static_cast<int>(m_Alignment) / 3;
    // For a rectangle from y 0 to 100 and three lines of height 20, the first top is 100, 80 or
    // 60.
    float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + blockHeight * 0.5f : r.YMin() + blockHeight;
    for (std::string_view line : lines) {
        const TextImage glyphs = device.RenderText(line, pixelSize, m_Bold, 0);
        const float width = glyphs.size.x / ppu;
        const float left = column == 0 ? r.XMin() : column == 1 ? r.Center().x - width * 0.5f : r.XMax() - width;
        const Vec2 center = context.camera.WorldToScreen(t.TransformPoint({left + width * 0.5f, top - lineHeight * 0.5f}));
        if (outline > 0) {
            // Drawn before the glyphs, so they cover its middle. Both images share one center and
            // width comes from the plain one, so an outline does not shift the line.
            const TextImage fat = device.RenderText(line, pixelSize, m_Bold, outline);
            Color oc = m_OutlineColor;
            oc.a *= color.a;
            context.painter.DrawQuad(fat.texture, Painter::Place(center, fat.size, degrees, {0.5f, 0.5f}, oc));
        }
        if (glyphs.texture != 0) {
            context.painter.DrawQuad(glyphs.texture, Painter::Place(center, glyphs.size, degrees, {0.5f, 0.5f}, color));
        }
        top -= lineHeight;
    }
}

void Text::Describe(ComponentTypeBuilder<Text>& type) {
    type.Inherit<Graphic>()
        .Field("m_Text", &Text::m_Text)
        .Field("m_FontSize", &Text::m_FontSize)
        .Field("m_Bold", &Text::m_Bold)
        .Enum("m_Alignment", &Text::m_Alignment,
              {{"UPPER_LEFT", Alignment::UPPER_LEFT},       {"UPPER_CENTER", Alignment::UPPER_CENTER},
               {"UPPER_RIGHT", Alignment::UPPER_RIGHT},     {"MIDDLE_LEFT", Alignment::MIDDLE_LEFT},
               {"MIDDLE_CENTER", Alignment::MIDDLE_CENTER}, {"MIDDLE_RIGHT", Alignment::MIDDLE_RIGHT},
               {"LOWER_LEFT", Alignment::LOWER_LEFT},       {"LOWER_CENTER", Alignment::LOWER_CENTER},
               {"LOWER_RIGHT", Alignment::LOWER_RIGHT}})
        .Field("m_Outline", &Text::m_Outline)
        .Field("m_OutlineColor", &Text::m_OutlineColor)
        .Field("m_OutlineWidth", &Text::m_OutlineWidth);
}

}  // namespace korvanta
