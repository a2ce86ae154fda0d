/*
 * Checks the registry that gives in-game objects their ids and finds them by id, type or range,
 * and then the basics of IngameObject: defaults, hit point ratios, cells and the camera edge.
 * MakeTarget creates and registers each object, so ids follow the order of creation. The tests
 * share the registry singleton and several expect ids from zero, so each has to start with an
 * empty registry.
 */
#include "combat/ingame_entity_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/cell.h"
#include "combat/ingame_object.h"
#include "foundation/telegram.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"

namespace korvanta {
namespace {

// An in-game object that is alive unless told otherwise.
class Target : public IngameObject {
public:
    // Reads a plain flag, so a test can make a target dead without dealing damage or going through
    // any state change.
    bool IsDead() const override { return dead; }
    bool dead = false;
};

// Type and position are set before registration, so the registry never holds a half-prepared
// target. The reference is valid only until the game object is destroyed.
Target& MakeTarget(const std::string& name, IngameType type, Vec2 position = {}) {
    Target* target = GameObject::Create(name)->AddComponent<Target>();
    target->SetIngameType(type);
    target->SetPos(position);
    target->RegisterInScene();
    return *target;
}

TEST(IngameEntityManager, IdsStartAtZeroAndAreReusedOnlyWhenTheLastOneLeft) {
    IngameEntityManager& registry = IngameEntityManager::Instance();
    Target& first = MakeTarget("first", IngameType::ENEMY);
    Target& second = MakeTarget("second", IngameType::ENEMY);
    EXPECT_EQ(first.ID(), 0);
    EXPECT_EQ(second.ID(), 1);
    EXPECT_EQ(registry.GetEntityFromID(1), &second);

    second.UnregisterInScene();
    EXPECT_EQ(second.ID(), -1);
    EXPECT_EQ(registry.GetEntityFromID(1), nullptr);
    // The last id issued is 1 and its holder has left, so 1 is given out again.
    Target& third = MakeTarget("third", IngameType::ENEMY);
    EXPECT_EQ(third.ID(), 1) << "the counter stays on the last id it issued";

    Target& fourth = MakeTarget("fourth", IngameType::ENEMY);
    // Frees id 0 while the counter stands at 2, which fourth still holds. The next object
    // therefore gets 3 and the gap at 0 stays.
    first.UnregisterInScene();
    Target& fifth = MakeTarget("fifth", IngameType::ENEMY);
    EXPECT_EQ(fourth.ID(), 2);
    EXPECT_EQ(fifth.ID(), 3) << "freed ids below the counter are never issued again";

    // RemoveEntity takes the object out of the registry but leaves its own id alone, whereas
    // UnregisterInScene also sets it to -1. A null argument is ignored.
    registry.RemoveEntity(&fifth);
    EXPECT_EQ(fifth.ID(), 3);
    EXPECT_EQ(registry.GetEntityFromID(3), nullptr);
    registry.RemoveEntity(nullptr);
}

TEST(IngameEntityManager, DestroyedObjectsCountAsAbsent) {
    Target& enemy = MakeTarget("enemy", IngameType::ENEMY);
    const int id = enemy.ID();
    GameObject::Destroy(&enemy.gameObject());
    IngameEntityManager& registry = IngameEntityManager::Instance();
    EXPECT_EQ(registry.GetAllEnemyByType(IngameType::ENEMY).size(), 1u) << "destruction waits for the end of the frame";
    // The end of this frame carries out the destruction. After it the enemy reference must not be
    // used, which is why the id was saved above.
    Engine::Instance().RunFrame(1.0f / 60.0f);
    EXPECT_EQ(registry.GetEntityFromID(id), nullptr);
    EXPECT_TRUE(registry.GetAllEnemyByType(IngameType::ENEMY).empty());
    Transform& finder = GameObject::Create("gun")->transform();
    EXPECT_EQ(registry.GetRandomObjectInRanger(finder, IngameType::ENEMY, 100.0f), nullptr);
    EXPECT_EQ(MakeTarget("next", IngameType::ENEMY).ID(), id) << "the destroyed holder's id is free again";
}

TEST(IngameEntityManager, TheTargetSearchPicksOnlyLiveVisibleObjectsOfTheTypeInRange) {
    Transform& finder = GameObject::Create("gun")->transform();
    IngameEntityManager& registry = IngameEntityManager::Instance();
    EXPECT_EQ(registry.GetRandomObjectInRanger(finder, IngameType::ENEMY, 100.0f), nullptr);

    MakeTarget("at the gun", IngameType::ENEMY, {0, 0});
    // Exactly 5 away (3-4-5 triangle), and the range limit counts as inside. The next target, at
    // about 5.008, is just outside.
    MakeTarget("on the edge", IngameType::ENEMY, {3, 4});
    MakeTarget("too far", IngameType::ENEMY, {3, 4.01f});
    MakeTarget("a gun", IngameType::GUN, {1, 0});
    // This target and the hidden one are well within range, so only their flags can keep them out
    // of the picks.
    MakeTarget("dead", IngameType::ENEMY, {1, 1}).dead = true;
    MakeTarget("hidden", IngameType::ENEMY, {1, 1}).IsHideOnRadar = true;

    // A fixed seed makes the 400 picks repeatable. With two candidates about 200 each are
    // expected, so the limit of 150 leaves room for chance.
    Random::Shared().Seed(7);
    std::map<std::string, int> picks;
    for (int i = 0; i < 400; ++i) picks[registry.GetRandomObjectInRanger(finder, IngameType::ENEMY, 5.0f)->gameObject().name()]++;
    // Has to come before the lookups below, because operator[] on a map adds a missing name and
    // would change the size.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_GT(picks["at the gun"], 150);
    EXPECT_GT(picks["on the edge"], 150);

    // A range of zero still finds a target at the very same position, as the limit is inclusive.
    IngameObject* exact = registry.GetRandomObjectInRanger(finder, IngameType::ENEMY, 0.0f);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->gameObject().name(), "at the gun");
}

TEST(IngameEntityManager, AllByTypeIncludesTheDeadInRegistryOrder) {
    // Unlike the random target search, this lookup does not filter out the dead.
    MakeTarget("e0", IngameType::ENEMY).dead = true;
    MakeTarget("g1", IngameType::GUN);
    MakeTarget("e2", IngameType::ENEMY);
    const std::vector<IngameObject*> stack = IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY);
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->gameObject().name(), "e0");
    EXPECT_EQ(stack[1]->gameObject().name(), "e2");
    EXPECT_TRUE(IngameEntityManager::Instance().GetAllEnemyByType(IngameType::BULLET).empty());
}

