/*
 * Rotates a vector with sine and cosine; (1, 0) turned by 90 degrees gives roughly (0, 1).
 */
#include "platform/math_types.h"

#include <numbers>

namespace korvanta {

Vec2 Vec2::Rotated(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
}

}  // namespace korvanta
