/*
 * Checks when Physics2D tells two overlapping colliders about each other. Moving, adding or
 * enabling a collider calls nothing by itself; ReportContacts compares the present overlaps with
 * those of the last contact phase and calls OnTriggerEnter on both sides of each new pair. Most
 * tests therefore set objects up, run that phase by hand and read the names their behaviours
 * logged. Pairs are expected in the order in which their colliders became live. The last test
 * leaves the phase to Engine::RunFrame, to pin down its place in the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/box_collider_2d.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_2d.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

// Writes down who entered its object's colliders; may hide its own object on the first one.
class EnterLog : public Behaviour {
public:
    void OnTriggerEnter(Collider2D& other) override {
        // The name is noted before the object may hide itself, so the contact that caused the
        // hiding is still in the log. Hiding happens in the middle of a contact phase, which then
        // has to drop the object's remaining pairs.
        entered.push_back(other.gameObject().name());
        if (hideOnEnter) gameObject().SetActive(false);
    }
    std::vector<std::string> entered;
    bool hideOnEnter = false;
};

class PhysicsContactTest : public ::testing::Test {
protected:
    // With the default radius of 0.5, two such circles overlap up to a centre distance of 1, which
    // the positions in the tests are chosen around.
    static GameObject* Circle(const char* name, Vec2 at, float radius = 0.5f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        object->AddComponent<EnterLog>();
        return object;
    }
    // The object must carry an EnterLog. The result refers to the live list, so it shows later
    // contacts as well.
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

    // Late is 0.5 from A but 1.1 from B, so it meets A alone.
    GameObject* late = Circle("Late", {-0.5f, 0});
    physics.ReportContacts();
    EXPECT_EQ(Log(a), (Names{"B", "Late"}));
    EXPECT_EQ(Log(late), Names{"A"});
}

// Colliders that name the layers they react to: a pair where neither reacts to the other's
// layer is no contact; where one does, both hear of it.
TEST_F(PhysicsContactTest, APairWhereNeitherReactsToTheOthersLayerIsNoContact) {
    // A registry of the test's own, so that the templates can name "EnterLog" without adding it to
    // the shared one.
    ComponentRegistry registry;
    RegisterPlatformComponents(registry);
    registry.Register<EnterLog>("EnterLog");
    // Owns the templates, since Instantiate is given a bare pointer. Being held by unique_ptr,
    // they stay where they are when the vector grows.
    std::vector<std::unique_ptr<ObjectTemplate>> kept;
    // Builds the template as JSON text. The reacts part is pasted straight after the radius, so it
    // must be empty or begin with a comma.
    const auto make = [&](const std::string& name, int layer, const std::string& reacts, float x) {
        ObjectTemplate::ReadResult read = ObjectTemplate::Read(R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
                                                   R"(, "components": [{"type": "CircleCollider2D", "m_Radius": 0.5)" +
                                                   reacts + R"(}, {"type": "EnterLog"}]})",
                                               "Ingame/" + name + ".json", registry, nullptr);
        EXPECT_TRUE(read.value) << read.error;
        kept.push_back(std::move(read.value));
        return GameObject::Instantiate(kept.back().get(), {x, 0}, 0.0f);
    };
    // All four circles lie within 0.3 of each other and overlap, so only the layers decide. Bullet
    // and blast each leave out the other's layer and have no contact. The enemy has no list and
    // reacts to everything, which is enough for both sides of its pairs to be told.
    GameObject* bullet = make("Bullet", 4, R"(, "m_CallbackLayers": ["Enemy", "Bullet"])", 0.0f);
    GameObject* other = make("OtherBullet", 4, R"(, "m_CallbackLayers": ["Enemy", "Bullet"])", 0.3f);
    GameObject* blast = make("Blast", 9, R"(, "m_CallbackLayers": ["Enemy"])", 0.1f);
    GameObject* enemy = make("Enemy", 3, "", 0.2f);  // no list: every layer
    physics.ReportContacts();
    EXPECT_EQ(Log(bullet), (Names{"OtherBullet", "Enemy"}));
    EXPECT_EQ(Log(other), (Names{"Bullet", "Enemy"}));
    EXPECT_EQ(Log(blast), Names{"Enemy"}) << "the bullets and the blast pass through each other unheard";
    EXPECT_EQ(Log(enemy), (Names{"Bullet", "OtherBullet", "Blast"}));
    // An overlapping pair that the layers rule out is not held as touching either, rather than
    // being merely left unreported.
    EXPECT_FALSE(physics.AreTouching(*bullet->GetComponent<Collider2D>(), *blast->GetComponent<Collider2D>()));
}

TEST_F(PhysicsContactTest, LeavingAndMeetingAgainEntersAgain) {
    GameObject* a = Circle("A", {0, 0});
    GameObject* b = Circle("B", {0.6f, 0});
    physics.ReportContacts();
    b->transform().SetPosition({5, 0});
    // This phase in between is what ends the contact. Without it the pair would overlap at two
    // phases in a row and count as one lasting contact.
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
    // Hiding an object drops its contacts at once, with no contact phase needed, so coming back in
    // the same place counts as a new meeting.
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
    // The point is 0.3 from B's centre, inside its radius, and 0.9 from A's, outside it. The list
    // is empty only because B's collider is off.
    EXPECT_EQ(physics.OverlapPointAll({0.9f, 0}), std::vector<Collider2D*>{});
    // Coming from the right, the ray would reach B's edge at x = 1.1 before A. It may still hit A,
    // so the check rules out B alone.
    EXPECT_FALSE(physics.Raycast({3, 0}, {-1, 0}, 10).collider == collider);

    collider->SetEnabled(true);
    physics.ReportContacts();
    EXPECT_EQ(Log(a), Names{"B"});
}

TEST_F(PhysicsContactTest, ABulletThatHidesItselfOnTheFirstEnemyMeetsNoOther) {
    // The bullet is 0.5 from both enemies and reaches 0.4 + 0.2 = 0.6, so it overlaps both at the
    // same phase. The enemies are 1 apart, beyond their own reach of 0.8, and do not meet.
    GameObject* first = Circle("Enemy1", {0, 0.5f}, 0.4f);
    GameObject* second = Circle("Enemy2", {0, -0.5f}, 0.4f);
    GameObject* bullet = Circle("Bullet", {0, 0}, 0.2f);
    bullet->GetComponent<EnterLog>()->hideOnEnter = true;

    physics.ReportContacts();
    EXPECT_EQ(Log(bullet), Names{"Enemy1"}) << "the enemy that became live first is met first";
    // The enemy hears of the contact too, although the bullet hides itself during it: Enemy1
    // became live first and is told first.
    EXPECT_EQ(Log(first), Names{"Bullet"});
    EXPECT_TRUE(Log(second).empty());
}

TEST_F(PhysicsContactTest, BoxesCirclesAndScaleMeetAsTheyAreDrawn) {
    GameObject* box = GameObject::Create("Wall");
    box->transform().SetPosition({0, 0});
    box->transform().SetLocalScale({2, 1});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 4});  // 2 wide, 4 high after scaling
    box->AddComponent<EnterLog>();
    // The scaled box spans -1 to 1 across and -2 to 2 up. Near is 0.4 from its right side, within
    // the radius of 0.5; unscaled, the side would be at 0.5 and 0.9 away. Far is about 0.85 from
    // the corner at (1, 2). The circles are about 1.12 apart and miss each other.
    GameObject* inReach = Circle("Near", {1.4f, 1.5f});
    GameObject* outOfReach = Circle("Far", {1.6f, 2.6f});

    physics.ReportContacts();
    EXPECT_EQ(Log(box), Names{"Near"});
    EXPECT_TRUE(Log(outOfReach).empty());
    EXPECT_EQ(Log(inReach), Names{"Wall"});
}

TEST_F(PhysicsContactTest, CollidersOfOneObjectDoNotMeetEachOther) {
    GameObject* a = Circle("A", {0, 0});
    // The box is on the same object as the circle, so the two can never separate; a contact
    // between them would make every such object report itself.
    a->AddComponent<BoxCollider2D>();
    physics.ReportContacts();
    EXPECT_TRUE(Log(a).empty());
}

// Writes every enter of the crowd below into one shared list, in the order they are called.
class SharedEnterLog : public Behaviour {
public:
    void OnTriggerEnter(Collider2D& other) override { log->emplace_back(gameObject().name(), other.gameObject().name()); }
    // Must be set before the first contact phase, as OnTriggerEnter writes through it without a
    // check.
    std::vector<std::pair<std::string, std::string>>* log = nullptr;
};

// A crowd walking on a grid for many frames (spread wide, then tall, so the sweep changes its
// axis; some jump across the field; some leave and come back) meets exactly the pairs that
// overlap now and did not at the last contact phase, each pair in the order its colliders
// became live, both sides told in turn.
TEST_F(PhysicsContactTest, ACrowdOnTheMoveEntersExactlyTheNewPairsInJoinOrder) {
    constexpr int kCount = 40;
    constexpr float kRadius = 0.3f;  // grid steps of 0.25: no two centres are exactly 0.6 apart
    // A fixed seed repeats the same walk on every run. The numbers are reduced with % and not with
    // a standard distribution, whose results may differ between libraries.
    std::mt19937 random(7);
    std::vector<std::pair<std::string, std::string>> told;
    std::vector<GameObject*> crowd;
    std::vector<int> cell(kCount * 2);
    // Numbers from one rising counter, so no two are equal. An object that is hidden and returns
    // gets a new, higher one and moves to the back of the order.
    std::vector<int> joined(kCount);  // when each became live last
    int joins = 0;
    for (int i = 0; i < kCount; ++i) {
        GameObject* object = GameObject::Create("C" + std::to_string(i));
        object->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
        object->AddComponent<SharedEnterLog>()->log = &told;
        crowd.push_back(object);
        joined[static_cast<std::size_t>(i)] = joins++;
    }
    const auto place = [&](int i) {
        crowd[static_cast<std::size_t>(i)]->transform().SetPosition(
            {static_cast<float>(cell[static_cast<std::size_t>(2 * i)]) * 0.25f,
             static_cast<float>(cell[static_cast<std::size_t>(2 * i + 1)]) * 0.25f});
    };
    const auto overlapping = [&](int a, int b) {
        const Vec2 d = crowd[static_cast<std::size_t>(a)]->transform().Position() -
                       crowd[static_cast<std::size_t>(b)]->transform().Position();
        // Compares squares, the distance against twice the radius. Squared distances are whole
        // multiples of 0.25 * 0.25, and 0.6 falls at 5.76 of them, between 5 and 8, the nearest
        // sums of two squares. Rounding therefore cannot tip the answer.
        return d.SqrLength() <= 4.0f * kRadius * kRadius;
    };
    std::vector<std::pair<int, int>> touching;  // at the last contact phase
    for (int frame = 0; frame < 120; ++frame) {
        const bool wide = frame < 60;
        for (int i = 0; i < kCount; ++i) {
            int& x = cell[static_cast<std::size_t>(2 * i)];
            int& y = cell[static_cast<std::size_t>(2 * i + 1)];
            if (frame == 0 || frame == 60 || random() % 25 == 0) {  // a jump anywhere
                // Wide is 60 by 8 cells, or 15 by 2 units; from frame 60 it is 8 by 60, and
                // everyone is placed anew in that frame.
                x = static_cast<int>(random() % (wide ? 60 : 8));
                y = static_cast<int>(random() % (wide ? 8 : 60));
            } else {  // a step to a neighbouring cell, or none
                x += static_cast<int>(random() % 3) - 1;
                y += static_cast<int>(random() % 3) - 1;
            }
            place(i);
            GameObject* object = crowd[static_cast<std::size_t>(i)];
            if (random() % 30 == 0) {
                // At most one switch per object and frame, so a contact phase always runs between
                // hiding and returning. Hidden objects keep walking, and only a return takes a new
                // join number.
                object->SetActive(!object->IsActiveInHierarchy());
                if (object->IsActiveInHierarchy()) joined[static_cast<std::size_t>(i)] = joins++;
            }
        }
        // The expected result, worked out by testing every pair. Here and in touching a pair is
        // stored with the lower index first, so that find can match it across frames; entered
        // holds it in join order instead.
        std::vector<std::pair<int, int>> now;
        std::vector<std::pair<int, int>> entered;  // first to become live first
        for (int a = 0; a < kCount; ++a) {
            for (int b = a + 1; b < kCount; ++b) {
                if (!crowd[static_cast<std::size_t>(a)]->IsActiveInHierarchy() ||
                    !crowd[static_cast<std::size_t>(b)]->IsActiveInHierarchy() || !overlapping(a, b)) {
                    continue;
                }
                now.emplace_back(a, b);
                // A pair already touching at the last phase stays in now but brings no new call.
                if (std::find(touching.begin(), touching.end(), std::pair{a, b}) != touching.end()) continue;
                const bool aFirst = joined[static_cast<std::size_t>(a)] < joined[static_cast<std::size_t>(b)];
                entered.push_back(aFirst ? std::pair{a, b} : std::pair{b, a});
            }
        }
        // Orders pairs by the join number of their earlier collider, then of the later one. As the
        // numbers differ, there are no ties, and the calls can be compared one by one.
        std::sort(entered.begin(), entered.end(), [&](const auto& l, const auto& r) {
            return std::pair{joined[static_cast<std::size_t>(l.first)], joined[static_cast<std::size_t>(l.second)]} <
                   std::pair{joined[static_cast<std::size_t>(r.first)], joined[static_cast<std::size_t>(r.second)]};
        });
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& [first, second] : entered) {
            const std::string f = "C" + std::to_string(first), s = "C" + std::to_string(second);
            // One pair makes two calls, first to the collider that became live earlier: with C3
            // before C1 that is (C3, C1) and then (C1, C3).
            expected.emplace_back(f, s);
            expected.emplace_back(s, f);
        }

        told.clear();
        physics.ReportContacts();
        // Stops at the first wrong frame, since each later frame's expectation builds on the
        // contacts of the one before.
        ASSERT_EQ(told, expected) << "frame " << frame;
        for (const auto& [a, b] : now) {
            EXPECT_TRUE(physics.AreTouching(*crowd[static_cast<std::size_t>(a)]->GetComponent<Collider2D>(),
                                            *crowd[static_cast<std::size_t>(b)]->GetComponent<Collider2D>()));
        }
        // A pair that left is touching no more, though its colliders were touching before.
        for (const auto& [a, b] : touching) {
            if (std::find(now.begin(), now.end(), std::pair{a, b}) != now.end()) continue;
            EXPECT_FALSE(physics.AreTouching(*crowd[static_cast<std::size_t>(a)]->GetComponent<Collider2D>(),
                                             *crowd[static_cast<std::size_t>(b)]->GetComponent<Collider2D>()));
        }
        // Takes all present pairs, not just the new ones, or a lasting contact would be expected
        // to enter again next frame.
        touching = now;
    }
}

// Spawns a bullet on its first every-frame call and only then puts it in place, as a
// spawner that activates a pooled object and then sets it up does.
class Spawner : public Behaviour {
public:
    void OnFrame() override {
        // Spawns once only; later frames leave the first bullet alone.
        if (spawned) return;
        spawned = GameObject::Create("Bullet");
        spawned->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        spawned->AddComponent<EnterLog>();
        // Placed last, after its collider is live. A contact phase run before this line would
        // judge the bullet by the position it was created with.
        spawned->transform().SetPosition({0.3f, 0});
    }
    GameObject* spawned = nullptr;
};

TEST_F(PhysicsContactTest, TheFrameLoopReportsContactsAfterTheSpawnersSetUp) {
    GameObject* enemy = Circle("Enemy", {0, 0});
    Spawner* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    // The bullet ends up 0.3 from the enemy, within their reach of 0.5 + 0.1. It is logged in this
    // very frame only if contacts are reported after the OnFrame calls.
    Engine::Instance().RunFrame(1.0f / 60.0f);
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(Log(enemy), Names{"Bullet"}) << "entered in the frame it was spawned";
    Engine::Instance().RunFrame(1.0f / 60.0f);
    // Still a single entry after the second frame: the contact lasts and is not told again.
    EXPECT_EQ(Log(spawner->spawned), Names{"Enemy"});
}

}  // namespace
}  // namespace korvanta
