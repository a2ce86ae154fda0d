#pragma once

#include <cmath>

namespace korvanta {

// A share of something drawn or shown (a bar's fill, a loading bar): 0..1, and 0 for a value
// that is no number at all.
inline float Fraction(float share) { return std::isnan(share) ? 0.0f : std::fmin(std::fmax(share, 0.0f), 1.0f); }

// A point or direction in the 2D world (world units) or on the screen (pixels).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, without a tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; to test against a distance, compare with its square, such as 25 for
    // a distance of 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    // The unit vector in the same direction; the zero vector stays zero.
    Vec2 Normalized() const {
        const float len = Length();
        // Lengths up to 0.000001 count as zero, which avoids dividing by zero or by a value too
        // small to give a reliable direction.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not limited to 0..1: from (0, 0) to (10, 0), 0.5 gives x = 5 and 1.5 gives x = 15, past
    // b.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Rotates counter-clockwise by the given angle in degrees.
    Vec2 Rotated(float degrees) const;

    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }
    static constexpr Vec2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 Right() { return {1.0f, 0.0f}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// A colour with channels in 0..1.
struct Color {
    // The order r, g, b, a matters, since colours are built from brace lists by position.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // Alpha is blended like the other channels, and a t outside 0..1 can push channels out of
    // their range.
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    // Width and height are meant to be zero or more; with a negative one, Contains finds no point.
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Touching edges count as overlap: spans 0..2 and 2..4 meet at 2 and pass the test for that
    // axis. Both axes must pass.
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
};

}  // namespace korvanta
