#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/box_collider_2d.h"
#include "platform/circle_collider_2d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_2d.h"

namespace korvanta {
namespace {

// Writes down who entered its object's colliders; may hide its own object on the first one.
class EnterLog : public Behaviour {
public:
    void OnTriggerEnter(Collider2D& other) override {
        entered.push_back(other.gameObject().name());
        if (hideOnEnter) gameObject().SetActive(false);
    }
    std::vector<std::string> entered;
    bool hideOnEnter = false;
};

class PhysicsContactTest : public ::testing::Test {
protected:
    static GameObject* Circle(const char* name, Vec2 at, float radius = 0.5f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        object->AddComponent<EnterLog>();
        return object;
    }
    static const std::vector<std::string>& Log(const GameObject* object) {
        return object->GetComponent<EnterLog>()->entered;
    }

    Physics2D& physics = Physics2D::Instance();
};

using Names = std::vector<std::string>;

TEST_F(PhysicsContactTest, CollidersOverlappingWhenTheyAppearEnterAtTheNextContactPhaseOnce) {
    GameObject* a = Circle("A", {0, 0});
    GameObject* b = Circle("B", {0.6f, 0});
    EXPECT_TRUE(Log(a).empty()) << "nothing before the contact phase";

    physics.ReportContacts();
    EXPECT_EQ(Log(a), Names{"B"});
    EXPECT_EQ(Log(b), Names{"A"});
    EXPECT_TRUE(physics.AreTouching(*a->GetComponent<Collider2D>(), *b->GetComponent<Collider2D>()));

    physics.ReportContacts();
    EXPECT_EQ(Log(a), Names{"B"}) << "a lasting contact is not reported again";

    GameObject* late = Circle("Late", {-0.5f, 0});
    physics.ReportContacts();
    EXPECT_EQ(Log(a), (Names{"B", "Late"}));
    EXPECT_EQ(Log(late), Names{"A"});
}

TEST_F(PhysicsContactTest, LeavingAndMeetingAgainEntersAgain) {
    GameObject* a = Circle("A", {0, 0});
    GameObject* b = Circle("B", {0.6f, 0});
    physics.ReportContacts();
    b->transform().SetPosition({5, 0});
    physics.ReportContacts();
    b->transform().SetPosition({0.9f, 0});
    physics.ReportContacts();
    EXPECT_EQ(Log(a), (Names{"B", "B"}));
}

TEST_F(PhysicsContactTest, DeactivationForgetsContacts) {
    GameObject* a = Circle("A", {0, 0});
    GameObject* b = Circle("B", {0.6f, 0});
    physics.ReportContacts();

    b->SetActive(false);
    EXPECT_FALSE(physics.AreTouching(*a->GetComponent<Collider2D>(), *b->GetComponent<Collider2D>()));
    physics.ReportContacts();
    b->SetActive(true);  // back in the same place, as a pooled object is
    physics.ReportContacts();
    EXPECT_EQ(Log(a), (Names{"B", "B"}));
    EXPECT_EQ(Log(b), (Names{"A", "A"}));
}

TEST_F(PhysicsContactTest, DisabledCollidersTakePartInNothing) {
    GameObject* a = Circle("A", {0, 0});
    GameObject* b = Circle("B", {0.6f, 0});
    auto* collider = b->GetComponent<CircleCollider2D>();
    collider->SetEnabled(false);
    physics.ReportContacts();
    EXPECT_TRUE(Log(a).empty());
    EXPECT_EQ(physics.OverlapPointAll({0.9f, 0}), std::vector<Collider2D*>{});
    EXPECT_FALSE(physics.Raycast({3, 0}, {-1, 0}, 10).collider == collider);

    collider->SetEnabled(true);
    physics.ReportContacts();
    EXPECT_EQ(Log(a), Names{"B"});
}

TEST_F(PhysicsContactTest, ABulletThatHidesItselfOnTheFirstEnemyMeetsNoOther) {
    GameObject* first = Circle("Enemy1", {0, 0.5f}, 0.4f);
    GameObject* second = Circle("Enemy2", {0, -0.5f}, 0.4f);
    GameObject* bullet = Circle("Bullet", {0, 0}, 0.2f);
    bullet->GetComponent<EnterLog>()->hideOnEnter = true;

    physics.ReportContacts();
    EXPECT_EQ(Log(bullet), Names{"Enemy1"}) << "the enemy that became live first is met first";
    EXPECT_EQ(Log(first), Names{"Bullet"});
    EXPECT_TRUE(Log(second).empty());
}

TEST_F(PhysicsContactTest, BoxesCirclesAndScaleMeetAsTheyAreDrawn) {
    GameObject* box = GameObject::Create("Wall");
    box->transform().SetPosition({0, 0});
    box->transform().SetLocalScale({2, 1});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 4});  // 2 wide, 4 high after scaling
    box->AddComponent<EnterLog>();
    GameObject* inReach = Circle("Near", {1.4f, 1.5f});
    GameObject* outOfReach = Circle("Far", {1.6f, 2.6f});

    physics.ReportContacts();
    EXPECT_EQ(Log(box), Names{"Near"});
    EXPECT_TRUE(Log(outOfReach).empty());
    EXPECT_EQ(Log(inReach), Names{"Wall"});
}

TEST_F(PhysicsContactTest, CollidersOfOneObjectDoNotMeetEachOther) {
    GameObject* a = Circle("A", {0, 0});
    a->AddComponent<BoxCollider2D>();
    physics.ReportContacts();
    EXPECT_TRUE(Log(a).empty());
}

// Spawns a bullet on its first every-frame call and only then puts it in place, as a
// spawner that activates a pooled object and then sets it up does.
class Spawner : public Behaviour {
public:
    void OnFrame() override {
        if (spawned) return;
        spawned = GameObject::Create("Bullet");
        spawned->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        spawned->AddComponent<EnterLog>();
        spawned->transform().SetPosition({0.3f, 0});
    }
    GameObject* spawned = nullptr;
};

TEST_F(PhysicsContactTest, TheFrameLoopReportsContactsAfterTheSpawnersSetUp) {
    GameObject* enemy = Circle("Enemy", {0, 0});
    Spawner* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    Engine::Instance().RunFrame(1.0f / 60.0f);
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(Log(enemy), Names{"Bullet"}) << "entered in the frame it was spawned";
    Engine::Instance().RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Log(spawner->spawned), Names{"Enemy"});
}

}  // namespace
}  // namespace korvanta
