/*
 * Answers containment, overlap and ray questions for circles and rotated boxes. The public methods
 * choose a helper by kind, and most box work first moves into the box's own frame, where the box
 * is centred on the origin and aligned with the axes. The factories make the radius and half sizes
 * non-negative and the axes unit length, and the helpers depend on that.
 */
#include "platform/shape_2d.h"

#include <algorithm>
#include <cmath>

namespace korvanta {

namespace {

// The box's half extent along a world axis.
float ProjectedRadius(const Shape2D& box, Vec2 axis) {
    // Each side adds the length of its shadow on the axis, whichever way it points. Half size (2,
    // 1) turned by 45 degrees gives about 1.41 + 0.71 = 2.12 along world x.
    return std::abs(box.halfSize.x * Vec2::Dot(box.axisX, axis)) + std::abs(box.halfSize.y * Vec2::Dot(box.axisY, axis));
}

// The dot products are coordinates only because the box axes are perpendicular and of unit length.
Vec2 ToBoxSpace(const Shape2D& box, Vec2 world) {
    const Vec2 d = world - box.center;
    return {Vec2::Dot(d, box.axisX), Vec2::Dot(d, box.axisY)};
}

bool CircleOverlapsBox(const Shape2D& circle, const Shape2D& box) {
    const Vec2 local = ToBoxSpace(box, circle.center);
    // The point of the box closest to the circle's centre. A centre inside the box is its own
    // nearest point, so the distance is 0 and the shapes overlap.
    const Vec2 nearest{std::clamp(local.x, -box.halfSize.x, box.halfSize.x),
                       std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
    return (local - nearest).SqrLength() <= circle.radius * circle.radius;
}

// Separating axis test: two rectangles are apart exactly when their shadows are apart on one of
// their four side directions.
bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    const Vec2 between = b.center - a.center;
    for (const Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::abs(Vec2::Dot(between, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    }
    return true;
}

// Solves t*t + 2*b*t + mm = 0 for the nearer root, which needs a unit direction. Radius 1 at the
// origin and a ray from (-3, 0) along (1, 0) give mm = 8, b = -3, disc = 1 and t = 2, so it enters
// at (-1, 0).
std::optional<RayEntry> RaycastCircle(const Shape2D& c, Vec2 origin, Vec2 direction, float maxDistance) {
    const Vec2 m = origin - c.center;
    const float rr = c.radius * c.radius;
    const float mm = Vec2::Dot(m, m) - rr;
    if (mm <= 0.0f) return RayEntry{0.0f, origin, -direction};
    const float b = Vec2::Dot(m, direction);
    // The origin is outside here, so a ray pointing away from the centre cannot hit.
    if (b > 0.0f) return std::nullopt;
    const float disc = b * b - mm;
    if (disc < 0.0f) return std::nullopt;
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    const Vec2 point = origin + direction * t;
    return RayEntry{t, point, (point - c.center).Normalized()};
}

// Clips the ray against the two pairs of parallel sides in box space; what remains between tEnter
// and tExit lies inside both. Half size (1, 1) at the origin and a ray from (-3, 0) along (1, 0)
// give 2 to 4 on x, so it enters at distance 2 with normal (-1, 0).
std::optional<RayEntry> RaycastBox(const Shape2D& box, Vec2 origin, Vec2 direction, float maxDistance) {
    const Vec2 o = ToBoxSpace(box, origin);
    const Vec2 d{Vec2::Dot(direction, box.axisX), Vec2::Dot(direction, box.axisY)};
    const float origins[2] = {o.x, o.y};
    const float dirs[2] = {d.x, d.y};
    const float half[2] = {box.halfSize.x, box.halfSize.y};
    float tEnter = 0.0f;
    float tExit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to these sides never crosses them: it misses when it starts outside them
        // and is otherwise left to the other axis. This also avoids dividing by almost zero.
        if (std::abs(dirs[i]) < 1e-9f) {
            if (origins[i] < -half[i] || origins[i] > half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - origins[i]) / dirs[i];
        float t2 = (half[i] - origins[i]) / dirs[i];
        float sign = -1.0f;  // entering through the low side faces the negative axis
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // Strictly greater, so a ray starting inside leaves enterAxis at -1, which selects the
        // result for an inside start below.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    const Vec2 point = origin + direction * tEnter;
    if (enterAxis < 0) return RayEntry{0.0f, origin, -direction};  // starts inside
    const Vec2 normal = (enterAxis == 0 ? box.axisX : box.axisY) * enterSign;
    return RayEntry{tEnter, point, normal};
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 halfSize, float rotationDegrees) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfSize = {std::abs(halfSize.x), std::abs(halfSize.y)};
    // Without rotation the axes keep their exact default values, free of rounding.
    if (rotationDegrees != 0.0f) {
        s.axisX = Vec2::Right().Rotated(rotationDegrees);
        s.axisY = Vec2::Up().Rotated(rotationDegrees);
    }
    return s;
}

Rect Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2.0f * radius, 2.0f * radius};
    const float ex = ProjectedRadius(*this, Vec2::Right());
    const float ey = ProjectedRadius(*this, Vec2::Up());
    return {center.x - ex, center.y - ey, 2.0f * ex, 2.0f * ey};
}

bool Shape2D::ContainsPoint(Vec2 point) const {
    if (kind == Kind::Circle) return (point - center).SqrLength() <= radius * radius;
    const Vec2 local = ToBoxSpace(*this, point);
    return std::abs(local.x) <= halfSize.x && std::abs(local.y) <= halfSize.y;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() <= r * r;
    }
    if (a.kind == Kind::Circle) return CircleOverlapsBox(a, b);
    if (b.kind == Kind::Circle) return CircleOverlapsBox(b, a);
    return BoxesOverlap(a, b);
}

std::optional<RayEntry> Shape2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    return kind == Kind::Circle ? RaycastCircle(*this, origin, direction, maxDistance)
                                : RaycastBox(*this, origin, direction, maxDistance);
}

}  // namespace korvanta
