/*
 * Checks the plain geometry of circles and boxes without any scene: a table of overlaps, then rays
 * with their entry distance, point and normal. Boxes are given by centre, half extents and an
 * angle in degrees.
 */
#include <gtest/gtest.h>

#include "platform/shape_2d.h"

namespace korvanta {
namespace {

struct OverlapCase {
    const char* what;
    Shape2D a;
    Shape2D b;
    bool overlap;
};

TEST(PhysicsShapeTest, OverlapOfCirclesAndBoxes) {
    // Touching counts as overlap. The corner case has the circle's centre 0.8 away from (1, 1) on
    // both axes, so 1.13 in all and out of reach, though the bounding squares overlap. For the
    // turned boxes, 2.3 - 1.414 = 0.886 lies inside the first box's edge at 1, while 2.5 - 1.414 =
    // 1.086 does not.
    const OverlapCase cases[] = {
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.5f, 0}, 1), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circle near a box corner", Shape2D::Circle({1.8f, 1.8f}, 1), Shape2D::Box({0, 0}, {1, 1}, 0), false},
        {"circle on a box edge", Shape2D::Circle({1.9f, 0}, 1), Shape2D::Box({0, 0}, {1, 1}, 0), true},
        {"box and circle swapped", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Circle({1.9f, 0}, 1), true},
        {"boxes apart", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.1f, 0}, {1, 1}, 0), false},
        // Turned by 45 degrees the second box reaches 1.414 from its centre.
        {"turned box reaches", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.3f, 0}, {1, 1}, 45), true},
        {"turned box falls short", Shape2D::Box({0, 0}, {1, 1}, 0), Shape2D::Box({2.5f, 0}, {1, 1}, 45), false},
    };
    for (const OverlapCase& c : cases) EXPECT_EQ(Shape2D::Overlap(c.a, c.b), c.overlap) << c.what;
}

TEST(PhysicsShapeTest, RayEntersWhereItMeetsTheShape) {
    const auto hit = Shape2D::Circle({5, 0}, 1).Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_FLOAT_EQ(hit->distance, 4);
    EXPECT_FLOAT_EQ(hit->point.x, 4);
    EXPECT_FLOAT_EQ(hit->normal.x, -1);

    // The second number is half the height, so the lower side is at 5 - 1 = 4 and its normal
    // points back down at the ray.
    const auto box = Shape2D::Box({0, 5}, {2, 1}, 0).Raycast({0, 0}, {0, 1}, 10);
    ASSERT_TRUE(box.has_value());
    EXPECT_FLOAT_EQ(box->point.y, 4);
    EXPECT_FLOAT_EQ(box->normal.y, -1);

    EXPECT_FALSE(Shape2D::Circle({5, 0}, 1).Raycast({0, 0}, {1, 0}, 3.9f).has_value()) << "too short";
    EXPECT_FALSE(Shape2D::Circle({5, 0}, 1).Raycast({0, 0}, {-1, 0}, 10).has_value()) << "behind";

    // A ray that starts inside a shape hits at once, at its own origin with distance 0.
    const auto inside = Shape2D::Box({0, 0}, {1, 1}, 30).Raycast({0.2f, 0.1f}, {1, 0}, 10);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(inside->point, (Vec2{0.2f, 0.1f}));
}

}  // namespace
}  // namespace korvanta