TEST(IngameEntityManager, AnObjectRegisteredAgainTakesItsPlaceByIdAndReplacesItsEntry) {
    IngameEntityManager& registry = IngameEntityManager::Instance();
    Target& first = MakeTarget("e0", IngameType::ENEMY);
    Target& middle = MakeTarget("e1", IngameType::ENEMY);
    MakeTarget("e2", IngameType::ENEMY);
    registry.RemoveEntity(&middle);
    registry.RemoveEntity(&first);
    // The removed objects kept their ids 1 and 0, and registering puts them back under those. The
    // second call for middle replaces its entry instead of adding another, and the reversed order
    // does not matter because the list follows the ids.
    registry.RegisterEntity(&middle);
    registry.RegisterEntity(&middle);
    registry.RegisterEntity(&first);
    std::vector<std::string> names;
    for (IngameObject* object : registry.GetAllEnemyByType(IngameType::ENEMY)) names.push_back(object->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"e0", "e1", "e2"}));
    EXPECT_EQ(registry.GetEntityFromID(1), &middle);
}

TEST(IngameObject, NeutralDefaultsAndHitPoints) {
    Target& object = MakeTarget("gun", IngameType::GUN);
    IngameObject& base = object;
    EXPECT_FALSE(base.HandleMessage(Telegram()));
    EXPECT_EQ(base.AddBuff(nullptr), 0);
    EXPECT_TRUE(base.IsMovable());
    EXPECT_TRUE(base.TakeCell(nullptr));
    EXPECT_FALSE(base.IsGoodToMerge(&object));
    EXPECT_EQ(base.GetCharacterInfo(), nullptr);
    EXPECT_TRUE(base.IsReady());
    EXPECT_FALSE(base.IsDeactive());
    object.gameObject().SetActive(false);
    EXPECT_TRUE(base.IsDeactive());

    object.m_MaxHp = BigNumber(2, 3);
    object.m_HP = BigNumber(2, 3);
    EXPECT_FLOAT_EQ(object.GetCurrentHpPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(object.GetCurrentHpProgress(), 1.0f);
    object.m_HP = BigNumber(500, 2);
    EXPECT_FLOAT_EQ(object.GetCurrentHpPercentage(), 25.0f);
    // The hit points are still above zero here, so dividing by the maximum would have no usable
    // result; a zero maximum gives 0 instead.
    object.m_MaxHp = BigNumber::ZERO();
    EXPECT_FLOAT_EQ(object.GetCurrentHpProgress(), 0.0f) << "no hit points yet: no bar";
}

TEST(IngameObject, NailingMovesOntoTheCellAndClearsThePreviousOne) {
    Target& gun = MakeTarget("gun", IngameType::GUN);
    Cell* first = GameObject::Create("cell 1")->AddComponent<Cell>();
    Cell* second = GameObject::Create("cell 2")->AddComponent<Cell>();
    first->transform().SetPosition({1, 2});
    second->transform().SetPosition({-3, 4});

    gun.Nail(first, true);
    EXPECT_EQ(first->GetInTileObject(), &gun);
    EXPECT_EQ(gun.transform().Position(), (Vec2{1, 2}));
    gun.Nail(second, true);
    EXPECT_FALSE(first->IsTaken());
    EXPECT_EQ(second->GetInTileObject(), &gun);
    EXPECT_EQ(gun.GetCurrentCell(), second);
    EXPECT_EQ(gun.m_PreviousTakenCell.Get(), first);
    EXPECT_EQ(gun.transform().Position(), (Vec2{-3, 4}));

    // Puts the gun back into the first cell by hand, so there is something to clear.
    // ClearPreviousTakenCell empties the cell but keeps the link to it, while ClearTaken also
    // drops the link to the current cell.
    first->TakeObject(&gun);
    gun.ClearPreviousTakenCell();
    EXPECT_FALSE(first->IsTaken());
    EXPECT_EQ(gun.m_PreviousTakenCell.Get(), first);
    gun.ClearTaken();
    EXPECT_FALSE(second->IsTaken());
    EXPECT_EQ(gun.GetCurrentCell(), nullptr);
}

TEST(IngameObject, TheViewportEdgeCountsAsOutsideTheCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Away from the origin, so the check only works if the camera's position is taken into
    // account.
    cameraObject->transform().SetPosition({10, 20});
    cameraObject->AddComponent<Camera>();
    const CameraView view = Camera::MainView();
    Target& enemy = MakeTarget("enemy", IngameType::ENEMY);
    struct Case {
        Vec2 viewport;
        bool out;
    };
    // Inside means strictly between 0 and 1 on both axes: 0.99 and 0.01 are still in view, while
    // exactly 0 or 1 on either axis is out.
    for (const Case& c : {Case{{0.5f, 0.5f}, false}, Case{{0.99f, 0.01f}, false}, Case{{1.0f, 0.5f}, true},
                          Case{{0.5f, 0.0f}, true}, Case{{0.0f, 0.5f}, true}, Case{{0.5f, 1.2f}, true}}) {
        enemy.SetPos(view.ViewportToWorld(c.viewport));
        EXPECT_EQ(enemy.IsOutCamera(), c.out) << c.viewport.x << ", " << c.viewport.y;
    }
}

}  // namespace
}  // namespace korvanta
