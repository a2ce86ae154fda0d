/*
 * Exercises the EventManager bus, which runs the listeners of a named event inside TriggerEvent
 * and holds a separate queue of callbacks for the frame loop. The fixture puts the bus on a game
 * object, Ear objects write what they hear into a shared journal, and RunFrame drives the engine,
 * since queued callbacks and destruction take effect only within a frame. Listeners are matched by
 * object and method, so a freshly bound one can stop an earlier registration.
 */
#include "foundation/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace korvanta {
namespace {

using Journal = std::vector<std::string>;

void RunFrame() { Engine::Instance().RunFrame(1.0f / 60.0f); }

// A listener object that writes what it heard.
class BaseEar : public Behaviour {
public:
    void Base() { journal->push_back(name + ":base"); }
    Journal* journal = nullptr;
    std::string name;
};

class Ear : public BaseEar {
public:
    void Hear() { journal->push_back(name + ":hear"); }
    void Other() { journal->push_back(name + ":other"); }
    // Unregisters itself while the trigger that called it is still running, using a newly bound
    // listener. It works for the event Fire only.
    void StopSelf() {
        journal->push_back(name + ":stop");
        EventManager::StopListening("Fire", EventListener::Bind(this, &Ear::StopSelf));
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GameObject::Create("EventManager")->AddComponent<EventManager>(); }

    // Each ear gets a pointer to the fixture's journal before it is returned, because its methods
    // use that pointer unchecked.
    Ear& MakeEar(const std::string& name) {
        Ear* ear = GameObject::Create(name)->AddComponent<Ear>();
        ear->journal = &journal;
        ear->name = name;
        return *ear;
    }

