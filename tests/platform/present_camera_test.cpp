/*
 * Checks the camera's arithmetic on a bare view value, with no scene or screen: conversions
 * between world, screen and viewport in both directions, the test for points inside the view, and
 * the effect of a wider screen. Screen and viewport both start at the lower left.
 */
#include <gtest/gtest.h>

#include "platform/camera_view.h"

namespace korvanta {
namespace {

// A 540 x 960 screen showing 10 world units of height around (1, 2): 96 pixels a unit.
CameraView View() { return CameraView{{1.0f, 2.0f}, 5.0f, {540.0f, 960.0f}}; }

TEST(PresentCamera, WorldScreenAndViewportAgree) {
    struct Case {
        Vec2 world;
        Vec2 screen;
        Vec2 viewport;
    };
    // The width shown is 540 / 96 = 5.625 units, so the left edge is at 1 - 2.8125 = -1.8125. The
    // last case lies one unit right of and below the centre: 270 + 96 = 366 and 480 - 96 = 384,
    // which is 0.4 of the height.
    const CameraView view = View();
    for (const Case& c : {Case{{1.0f, 2.0f}, {270.0f, 480.0f}, {0.5f, 0.5f}},
                          Case{{1.0f, 7.0f}, {270.0f, 960.0f}, {0.5f, 1.0f}},
                          Case{{-1.8125f, -3.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                          Case{{2.0f, 1.0f}, {366.0f, 384.0f}, {366.0f / 540.0f, 0.4f}}}) {
        const Vec2 s = view.WorldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        const Vec2 w = view.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        const Vec2 v = view.WorldToViewport(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        const Vec2 back = view.ViewportToWorld(c.viewport);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST(PresentCamera, ViewportEdgesCountAsOutside) {
    const CameraView view = View();
    // The half extents are 2.8125 and 5, both exact as floats, so the edge cases below land on the
    // border itself and not a rounding error beside it.
    const Vec2 half = view.HalfExtents();
    struct Case {
        Vec2 world;
        bool inside;
    };
    for (const Case& c : {Case{{1.0f, 2.0f}, true},
                          Case{{1.0f, 2.0f + half.y}, false},          // top edge
                          Case{{1.0f, 2.0f - half.y}, false},          // bottom edge
                          Case{{1.0f - half.x, 2.0f}, false},          // left edge
                          Case{{1.0f + half.x, 2.0f}, false},          // right edge
                          Case{{1.0f, 2.0f + half.y - 0.01f}, true},   // just inside the top
                          Case{{1.0f + half.x + 0.01f, 2.0f}, false}}) {
        EXPECT_EQ(view.IsInsideViewport(c.world), c.inside) << c.world.x << ", " << c.world.y;
    }
}

TEST(PresentCamera, WiderScreenShowsMoreWidthSameHeight) {
    CameraView view = View();
    view.screenSize = {1080.0f, 960.0f};
    EXPECT_FLOAT_EQ(view.HalfExtents().y, 5.0f);
    // The height stays fixed at 10 units, so the scale remains 960 / 10 = 96 pixels and twice the
    // width shows twice as much: 5.625 to each side.
    EXPECT_FLOAT_EQ(view.HalfExtents().x, 5.0f * 1080.0f / 960.0f);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 96.0f);
}

}  // namespace
}  // namespace korvanta
