/*
 * Converts points between world, screen and viewport, with screen pixels as the step between the
 * other two.
 */
#include "platform/camera_view.h"

namespace korvanta {

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    // At 540 by 960 and size 5 a unit is 96 pixels, so a point one unit right of the centre lands
    // at (366, 480).
    return (world - center) * PixelsPerUnit() + screenSize * 0.5f;
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    return (screen - screenSize * 0.5f) / PixelsPerUnit() + center;
}

Vec2 CameraView::ScreenToViewport(Vec2 screen) const { return {screen.x / screenSize.x, screen.y / screenSize.y}; }

Vec2 CameraView::WorldToViewport(Vec2 world) const { return ScreenToViewport(WorldToScreen(world)); }

Vec2 CameraView::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld({viewport.x * screenSize.x, viewport.y * screenSize.y});
}

bool CameraView::IsInsideViewport(Vec2 world) const {
    const Vec2 v = WorldToViewport(world);
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

}  // namespace korvanta
