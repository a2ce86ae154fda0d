#pragma once

#include "platform/math_types.h"

namespace korvanta {

// The arithmetic of an orthographic 2D camera: which part of the world it shows on a
// screen of a given size. Screen points are pixels from the lower-left corner of the output
// (y up); viewport points are fractions 0..1 of the output, also from the lower-left.
struct CameraView {
    Vec2 center;               // world point at the middle of the screen
    float orthographicSize = 5.0f;  // half the visible height, world units
    Vec2 screenSize{540.0f, 960.0f};

    float PixelsPerUnit() const { return screenSize.y / (2.0f * orthographicSize); }
    // Half the visible width and height in world units.
    Vec2 HalfExtents() const { return {orthographicSize * screenSize.x / screenSize.y, orthographicSize}; }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    // Strictly inside the visible area: a point on an edge counts as outside.
    bool IsInsideViewport(Vec2 world) const;
};

}  // namespace korvanta
