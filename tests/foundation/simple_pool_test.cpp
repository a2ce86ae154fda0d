/*
 * Exercises the pool of game objects, which is looked up by name, and the cache of shared waits.
 * The pool tests preload instances from one small template, then spawn, despawn and release them
 * through static calls, so the pool named "Bullet" is the state that carries from one call to the
 * next. Destroying an object takes effect when a frame runs, which is why several tests call
 * RunFrame between a destroy or release and the check that follows it.
 */
#include "foundation/simple_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/pool.h"
#include "foundation/yielders.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

class SimplePoolTest : public ::testing::Test {
protected:
    // The template is parsed from inline JSON. Its resolver refuses every reference to another
    // template, so a template that needed one would fail the assertion with that message instead
    // of leaving bullet null.
    void SetUp() override {
        ObjectTemplate::ReadResult read = ObjectTemplate::Read(
            R"({"name": "Bullet", "tag": "Bullet"})", "Bullet.json", ComponentRegistry::Instance(),
            [](std::string_view, std::string& error) -> const ObjectTemplate* {
                error = "no other templates";
                return nullptr;
            });
        ASSERT_TRUE(read.value) << read.error;
        bullet = std::move(read.value);
        Log::SetQuiet(true);
    }
    static void RunFrame() { Engine::Instance().RunFrame(1.0f / 60.0f); }

    // The fixture owns the template and hands out only a raw pointer, so it has to stay here for
    // as long as a test spawns from the pool.
    std::unique_ptr<ObjectTemplate> bullet;
};

TEST_F(SimplePoolTest, PreloadLeavesFreeInstancesAndSpawnReusesThem) {
    SimplePool::Preload(bullet.get(), 3, "Bullet");
    ASSERT_NE(SimplePool::Find("Bullet"), nullptr);
    EXPECT_EQ(SimplePool::Find("Bullet")->FreeCount(), 3u);
    std::set<std::string> names;
    std::set<GameObject*> spawned;
    for (int i = 0; i < 3; ++i) {
        GameObject* obj = SimplePool::Spawn("Bullet", {1.5f, 2}, 30);
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(obj->IsActiveSelf());
        EXPECT_EQ(obj->transform().Position(), (Vec2{1.5f, 2}));
        EXPECT_FLOAT_EQ(obj->transform().Rotation(), 30);
        EXPECT_EQ(obj->tag(), "Bullet");
        spawned.insert(obj);
        names.insert(obj->name());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Bullet (1)", "Bullet (2)", "Bullet (3)"}));
    // With all three preloaded instances out, the pool makes a new one on demand, and its number
    // carries on from the preloaded ones.
    EXPECT_EQ(SimplePool::Spawn("Bullet", {}, 0)->name(), "Bullet (4)");

    SimplePool::Preload(nullptr, 1, "Bullet");  // the existing pool stays
    EXPECT_EQ(SimplePool::Find("Bullet")->FreeCount(), 1u);
    // Three preloaded, one made on demand and one added by the second Preload use up numbers 1 to
    // 5, so the next is 6.
    EXPECT_EQ(SimplePool::Find("Bullet")->nextId, 6);
}

TEST_F(SimplePoolTest, AnInstanceIsNeverHandedOutTwice) {
    SimplePool::Preload(bullet.get(), 1, "Bullet");
    GameObject* obj = SimplePool::Spawn("Bullet", {}, 0);
    SimplePool::Despawn(obj);
    // The second call must not put obj on the free list again. If it did, the two spawns below
    // would both return obj and two users would share one object.
    SimplePool::Despawn(obj);
    EXPECT_FALSE(obj->IsActiveSelf());
    EXPECT_EQ(SimplePool::Find("Bullet")->FreeCount(), 1u);
    GameObject* first = SimplePool::Spawn("Bullet", {}, 0);
    GameObject* second = SimplePool::Spawn("Bullet", {}, 0);
    EXPECT_EQ(first, obj);
    EXPECT_NE(second, first);
}

TEST_F(SimplePoolTest, DestroyedFreeInstancesAreSkipped) {
    SimplePool::Preload(bullet.get(), 2, "Bullet");
    // The pool is not told that its free instances die here. Spawn has to notice the two dead
    // entries and pass over them, so it makes number 3.
    for (GameObject* root : AllRootObjects()) GameObject::Destroy(root);
    RunFrame();
    GameObject* fresh = SimplePool::Spawn("Bullet", {}, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Bullet (3)");
    EXPECT_FALSE(fresh->IsDestroying());
}

TEST_F(SimplePoolTest, ReleaseDestroysTheFreeInstancesAndLaterDespawnsDestroyTheRest) {
    SimplePool::Preload(bullet.get(), 2, "Bullet");
    // Refs are used because these objects die during the test: IsAlive can still be asked
    // afterwards, when a raw pointer would dangle.
    const Ref<GameObject> flying = SimplePool::Spawn("Bullet", {}, 0);
    const Ref<GameObject> waiting = SimplePool::Spawn("Bullet", {}, 0);
    SimplePool::Despawn(waiting.Get());
    SimplePool::Release("Bullet");
    EXPECT_EQ(SimplePool::Find("Bullet"), nullptr);
    RunFrame();
    EXPECT_FALSE(waiting.IsAlive());
    ASSERT_TRUE(flying.IsAlive());
    // The pool is gone by now, so there is no free list to return to and the despawn destroys the
    // object instead.
    SimplePool::Despawn(flying.Get());
    RunFrame();
    EXPECT_FALSE(flying.IsAlive());
    // Releasing a name that has no pool must do nothing.
    SimplePool::Release("Bullet");
}

TEST_F(SimplePoolTest, ObjectsNoPoolMadeAreDestroyedAndUnknownPoolsGiveNothing) {
    const Ref<GameObject> stray = GameObject::Create("stray");
    SimplePool::Despawn(stray.Get());
    SimplePool::Despawn(nullptr);
    RunFrame();
    EXPECT_FALSE(stray.IsAlive());
    EXPECT_EQ(SimplePool::Spawn("Nothing", {}, 0), nullptr);
}

TEST(Yielders, OneSharedWaitPerDuration) {
    const WaitSeconds& oneAndHalf = Yielders::Get(1.5f);
    EXPECT_EQ(&Yielders::Get(1.5f), &oneAndHalf);
    EXPECT_FLOAT_EQ(oneAndHalf.seconds, 1.5f);
    EXPECT_NE(&Yielders::Get(3.0f), &oneAndHalf);
    // Three lookups have been made so far, but 1.5 was asked for twice, so two entries are cached.
    EXPECT_EQ(Yielders::CachedCount(), 2u);
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
}

}  // namespace
}  // namespace korvanta
