/*
 * Places colliders in the scene and asks the shared physics instance what a point, a circle or a
 * ray meets. The cases pin down how the layer mask filters results, the order in which hits are
 * listed, and how position, rotation and scale shape a collider. Deactivating an object takes its
 * collider out of later queries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/box_collider_2d.h"
#include "platform/circle_collider_2d.h"
#include "platform/game_object.h"
#include "platform/layer_mask.h"
#include "platform/physics_2d.h"

namespace korvanta {
namespace {

class PhysicsQueryTest : public ::testing::Test {
protected:
    // Colliders become live in the order of these calls, and the expected lists rely on it. Sizes
    // stay at their defaults unless a test sets them.
    template <class C>
    static C* Place(const char* name, Vec2 at, int layer) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        return object->AddComponent<C>();
    }

    Physics2D& physics = Physics2D::Instance();
};

TEST_F(PhysicsQueryTest, PointQueryFindsEveryColliderUnderTheMaskInTheOrderTheyBecameLive) {
    auto* slot = Place<BoxCollider2D>("Slot", {0, 0}, 1);
    auto* gun = Place<CircleCollider2D>("Gun", {0.2f, 0}, 2);
    auto* point = Place<BoxCollider2D>("Point", {0, 0.3f}, 1);
    Place<BoxCollider2D>("Elsewhere", {5, 5}, 1);

    const LayerMask board = LayerMask::OfLayer(1);
    EXPECT_EQ(physics.OverlapPointAll({0.1f, 0.1f}, board), (std::vector<Collider2D*>{slot, point}));
    EXPECT_EQ(physics.OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider2D*>{slot, gun, point}));
    EXPECT_EQ(physics.OverlapPoint({0.1f, 0.1f}, LayerMask::OfLayer(2)), gun);
    EXPECT_EQ(physics.OverlapPoint({3, 3}, board), nullptr);

    // Switching the object off and on makes its collider live anew, so it moves from the front of
    // the list to the back.
    slot->gameObject().SetActive(false);
    slot->gameObject().SetActive(true);
    EXPECT_EQ(physics.OverlapPointAll({0.1f, 0.1f}, board), (std::vector<Collider2D*>{point, slot}));
}

TEST_F(PhysicsQueryTest, PointQueryFollowsTheObjectsTransform) {
    auto* box = Place<BoxCollider2D>("Turned", {0, 0}, 0);
    box->SetSize({4, 1});
    box->SetOffset({1, 0});
    // Unturned, the box spans x from -1 to 3; turned, it spans y from -1 to 3, so 2.9 up is inside
    // and 2.9 right is not.
    box->transform().SetRotation(90);  // the offset now points up, the long side too
    EXPECT_TRUE(box->OverlapPoint({0, 2.9f}));
    EXPECT_FALSE(box->OverlapPoint({2.9f, 0}));
    auto* circle = Place<CircleCollider2D>("Grown", {10, 0}, 0);
    // The radius of 0.5 times 3 gives 1.5, which covers a point 1.4 from the centre.
    circle->transform().SetLocalScale({1, 3});
    EXPECT_TRUE(circle->OverlapPoint({11.4f, 0})) << "the larger scale sets the radius";
}

TEST_F(PhysicsQueryTest, RayCastHitsTriggersUnderTheMaskAndReportsTheFirstPoint) {
    const int enemyLayer = *LayerMask::NameToLayer("Enemy");
    const int wallLayer = *LayerMask::NameToLayer("Wall");
    auto* wall = Place<BoxCollider2D>("Wall", {0, 2}, wallLayer);
    auto* nearEnemy = Place<CircleCollider2D>("Near", {0, 5}, enemyLayer);
    auto* farEnemy = Place<CircleCollider2D>("Far", {0, 8}, enemyLayer);
    nearEnemy->SetIsTrigger(true);
    farEnemy->SetIsTrigger(true);
    const LayerMask enemies = LayerMask::OfLayer(enemyLayer);

    // The direction has length 3, yet distance comes out in world units: the circle at 5 with
    // radius 0.5 is met at 4.5. The mask skips the wall in between.
    const RaycastHit2D hit = physics.Raycast({0, 0}, {0, 3}, 10, enemies);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearEnemy);
    EXPECT_FLOAT_EQ(hit.point.y, 4.5f);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}, 10).collider, wall) << "nearest of every layer";
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, 4.4f, enemies)) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 10, enemies)) << "no direction";

    nearEnemy->gameObject().SetActive(false);
    EXPECT_EQ(physics.Raycast({0, 0}, {0, 1}, 10, enemies).collider, farEnemy);
}

TEST_F(PhysicsQueryTest, CircleQueryFindsWhatTouchesIt) {
    auto* close = Place<CircleCollider2D>("Close", {1, 0}, 0);
    Place<CircleCollider2D>("Away", {3, 0}, 0);
    // The close circle begins 0.5 from the origin, within 0.6; the other begins at 2.5.
    EXPECT_EQ(physics.OverlapCircleAll({0, 0}, 0.6f), std::vector<Collider2D*>{close});
}

}  // namespace
}  // namespace korvanta
