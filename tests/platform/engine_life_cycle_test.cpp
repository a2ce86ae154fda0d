/*
 * Pins down when the engine calls a behaviour, from creation through activation and frames to
 * destruction. Most tests build objects with MakeRecorded, change their state, run frames and
 * compare the whole journal, so an extra or misplaced call fails as surely as a lacking one.
 * Clearing the journal marks where the interesting part begins. The closing test builds a tree
 * from a template instead and uses Probe to see whether references are set before the created
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_recorder.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/object_world.h"
#include "platform/ref.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

using testing::MakeRecorded;
using testing::Recorder;
using Journal = std::vector<std::string>;

constexpr float kDt = 1.0f / 60.0f;

void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().RunFrame(kDt);
}

TEST(EngineLifeCycleTest, CreatedAndEnabledRunBeforeAddComponentReturns) {
    Journal journal;
    MakeRecorded(journal, "A");
    // No frame has run yet, so both calls must come from adding the component itself.
    EXPECT_EQ(journal, (Journal{"A:created", "A:enabled"}));
}

TEST(EngineLifeCycleTest, FirstFrameCallsRunOnceInCreationOrderBeforeAnyEveryFrameCall) {
    Journal journal;
    MakeRecorded(journal, "GameManager");
    MakeRecorded(journal, "SpriteManager");
    journal.clear();
    RunFrames(2);
    // The two first calls come before either frame call, rather than in pairs per object, so a
    // behaviour's every-frame code can count on the others having started. The second frame adds
    // no further first calls.
    EXPECT_EQ(journal, (Journal{"GameManager:first", "SpriteManager:first", "GameManager:frame", "SpriteManager:frame",
                                "GameManager:frame", "SpriteManager:frame"}));
}

TEST(EngineLifeCycleTest, AnObjectCreatedDuringAFrameStartsInTheNextOne) {
    Journal journal;
    Recorder& spawner = MakeRecorded(journal, "Spawner");
    spawner.onFrame = [&](Recorder&) {
        // The lookup keeps the spawner from making another Enemy in the second frame.
        if (GameObject::Find("Enemy") == nullptr) MakeRecorded(journal, "Enemy");
    };
    RunFrames(1);
    journal.clear();
    RunFrames(1);
    // Enemy:first shows up only after the clear, which proves that the frame that created it did
    // not start it. First calls precede all frame calls, hence its place ahead of Spawner:frame.
    EXPECT_EQ(journal, (Journal{"Enemy:first", "Spawner:frame", "Enemy:frame"}));
}

TEST(EngineLifeCycleTest, AnInactiveObjectIsCreatedOnlyWhenActivated) {
    Journal journal;
    GameObject* object = GameObject::Create("Popup");
    object->SetActive(false);
    // Added under an inactive object, so the created call is held back until the activation below.
    object->AddComponent<Recorder>(journal, "Popup");
    RunFrames(1);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Popup:created", "Popup:enabled"}));
}

TEST(EngineLifeCycleTest, AnObjectThatDeactivatesItselfWhileCreatedWaitsForItsActivation) {
    Journal journal;
    Recorder& before = MakeRecorded(journal, "Before");
    GameObject* hidden = GameObject::Create("Tutorial");
    hidden->SetActive(false);
    Recorder* hiding = hidden->AddComponent<Recorder>(journal, "Tutorial");
    Recorder* second = hidden->AddComponent<Recorder>(journal, "Second");
    // Runs inside the activation, between Tutorial's created and enabled calls, and switches the
    // object off again in the middle of it.
    hiding->onCreated = [](Recorder& r) { r.gameObject().SetActive(false); };
    hidden->SetActive(true);
    RunFrames(2);
    // The activation breaks off right after Tutorial:created: Tutorial is not enabled, and Second,
    // next on the same object, is not even created. Only Before takes part in the two frames.
    EXPECT_EQ(journal, (Journal{"Before:created", "Before:enabled", "Tutorial:created", "Before:first", "Before:frame",
                                "Before:frame"}));

    journal.clear();
    hidden->SetActive(true);
    RunFrames(1);
    // The second activation resumes where the first stopped. Tutorial is not created again and
    // only gets its enabled call, while Second gets both. Their first calls then run ahead of
    // every frame call.
    EXPECT_EQ(journal, (Journal{"Tutorial:enabled", "Second:created", "Second:enabled", "Tutorial:first",
                                "Second:first", "Before:frame", "Tutorial:frame", "Second:frame"}));
    (void)before;
    (void)second;
}

TEST(EngineLifeCycleTest, PooledObjectsAreCreatedOnceAndEnabledOnEverySpawn) {
    Journal journal;
    Recorder& bullet = MakeRecorded(journal, "Bullet");
    RunFrames(1);
    for (int spawn = 0; spawn < 3; ++spawn) {
        bullet.gameObject().SetActive(false);
        bullet.gameObject().SetActive(true);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bullet:created"), 1);
    // One enabled call from the creation plus three from the loop makes 4. Created and first stay
    // at 1, so work that must happen on each spawn belongs in the enabled call.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bullet:enabled"), 4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bullet:disabled"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bullet:first"), 1);
}

TEST(EngineLifeCycleTest, ActivityFollowsTheParent) {
    Journal journal;
    Recorder& panel = MakeRecorded(journal, "Panel");
    Recorder& button = MakeRecorded(journal, "Button", &panel.transform());
    journal.clear();

    panel.gameObject().SetActive(false);
    EXPECT_FALSE(button.gameObject().IsActiveInHierarchy());
    // The button's own flag is untouched; only the state derived from its parents changes, and the
    // disabled calls go from parent to child.
    EXPECT_TRUE(button.gameObject().IsActiveSelf());
    EXPECT_EQ(journal, (Journal{"Panel:disabled", "Button:disabled"}));

    journal.clear();
    // Leaving the inactive parent makes the button active at once, because its own flag was still
    // set.
    button.transform().SetParent(nullptr);
    EXPECT_TRUE(button.gameObject().IsActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"Button:enabled"}));
}

TEST(EngineLifeCycleTest, DisablingABehaviourStopsItsCallsButNotItsObject) {
    Journal journal;
    Recorder& r = MakeRecorded(journal, "Timer");
    RunFrames(1);
    journal.clear();
    r.SetEnabled(false);
    RunFrames(1);
    r.SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(r.gameObject().IsActiveInHierarchy());
    // There is no second Timer:first: switching a behaviour off and on does not start it anew.
    EXPECT_EQ(journal, (Journal{"Timer:disabled", "Timer:enabled", "Timer:frame"}));
}

TEST(EngineLifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesReportIt) {
    Journal journal;
    Recorder& enemy = MakeRecorded(journal, "Enemy");
    Recorder& bar = MakeRecorded(journal, "HealthBar", &enemy.transform());
    Recorder& killer = MakeRecorded(journal, "Killer");
    // Handles are used because the objects are gone after the frame; a plain pointer would dangle,
    // whereas a Ref reports the loss and gives null.
    const Ref<GameObject> enemyRef(&enemy.gameObject());
    const Ref<Recorder> barRef(&bar);
    RunFrames(1);
    journal.clear();

    killer.onFrame = [&](Recorder&) {
        GameObject::Destroy(enemyRef.Get());
        EXPECT_TRUE(enemyRef.IsAlive()) << "still there for the rest of the frame";
        EXPECT_TRUE(enemyRef->IsDestroying());
        // Destroying Enemy marks its child's behaviour in the same call, before anything is
        // removed.
        EXPECT_TRUE(barRef->IsDestroying());
    };
    RunFrames(1);
    EXPECT_FALSE(enemyRef.IsAlive());
    EXPECT_EQ(enemyRef.Get(), nullptr);
    EXPECT_FALSE(barRef);
    EXPECT_EQ(GameObject::Find("HealthBar"), nullptr);
    // Enemy and HealthBar were created before Killer, so they had their frame call before the
    // request. At the end both are disabled first and then both destroyed, parent ahead of child
    // each time.
    EXPECT_EQ(journal, (Journal{"Enemy:frame", "HealthBar:frame", "Killer:frame", "Enemy:disabled",
                                "HealthBar:disabled", "Enemy:destroyed", "HealthBar:destroyed"}));
}

TEST(EngineLifeCycleTest, DestroyingTwiceOrAChildOfADestroyedParentIsHarmless) {
    Journal journal;
    Recorder& parent = MakeRecorded(journal, "Parent");
    Recorder& child = MakeRecorded(journal, "Child", &parent.transform());
    // The child is requested by itself and again through its parent, and the parent twice, yet
    // each must be destroyed exactly once.
    GameObject::Destroy(&child.gameObject());
    GameObject::Destroy(&parent.gameObject());
    GameObject::Destroy(&parent.gameObject());
    GameObject::Destroy(nullptr);
    RunFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Child:destroyed"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Parent:destroyed"), 1);
    EXPECT_EQ(ObjectWorld::Instance().ObjectCount(), 0u);
}

TEST(EngineLifeCycleTest, AnObjectNeverActivatedIsDestroyedWithoutCalls) {
    Journal journal;
    GameObject* object = GameObject::Create("Spare");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "Spare");
    GameObject::Destroy(object);
    RunFrames(1);
    // The created call never ran, so the matching disabled and destroyed calls are left out too.
    EXPECT_TRUE(journal.empty());
}

TEST(EngineLifeCycleTest, InactiveObjectsAreNotVisitedPerFrame) {
    Journal journal;
    std::vector<Recorder*> pool;
    for (int i = 0; i < 200; ++i) pool.push_back(&MakeRecorded(journal, "Pooled"));
    for (int i = 0; i < 199; ++i) pool[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
    // 200 objects less the 199 switched off leaves one live behaviour, and the frame below logs
    // calls for that one alone.
    EXPECT_EQ(ObjectWorld::Instance().LiveBehaviourCount(), 1u);
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"Pooled:first", "Pooled:frame"}));
}

TEST(EngineLifeCycleTest, AppPauseAndQuitReachEveryLiveBehaviour) {
    Journal journal;
    MakeRecorded(journal, "Live");
    // Switched off before the journal is cleared, so a line from it below would mean that an
    // inactive behaviour was reached.
    MakeRecorded(journal, "Off").gameObject().SetActive(false);
    journal.clear();
    Engine::Instance().SetAppPaused(true);
    Engine::Instance().SetAppPaused(false);
    Engine::Instance().Quit();
    EXPECT_EQ(journal, (Journal{"Live:paused", "Live:resumed", "Live:quit"}));
}

TEST(EngineLifeCycleTest, LookupsByNameAndType) {
    Journal journal;
    Recorder& canvas = MakeRecorded(journal, "MainCanvas");
    Recorder& hud = MakeRecorded(journal, "HUD", &canvas.transform());
    MakeRecorded(journal, "Score", &hud.transform());
    hud.gameObject().SetActive(false);

    EXPECT_EQ(canvas.gameObject().FindChild("HUD"), &hud.gameObject()) << "inactive children count";
    EXPECT_EQ(canvas.gameObject().FindChild("Score"), nullptr) << "direct children only";
    // FindDeep follows a path of names from the object down, through the inactive HUD as well.
    EXPECT_NE(canvas.gameObject().FindDeep("HUD/Score"), nullptr);
    EXPECT_EQ(GameObject::Find("MainCanvas"), &canvas.gameObject());
    EXPECT_EQ(GameObject::Find("HUD"), nullptr) << "scene lookups see active objects only";
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), &canvas);
    // Only MainCanvas counts: HUD is off, and Score is inactive through its parent. Passing true
    // includes both and gives 3.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 3u);
}

// ---- instantiation of templates ----

Journal* g_ProbeJournal = nullptr;

// Notes, in its created call, whether its reference already points at the new copy.
class Probe : public Behaviour {
public:
    Ref<GameObject> m_Other;
    void OnCreated() override {
        // The name after the second colon is the referenced object as seen during the call, or
        // none if the reference is empty.
        g_ProbeJournal->push_back(gameObject().name() + ":created:" + (m_Other ? m_Other->name() : "none"));
    }
    void OnFirstFrame() override { g_ProbeJournal->push_back(gameObject().name() + ":first"); }
};

TEST(EngineLifeCycleTest, InstantiateRunsCreatedCallsInTreeOrderAfterReferencesAreSet) {
    Journal journal;
    g_ProbeJournal = &journal;
    ComponentRegistry registry;
    registry.Register<Probe>("Probe").Field("m_Other", &Probe::m_Other);
    // The path Slots/Slot names an object that comes later in the tree than the Board referring to
    // it, so the reference can be set only once the whole tree exists.
    const auto read = ObjectTemplate::Read(R"({
        "name": "Board", "components": [{"type": "Probe", "m_Other": {"ref": "Slots/Slot"}}],
        "children": [
            {"name": "Slots", "components": [{"type": "Probe", "m_Other": {"ref": ""}}],
             "children": [{"name": "Slot", "components": [{"type": "Probe"}]}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}
        ]})", "Level/Board.json", registry, nullptr);
    ASSERT_TRUE(read.value) << read.error;

    GameObject* board = GameObject::Instantiate(read.value.get());
    ASSERT_NE(board, nullptr);
    // Board already sees Slot, although Slot's own created call comes last. Hidden is inactive and
    // leaves no line, here or in the frame below.
    EXPECT_EQ(journal, (Journal{"Board:created:Slot", "Slots:created:Board", "Slot:created:none"}));
    // The reference must lead to the slot of this very copy, not merely to some object of that
    // name.
    EXPECT_EQ(board->GetComponent<Probe>()->m_Other.Get(), board->FindDeep("Slots/Slot"));

    journal.clear();
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"Board:first", "Slots:first", "Slot:first"}));
    EXPECT_EQ(GameObject::Instantiate(nullptr), nullptr);
}

}  // namespace
}  // namespace korvanta
