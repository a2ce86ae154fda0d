#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/bullet.h"
#include "flow/flow_fixture.h"
#include "foundation/simple_pool.h"
#include "platform/box_collider_2d.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "config/sprite_manager.h"

namespace korvanta {
namespace {

class PlayAreaWallsTest : public FlowTest {
protected:
    // A bullet of the game's bullet template, fired from the middle of the board along
    // direction, as a weapon fires one that misses.
    static Bullet* Fire(Vec2 direction) {
        if (SimplePool::Find("Bullet") == nullptr) {
            SimplePool::Preload(SpriteManager::Instance()->GetBulletTemplate("Bullet"), 4, "Bullet");
        }
        Bullet* bullet = SimplePool::Spawn("Bullet", {0, 0}, 0)->GetComponent<Bullet>();
        bullet->RegisterInScene();
        bullet->InitBullet(BigNumber(10), 10, 10, 10, 0, 0, IngameType::ENEMY, "bullet_blaster", 0, 1);
        bullet->FireTowardTarget(direction * 100.0f);
        return bullet;
    }
};

// The walls of the main scene stand just outside what the camera shows, on the first board and
// on a reloaded one (the camera then stands a quarter unit further left): nothing of them
// is seen, and a bullet that hits nothing leaves at them, each way it may fly, instead of
// flying on unseen for seconds.
TEST_F(PlayAreaWallsTest, AMissedBulletLeavesAtTheWallsJustOffScreen) {
    StartMainScene(1);
    const GameObject* walls = GameObject::Find("Walls");
    ASSERT_NE(walls, nullptr);
    ASSERT_EQ(walls->transform().ChildCount(), 4);
    for (const float cameraX : {0.125f, -0.125f}) {
        CameraView view = Camera::MainView();
        view.center.x = cameraX;
        const Vec2 half = view.HalfExtents();
        for (int i = 0; i < walls->transform().ChildCount(); ++i) {
            const GameObject& wall = walls->transform().GetChild(i)->gameObject();
            SCOPED_TRACE(wall.name());
            EXPECT_EQ(wall.tag(), "Wall");
            const auto* box = wall.GetComponent<BoxCollider2D>();
            ASSERT_NE(box, nullptr);
            const Vec2 at = wall.transform().Position() + box->offset();
            // How far the wall stands from the seen rectangle along the axis that parts them.
            const float gap = std::max(std::abs(at.x - view.center.x) - box->size().x / 2 - half.x,
                                       std::abs(at.y - view.center.y) - box->size().y / 2 - half.y);
            EXPECT_GE(gap, 0.0f) << "out of sight with the camera at x " << cameraX;
            EXPECT_LT(gap, 1.0f) << "just outside the screen";
        }
    }
    for (const Vec2 direction : {Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}}) {
        SCOPED_TRACE(std::to_string(direction.x) + "," + std::to_string(direction.y));
        Bullet* bullet = Fire(direction);
        const double flown = RunUntil([&] { return !bullet->gameObject().IsActiveSelf(); }, 6.0f);
        EXPECT_FALSE(bullet->gameObject().IsActiveSelf());
        EXPECT_LT(flown, 1.0) << "gone at the wall, not at the end of its life";
    }
}

}  // namespace
}  // namespace korvanta