    Journal journal;
};

TEST_F(EventManagerTest, TriggerRunsListenersInRegistrationOrderBeforeReturning) {
    Ear& a = MakeEar("A");
    Ear& b = MakeEar("B");
    // B is registered first although A was created first, so the expected order can come only from
    // registration.
    EventManager::StartListening("WaveUp", EventListener::Bind(&b, &Ear::Hear));
    EventManager::StartListening("WaveUp", EventListener::Bind(&a, &Ear::Hear));
    EventManager::StartListening("WaveUp", EventListener::Bind(&a, &Ear::Other));
    // Event names are case-sensitive. This registration belongs to another event, so A:other
    // appears once and not twice.
    EventManager::StartListening("wAVEuP", EventListener::Bind(&a, &Ear::Other));
    EventManager::TriggerEvent("WaveUp");
    EXPECT_EQ(journal, (Journal{"B:hear", "A:hear", "A:other"}));
    journal.clear();
    EventManager::TriggerEvent("Nobody");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, AFreshListenerOfTheSameObjectAndMethodStopsTheRegistration) {
    Ear& a = MakeEar("A");
    Ear& b = MakeEar("B");
    EventManager::StartListening("LevelUp", EventListener::Bind(&a, &Ear::Hear));
    EventManager::StartListening("LevelUp", EventListener::Bind(&b, &Ear::Hear));
    EventManager::StopListening("LevelUp", EventListener::Bind(&a, &Ear::Other));  // another method: stays
    EventManager::StopListening("LevelUp", EventListener::Bind(&a, &Ear::Hear));
    EventManager::TriggerEvent("LevelUp");
    EXPECT_EQ(journal, (Journal{"B:hear"}));

    // Registered through the derived pointer and stopped through the base pointer: both name the
    // same object and method and must match.
    EventManager::StartListening("LevelUp", EventListener::Bind(&b, &BaseEar::Base));
    EventManager::StopListening("LevelUp", EventListener::Bind(static_cast<BaseEar*>(&b), &BaseEar::Base));
    EventManager::StopListening("LevelUp", EventListener::Bind(&b, &Ear::Hear));
    journal.clear();
    EventManager::TriggerEvent("LevelUp");
    EXPECT_TRUE(journal.empty());
    // An event stays known after its last listener has gone; only the count drops to zero.
    EXPECT_TRUE(EventManager::instance()->HasEvent("LevelUp"));
    EXPECT_EQ(EventManager::instance()->ListenerCount("LevelUp"), 0u);
}

// A trigger works with the listeners present when it starts. In the second trigger B is registered
// once more, yet is heard once, because the new registration counts only from a third.
TEST_F(EventManagerTest, ChangesMadeDuringATriggerApplyFromTheNextTrigger) {
    Ear& a = MakeEar("A");
    Ear& b = MakeEar("B");
    EventManager::StartListening("Fire", EventListener::Bind(&a, &Ear::StopSelf));
    EventManager::StartListening("Fire", EventListener([&] {
        journal.push_back("adds B");
        EventManager::StartListening("Fire", EventListener::Bind(&b, &Ear::Hear));
    }));
    EventManager::TriggerEvent("Fire");
    EXPECT_EQ(journal, (Journal{"A:stop", "adds B"}));
    journal.clear();
    EventManager::TriggerEvent("Fire");
    EXPECT_EQ(journal, (Journal{"adds B", "B:hear"}));
}

// Neither listener is ever stopped, so A's registration outlives A. The later trigger has to pass
// over it and still reach B.
TEST_F(EventManagerTest, ListenersOfDestroyedObjectsAreSkipped) {
    Ear& a = MakeEar("A");
    Ear& b = MakeEar("B");
    EventManager::StartListening("UpdateGem", EventListener::Bind(&a, &Ear::Hear));
    EventManager::StartListening("UpdateGem", EventListener::Bind(&b, &Ear::Hear));
    EventManager::AddEventNextFrame(EventListener::Bind(&a, &Ear::Other));
    GameObject::Destroy(&a.gameObject());
    RunFrame();  // a is gone at the end of this frame, before the queue is drained again
    EXPECT_EQ(journal, (Journal{"A:other"}));
    journal.clear();
    EventManager::AddEventNextFrame(EventListener::Bind(&b, &Ear::Other));
    EventManager::TriggerEvent("UpdateGem");
    RunFrame();
    EXPECT_EQ(journal, (Journal{"B:hear", "B:other"}));
}

TEST_F(EventManagerTest, NoBusMeansNothingHappens) {
    GameObject::Destroy(GameObject::Find("EventManager"));
    // Destroy takes effect at the end of a frame, so the bus is gone only after this call. From
    // then on the static methods do nothing.
    RunFrame();
    Ear& a = MakeEar("A");
    EventManager::StartListening("UpdateGem", EventListener::Bind(&a, &Ear::Hear));
    EventManager::StopListening("UpdateGem", EventListener::Bind(&a, &Ear::Hear));
    EventManager::TriggerEvent("UpdateGem");
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, NextFrameCallbacksRunInTheNextFrameInQueueOrder) {
    RunFrame();
    EventManager::AddEventNextFrame(EventListener([&] { journal.push_back("first"); }));
    EventManager::AddEventNextFrame(EventListener([&] {
        journal.push_back("second");
        // A callback queued by a running callback is run in the same frame, so queueing again from
        // inside one does not wait a frame.
        EventManager::AddEventNextFrame(EventListener([&] { journal.push_back("queued while draining"); }));
    }));
    EXPECT_TRUE(journal.empty());
    RunFrame();
    EXPECT_EQ(journal, (Journal{"first", "second", "queued while draining"}));
    journal.clear();
    RunFrame();
    EXPECT_TRUE(journal.empty());
}

// Queued by an object whose every-frame call comes before the bus's, during frame N.
class EarlyQueuer : public Behaviour {
public:
    void OnFrame() override {
        // The lambda copies frame when it is queued but reads frames when it runs, so each pair
        // shows both moments.
        const int frame = ++frames;
        EventManager::AddEventNextFrame(EventListener([this, frame] { ran.push_back({frame, frames}); }));
    }
    int frames = 0;
    std::vector<std::pair<int, int>> ran;  // (queued in, ran in)
};

// The fixture is not used here, because it would create the bus first. The queuer must come before
// the bus so that its call precedes the bus's in each frame. Four frames give three pairs, as the
// callback of the fourth is still waiting.
TEST(EventManagerFrames, ACallbackQueuedDuringFrameNRunsInFrameNPlusOne) {
    EarlyQueuer* queuer = GameObject::Create("Queuer")->AddComponent<EarlyQueuer>();
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    for (int i = 0; i < 4; ++i) RunFrame();
    EXPECT_EQ(queuer->ran, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
}

TEST_F(EventManagerTest, CallbacksFromOtherThreadsAllRunOnTheMainLoop) {
    RunFrame();
    const std::thread::id mainThread = std::this_thread::get_id();
    // The workers only queue; the counters change when the callbacks run, which should be on this
    // thread, so plain ints will do.
    int ranOnMain = 0;
    int ranElsewhere = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                EventManager::AddEventNextFrame(EventListener([&] {
                    (std::this_thread::get_id() == mainThread ? ranOnMain : ranElsewhere)++;
                }));
            }
        });
    }
    while (ranOnMain < 1000) RunFrame();
    // Frames were already running while the workers queued, so adding and draining overlap. The
    // workers use locals by reference and must end before this scope does.
    for (std::thread& worker : workers) worker.join();
    // One more frame would expose callbacks left in the queue or run twice.
    RunFrame();
    EXPECT_EQ(ranOnMain, 1000);
    EXPECT_EQ(ranElsewhere, 0);
}

}  // namespace
}  // namespace korvanta
