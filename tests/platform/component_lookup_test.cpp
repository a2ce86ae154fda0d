/*
 * Checks what component lookups return while components are added and while an object is being
 * destroyed. A lookup by base type matches derived components, in the order they were attached.
 * The answers have to stay right after a component is added and after one is gone, even if the
 * same question was asked before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace korvanta {
namespace {

class Part : public Component {};
class Wheel : public Part {};
class Horn : public Part {};
class Seat : public Component {};

// Asks its object for the horn as it goes, as a component tidying up after itself might.
class Driver : public Component {
public:
    explicit Driver(bool* hornGoneFirst) : m_HornGoneFirst(hornGoneFirst) {}
    // The destructor still uses gameObject() and its lookup, so the object must outlive its
    // components while they are being destroyed.
    ~Driver() override { *m_HornGoneFirst = gameObject().GetComponent<Horn>() == nullptr; }

private:
    bool* m_HornGoneFirst;
};

TEST(ComponentLookupTest, AnswersFollowTheComponentsAsTheyCome) {
    GameObject* car = GameObject::Create("car");
    EXPECT_EQ(car->GetComponent<Part>(), nullptr);
    EXPECT_TRUE(car->GetComponents<Part>().empty());

    Wheel* wheel = car->AddComponent<Wheel>();
    EXPECT_EQ(car->GetComponent<Part>(), wheel) << "a component added after a miss is found";
    Horn* horn = car->AddComponent<Horn>();
    EXPECT_EQ(car->GetComponent<Part>(), wheel) << "the first of its kind, in the order they came";
    EXPECT_EQ(car->GetComponent<Horn>(), horn);
    EXPECT_EQ(car->GetComponents<Part>(), (std::vector<Part*>{wheel, horn}));
    EXPECT_EQ(car->GetComponent<Seat>(), nullptr);

    GameObject* trailer = GameObject::Create("trailer", &car->transform());
    Seat* seat = trailer->AddComponent<Seat>();
    EXPECT_EQ(car->GetComponentInChildren<Seat>(), seat);
    // The trailer has no Part, so this list comes from the car itself: a search in children
    // includes the object it starts from.
    EXPECT_EQ(car->GetComponentsInChildren<Part>(), (std::vector<Part*>{wheel, horn}));
    // The trailer has no Horn of its own, so the search climbs to the car.
    EXPECT_EQ(trailer->GetComponentInParent<Horn>(), horn);
}

TEST(ComponentLookupTest, AComponentDestroyedIsNotFoundByThoseDestroyedAfterIt) {
    bool hornGoneFirst = false;
    GameObject* car = GameObject::Create("car");
    // Driver goes on before Horn because destruction runs from the last attached to the first.
    // With the order swapped, the driver would still find the horn and the flag would stay false.
    car->AddComponent<Driver>(&hornGoneFirst);
    car->AddComponent<Horn>();
    ASSERT_NE(car->GetComponent<Horn>(), nullptr);  // remembered before the end

    GameObject::Destroy(car);
    // The flag is read after a frame has run, by which time the destroyed object must be gone.
    Engine::Instance().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(hornGoneFirst) << "the last component attached goes first, and is not found after";
}

}  // namespace
}  // namespace korvanta
