#pragma once

#include <optional>

#include "platform/math_types.h"

namespace korvanta {

// Where a ray enters a shape: the distance along the ray, the point and the surface normal
// there. A ray that starts inside enters at distance 0, at its origin, against its direction.
struct RayEntry {
    float distance = 0.0f;
    Vec2 point;
    Vec2 normal;
};

// A collider's shape in world space: a circle, or a box with its own (rotated) axes.
// Touching edges count as overlapping and as containing.
struct Shape2D {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0.0f;       // circle
    Vec2 halfSize;             // box, along axisX and axisY
    Vec2 axisX{1.0f, 0.0f};    // box axes, unit length
    Vec2 axisY{0.0f, 1.0f};

    static Shape2D Circle(Vec2 center, float radius);
    static Shape2D Box(Vec2 center, Vec2 halfSize, float rotationDegrees);

    // The axis-aligned rectangle around the shape.
    Rect Bounds() const;
    bool ContainsPoint(Vec2 point) const;
    static bool Overlap(const Shape2D& a, const Shape2D& b);
    // direction must be of unit length.
    std::optional<RayEntry> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;
};

}  // namespace korvanta
