#pragma once

#include <array>
#include <vector>

#include "platform/math_types.h"
#include "platform/render_device.h"

namespace korvanta {

// How much of a picture is shown, for bars and radial timers.
enum class FillMethod { Horizontal, Radial360 };

// A picture placed on the screen: its four corners in screen pixels (lower-left,
// lower-right, upper-right, upper-left) and its colour.
struct Quad {
    std::array<Vec2, 4> corners;
    Color color;
};

// Turns quads, fills and lines into triangles on a RenderDevice. Holds no state between
// calls except the device.
class Painter {
public:
    explicit Painter(RenderDevice& device) : m_Device(&device) {}

    RenderDevice& Device() const { return *m_Device; }

    // The corners of a rectangle of this size centred on center and rotated by degrees
    // (counter-clockwise), pivot given as a fraction of the size from the lower-left corner.
    static Quad Place(Vec2 center, Vec2 size, float degrees, Vec2 pivot, Color color);

    void DrawQuad(TextureId texture, const Quad& quad) const;
    // Shows the fraction amount (0..1) of the picture: from the left edge for Horizontal,
    // clockwise from the top for Radial360.
    void DrawFilled(TextureId texture, const Quad& quad, FillMethod method, float amount) const;
    // A band of this width from a to b, the texture stretched along it.
    void DrawLine(TextureId texture, Vec2 a, Vec2 b, float width, Color color) const;

private:
    void DrawHorizontal(TextureId texture, const Quad& quad, float amount) const;
    void DrawRadial(TextureId texture, const Quad& quad, float amount) const;

    RenderDevice* m_Device;
};

}  // namespace korvanta
