/*
 * Tests the animator, which plays clips from a JSON controller and moves between them on named
 * triggers. A trigger stays latched until a transition uses it, it is reset, or the object is
 * hidden. The fixture builds a popup with one child and an event counter, and time moves only
 * through AdvanceAll. The step that takes a transition enters the new clip at time 0, so tests
 * spend one step on entering before they measure progress. The closing test feeds broken
 * controllers and reads the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/easing.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace korvanta {
namespace {

// The methods animation events call, counted.
class EventCounter : public Behaviour {
public:
    void OnChange() { ++changes; }
    // Hides the object from inside the event call, so the animator is deactivated while it is
    // still advancing its own clip.
    void OnClosed() {
        ++closes;
        gameObject().SetActive(false);
    }
    int changes = 0;
    int closes = 0;
};

// Appear plays from Hidden only; Pulse may start from any clip; Flip has a mid-clip event.
constexpr const char* kController = R"({
  "entry": "Hidden",
  "clips": [
    {"name": "Hidden", "tracks": [{"property": "scale", "to": [0, 0]}]},
    {"name": "Appear", "next": "Shown",
     "tracks": [{"property": "position", "from": [0, 0], "to": [4, 0], "duration": 1, "ease": "InQuad"}]},
    {"name": "Shown"},
    {"name": "Pulse", "duration": 2, "tracks": [{"path": "Child", "property": "rotation", "from": 0, "to": 90}]},
    {"name": "Flip", "duration": 1, "events": [{"time": 0.5, "method": "OnChange"}]},
    {"name": "Close", "duration": 0.5, "events": [{"time": 0.5, "method": "OnClosed"}]}
  ],
  "transitions": [
    {"from": "Hidden", "trigger": "Appear", "to": "Appear"},
    {"trigger": "Pulse", "to": "Pulse"},
    {"trigger": "Flip", "to": "Flip"},
    {"trigger": "Close", "to": "Close"}
  ]
})";

class AnimAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller names its event methods as plain strings, and this registration ties
        // those names to member functions.
        ComponentRegistry::Instance()
            .Register<EventCounter>("AnimTestEventCounter")
            .Method("OnChange", &EventCounter::OnChange)
            .Method("OnClosed", &EventCounter::OnClosed);
        object = GameObject::Create("Popup");
        child = GameObject::Create("Child", &object->transform());
        counter = object->AddComponent<EventCounter>();
        animator = object->AddComponent<Animator>();
        animator->SetController(kController);
        ASSERT_TRUE(animator->HasController());
    }

    void Step(float dt, int times = 1) {
        // The same step is passed as scaled and as unscaled time, so the clock an animator follows
        // makes no difference here.
        for (int i = 0; i < times; ++i) Animator::AdvanceAll(dt, dt);
    }

    GameObject* object = nullptr;
    GameObject* child = nullptr;
    EventCounter* counter = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimAnimatorTest, TriggerLatchesUntilATransitionConsumesIt) {
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Hidden");
    EXPECT_EQ(object->transform().LocalScale(), (Vec2{0, 0}));

    animator->SetTrigger("appear");  // names are case-sensitive
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Hidden");

    animator->SetTrigger("Appear");
    // Setting a latched trigger again does not queue a second one: a single transition clears it.
    animator->SetTrigger("Appear");
    EXPECT_TRUE(animator->IsTriggerSet("Appear"));
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Appear");
    EXPECT_FALSE(animator->IsTriggerSet("Appear")) << "one transition consumed it";

    Step(0.5f);
    // The step before only entered the clip, so its time is now 0.5. InQuad squares that to 0.25,
    // which puts x at 1 on the way from 0 to 4.
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 4 * Easing::Evaluate(Ease::InQuad, 0.5f));
    Step(0.5f);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 4);
    // The clip reached its end in the previous step and was still current there; its "next" is
    // followed in this one.
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Shown") << "the clip's next follows its end";
}

TEST_F(AnimAnimatorTest, SettingALatchedTriggerEverySecondDoesNotRestartTheClip) {
    animator->SetTrigger("Appear");
    // One step enters Appear and ten play its one second, so 25 steps leave plenty of room to
    // settle in Shown.
    Step(0.1f, 25);
    ASSERT_EQ(animator->CurrentClip(), "Shown");
    for (int second = 0; second < 3; ++second) {
        // Imitates a caller that resets and sets the same trigger each second. Appear can be
        // entered from Hidden only, so the trigger stays latched and Shown keeps playing.
        animator->ResetTrigger("Appear");
        animator->SetTrigger("Appear");
        Step(0.25f, 4);
        EXPECT_EQ(animator->CurrentClip(), "Shown");
        EXPECT_TRUE(animator->IsTriggerSet("Appear")) << "no transition leaves Shown with it";
    }

    animator->SetTrigger("Pulse");
    Step(0.1f);
    Step(0.5f);
    // Without that rule the clip would restart here. Instead it has run 0.5 + 0.5 = 1 of its 2
    // seconds, so the child is halfway to 90 degrees.
    animator->SetTrigger("Pulse");  // an "Any" transition does not re-enter its own clip
    Step(0.5f);
    EXPECT_EQ(animator->CurrentClip(), "Pulse");
    EXPECT_FLOAT_EQ(animator->ClipTime(), 1.0f);
    EXPECT_FLOAT_EQ(child->transform().LocalRotation(), 45);
}

TEST_F(AnimAnimatorTest, ResetTriggerWithdrawsIt) {
    animator->SetTrigger("Appear");
    animator->ResetTrigger("Appear");
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Hidden");
}

TEST_F(AnimAnimatorTest, MidClipEventIsCalledOnceWhenTheClipPassesIt) {
    animator->SetTrigger("Flip");
    Step(0.0f);  // enters Flip at time 0
    Step(0.3f);
    EXPECT_EQ(counter->changes, 0);
    // The clip goes from 0.3 to 0.6 and so crosses the event at 0.5.
    Step(0.3f);
    EXPECT_EQ(counter->changes, 1);
    // Flip lasts one second and has no "next", so it stays on its last frame for most of these
    // steps.
    Step(0.3f, 5);
    EXPECT_EQ(counter->changes, 1) << "a held last frame calls nothing again";

    // Flip cannot be entered from itself, so the test passes through Pulse to play it a second
    // time.
    animator->SetTrigger("Pulse");
    Step(0.1f);
    animator->SetTrigger("Flip");
    // The first step enters Flip at time 0. The second jumps from 0 past both the event at 0.5 and
    // the clip's end at 1, and the event must be called exactly once.
    Step(2.0f, 2);  // one long frame jumps over the event's time: still called
    EXPECT_EQ(counter->changes, 2);
}

TEST_F(AnimAnimatorTest, EndEventThatHidesTheObjectEndsTheAnimation) {
    animator->SetTrigger("Close");
    // The steps enter the clip, reach 0.25, then reach 0.5, where the event sits on the clip's
    // very end and hides the object. The fourth step must not call it again.
    Step(0.25f, 4);
    EXPECT_EQ(counter->closes, 1);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
}

TEST_F(AnimAnimatorTest, ShowingTheObjectAgainReplaysFromTheEntryClip) {
    animator->SetTrigger("Appear");
    Step(0.1f, 20);
    ASSERT_EQ(animator->CurrentClip(), "Shown");
    animator->SetTrigger("Flip");
    object->SetActive(false);
    object->SetActive(true);
    // No step has run since the object was shown, so the return to the entry clip happens on
    // activation itself.
    EXPECT_EQ(animator->CurrentClip(), "Hidden");
    EXPECT_FALSE(animator->IsTriggerSet("Flip")) << "hiding forgets the latched triggers";

    animator->SetTrigger("Appear");
    Step(0.1f);
    EXPECT_EQ(animator->CurrentClip(), "Appear");
    // The earlier run left x at 4, so reading 0 shows that entering the clip applies its first
    // values at once.
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 0) << "played from its beginning";
}

TEST_F(AnimAnimatorTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    animator->SetTrigger("Pulse");
    Step(0.1f);
    Step(1.0f);
    animator->SetEnabled(false);
    Step(1.0f);
    // One of Pulse's two seconds had played, giving 45 degrees. The disabled second adds nothing,
    // and disabling does not put the child back.
    EXPECT_FLOAT_EQ(child->transform().LocalRotation(), 45);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentClip(), "Hidden");
}

TEST(AnimControllerTest, RefusedControllersNameTheObjectAndThePlace) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text has a single mistake, paired with a fragment the message must contain: broken
    // JSON, an unknown property, a number where scale needs a pair, an unknown ease, a repeated
    // clip name, a "next" or a transition to a clip that does not exist, and an unknown key.
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "opacty", "to": 1}]}]})", "opacty"},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "scale", "to": 1}]}]})", "[x, y]"},
        {R"({"clips": [{"name": "A", "tracks": [{"property": "opacity", "to": 1, "ease": "Bouncy"}]}]})", "Bouncy"},
        {R"({"clips": [{"name": "A"}, {"name": "A"}]})", "named twice"},
        {R"({"clips": [{"name": "A", "next": "B"}]})", "\"B\""},
        {R"({"clips": [{"name": "A"}], "transitions": [{"trigger": "T", "to": "Nowhere"}]})", "Nowhere"},
        {R"({"clips": [{"name": "A", "speed": 2}]})", "speed"},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Banner");
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(c.text);
        EXPECT_FALSE(animator->HasController()) << c.text;
        // The refusal must be the newest log line. An empty log gives empty text, so the searches
        // below fail cleanly instead of reading the back of an empty list.
        const std::string line = Log::RecentLines().empty() ? "" : Log::RecentLines().back();
        EXPECT_NE(line.find("Banner"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        animator->SetTrigger("T");
        Animator::AdvanceAll(0.1f, 0.1f);
        // An animator whose controller was refused still accepts triggers and being advanced, but
        // has no transition to consume them.
        EXPECT_TRUE(animator->IsTriggerSet("T"));
    }
}

}  // namespace
}  // namespace korvanta
