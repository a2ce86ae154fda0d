#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/math_types.h"

namespace korvanta {

// A texture the device made; 0 is "no texture" and draws plain colour.
using TextureId = std::uint32_t;

// One corner of a triangle: a point in screen pixels (origin at the lower-left corner of the
// output, y up), its colour (multiplied with the texture) and its texture coordinate (0..1,
// origin at the texture's upper-left corner).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// A rendered line of text: white glyphs on transparent, to be tinted by vertex colours.
struct TextImage {
    TextureId texture = 0;
    Vec2 size;  // pixels
};

// What a frame is drawn on. The SDL backends implement it; everything that draws goes
// through Painter, which turns sprites, lines and fills into triangles.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The size of the output in pixels (follows the window).
    virtual Vec2 OutputSize() const = 0;
    // Reads a PNG or SVG file into a texture; 0 and a one-line error on failure.
    virtual TextureId LoadTexture(const std::string& path, std::string& error) = 0;
    virtual Vec2 TextureSize(TextureId texture) const = 0;
    // A line of text in the game's font at this pixel size, with an outline of
    // outlinePixels (0: none) baked in as a darker copy behind the glyphs when asked.
    // Cached: the same arguments give the same texture while it is in use; textures not
    // drawn for a while are dropped.
    virtual TextImage RenderText(std::string_view text, int pixelSize, bool bold, int outlinePixels) = 0;

    // Starts a frame cleared to this colour.
    virtual void BeginFrame(Color clear) = 0;
    // Draws a list of triangles (three vertices each).
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) = 0;
    // Draws a whole texture as a rectangle of this size (negative: mirrored) centred at
    // center, turned by degrees counter-clockwise, in one colour. The quick path for sprites.
    virtual void DrawRectangle(TextureId texture, Vec2 center, Vec2 size, float degrees, Color color) = 0;
};

}  // namespace korvanta
