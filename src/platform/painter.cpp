/*
 * Turns quads, partial fills and lines into textured rectangles or triangles and hands them to
 * m_Device. DrawLine builds its quad with Place and, like a complete fill, goes through DrawQuad;
 * partial fills make their own triangles with VertexAt. All of it relies on the corner order
 * lower-left, lower-right, upper-right, upper-left.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

namespace {

// Texture coordinates of the corners, in Quad order.
constexpr std::array<Vec2, 4> kCornerUv{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

// A point of the quad at fractions (u along the bottom edge, v up the left edge).
Vec2 PointAt(const Quad& q, float u, float v) {
    const Vec2 bottom = Vec2::Lerp(q.corners[0], q.corners[1], u);
    const Vec2 top = Vec2::Lerp(q.corners[3], q.corners[2], u);
    return Vec2::Lerp(bottom, top, v);
}

// Texture v runs downwards while the quad's v runs up, hence 1 - v; corner 0 gets (0, 1), as in
// kCornerUv.
Vertex VertexAt(const Quad& q, float u, float v) { return {PointAt(q, u, v), q.color, {u, 1.0f - v}}; }

Vec2 Turn(Vec2 p, float cosA, float sinA) { return {p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA}; }

}  // namespace

// The pivot is a fraction of the size and lands on center; the quad turns counter-clockwise around
// it. Size (4, 2), pivot (0, 0), center (10, 10) and 90 degrees put corner 1 at (10, 14).
Quad Painter::Place(Vec2 center, Vec2 size, float degrees, Vec2 pivot, Color color) {
    const Vec2 lowerLeft{-size.x * pivot.x, -size.y * pivot.y};
    const std::array<Vec2, 4> local{lowerLeft, lowerLeft + Vec2{size.x, 0}, lowerLeft + size,
                                    lowerLeft + Vec2{0, size.y}};
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosA = std::cos(radians);
    const float sinA = std::sin(radians);
    Quad q{{}, color};
    for (std::size_t i = 0; i < 4; ++i) q.corners[i] = center + Turn(local[i], cosA, sinA);
    return q;
}

void Painter::DrawQuad(TextureId texture, const Quad& quad) const {
    // A true rectangle (the usual sprite) takes the device's quick path.
    const Vec2 right = quad.corners[1] - quad.corners[0];
    const Vec2 up = quad.corners[3] - quad.corners[0];
    const Vec2 far = quad.corners[2] - quad.corners[1];
    const float width = right.Length();
    const float height = up.Length();
    // The edges must be nearly perpendicular (cosine at most 0.001) and the two sides must match
    // within 0.01 units; a skewed or very thin quad goes on to the triangles.
    if (width > 1e-4f && height > 1e-4f && std::abs(Vec2::Dot(right, up)) <= 1e-3f * width * height &&
        (far - up).SqrLength() <= 1e-4f) {
        // A negative cross product means a mirrored quad, passed on as a negative height. Mirrored
        // left to right, it becomes a half turn plus that flip.
        const float cross = right.x * up.y - right.y * up.x;
        const float degrees = std::atan2(right.y, right.x) * 180.0f / 3.14159265358979f;
        const Vec2 center = (quad.corners[0] + quad.corners[2]) * 0.5f;
        m_Device->DrawRectangle(texture, center, {width, cross < 0.0f ? -height : height}, degrees, quad.color);
        return;
    }
    std::array<Vertex, 6> v{};
    constexpr std::array<int, 6> order{0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto c = static_cast<std::size_t>(order[i]);
        v[i] = {quad.corners[c], quad.color, kCornerUv[c]};
    }
    m_Device->DrawTriangles(texture, v);
}

void Painter::DrawFilled(TextureId texture, const Quad& quad, FillMethod method, float amount) const {
    // NaN becomes 0 and draws nothing. The partial fills below only get amounts strictly between 0
    // and 1.
    amount = Fraction(amount);
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        DrawQuad(texture, quad);
        return;
    }
    if (method == FillMethod::Horizontal) DrawHorizontal(texture, quad, amount);
    else DrawRadial(texture, quad, amount);
}

void Painter::DrawHorizontal(TextureId texture, const Quad& quad, float amount) const {
    // Position and texture are cut at the same fraction, so 0.25 shows the picture's left quarter
    // unsqueezed.
    const std::array<Vertex, 6> v{VertexAt(quad, 0, 0),      VertexAt(quad, amount, 0), VertexAt(quad, amount, 1),
                                  VertexAt(quad, 0, 0),      VertexAt(quad, amount, 1), VertexAt(quad, 0, 1)};
    m_Device->DrawTriangles(texture, v);
}

void Painter::DrawRadial(TextureId texture, const Quad& quad, float amount) const {
    // A fan from the centre, clockwise from twelve o'clock, with points on the square's edge
    // (one every eighth of a turn, plus the end point).
    constexpr float kPi = 3.14159265358979f;
    const auto edgePoint = [](float turn) {
        const float a = turn * 2.0f * kPi;
        const float dx = std::sin(a);
        const float dy = std::cos(a);
        // Dividing by the larger part pushes the circle point out to the square: turn 0 gives
        // (0.5, 1), 0.125 the corner (1, 1).
        const float m = std::max(std::abs(dx), std::abs(dy));
        return Vec2{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
    };
    std::vector<Vec2> rim;
    // Amount 0.3 gives points at 0, 0.125, 0.25 and 0.3, so three triangles. The strict comparison
    // keeps an end point such as 0.25 from being added twice.
    for (int i = 0; i * 0.125f < amount; ++i) rim.push_back(edgePoint(i * 0.125f));
    rim.push_back(edgePoint(amount));
    std::vector<Vertex> v;
    v.reserve(rim.size() * 3);
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        v.push_back(VertexAt(quad, 0.5f, 0.5f));
        v.push_back(VertexAt(quad, rim[i].x, rim[i].y));
        v.push_back(VertexAt(quad, rim[i + 1].x, rim[i + 1].y));
    }
    m_Device->DrawTriangles(texture, v);
}

void Painter::DrawLine(TextureId texture, Vec2 a, Vec2 b, float width, Color color) const {
    const Vec2 along = b - a;
    const float length = along.Length();
    // Points this close together give no usable direction, so nothing is drawn.
    if (length <= 1e-4f) return;
    const float degrees = std::atan2(along.y, along.x) * 180.0f / 3.14159265358979f;
    DrawQuad(texture, Place((a + b) * 0.5f, {length, width}, degrees, {0.5f, 0.5f}, color));
}

}  // namespace korvanta
