/*
 * Drives Engine::RunFrame one frame at a time, mostly comparing the calls it makes with an
 * expected journal. Systems, the backend and recorded behaviours append to one shared vector,
 * which makes their relative order visible. The engine, input, clock and object world are
 * process-wide, so a test that installs a local backend unhooks it before leaving. The last test
 * covers ResetAllProcessState, which empties the world and restarts the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_recorder.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object_world.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

using testing::MakeRecorded;
using testing::Recorder;
using Journal = std::vector<std::string>;

// Indexed by the numeric value of FramePhase, so the order here must match the enum.
const char* const kPhaseNames[] = {"input", "first-frame", "every-frame", "routines", "animation",
                                   "contacts", "draw", "end-of-frame", "destruction"};

class PhaseLogger : public FrameSystem {
public:
    explicit PhaseLogger(Journal& journal) : m_Journal(&journal) {}
    void RunPhase(FramePhase phase) override {
        m_Journal->push_back(std::string("system:") + kPhaseNames[static_cast<int>(phase)]);
    }

private:
    Journal* m_Journal;
};

class LoggingBackend : public Backend {
public:
    explicit LoggingBackend(Journal& journal) : m_Journal(&journal) {}
    bool PollInput() override {
        m_Journal->push_back("backend:poll");
        // A false result is the request to quit; the public flag lets a test raise it before the
        // frame.
        return !quit;
    }
    void Present() override { m_Journal->push_back("backend:present"); }
    FileResult SaveScreenshot(const std::string& path) override { return {false, path}; }
    bool quit = false;

private:
    Journal* m_Journal;
};

TEST(EngineFrameTest, OneFrameRunsItsPhasesInOrder) {
    Journal journal;
    PhaseLogger systems(journal);
    // The logger joins each phase, so a phase leaves a line even when nothing else happens in it.
    for (int p = 0; p < kFramePhaseCount; ++p) Engine::Instance().AddSystem(static_cast<FramePhase>(p), systems);
    LoggingBackend backend(journal);
    Engine::Instance().SetBackend(&backend);

    Recorder& tower = MakeRecorded(journal, "Tower");
    // The journal is a parameter, not a capture: the lambda is a temporary, and a coroutine
    // resumed after it is gone could not read its captures. The reference parameter is kept in the
    // coroutine frame.
    tower.StartRoutine([](Journal& j) -> Routine {
        co_await NextFrame();
        j.push_back("routine:wait over");
        co_await EndOfFrame();
        j.push_back("routine:end of frame");
    }(journal));
    tower.onFrame = [](Recorder& self) { GameObject::Destroy(&self.gameObject()); };
    // Drops the lines written during setup, so the comparison starts with the frame itself.
    journal.clear();

    EXPECT_TRUE(Engine::Instance().RunFrame(0.1f));
    Engine::Instance().SetBackend(nullptr);
    // Destroy is requested during Tower:frame, yet Tower's routine still gets through both waits
    // in this frame; the disabled and destroyed calls follow only after the end-of-frame phase.
    EXPECT_EQ(journal, (Journal{"backend:poll", "system:input", "Tower:first", "system:first-frame", "Tower:frame",
                                "system:every-frame", "routine:wait over", "system:routines", "system:animation",
                                "system:contacts", "system:draw", "backend:present", "routine:end of frame",
                                "system:end-of-frame", "Tower:disabled", "Tower:destroyed", "system:destruction"}));
}

TEST(EngineFrameTest, AQuitRequestFromTheBackendEndsTheLoopAfterTheFrame) {
    Journal journal;
    LoggingBackend backend(journal);
    backend.quit = true;
    Engine::Instance().SetBackend(&backend);
    MakeRecorded(journal, "Saver");
    journal.clear();
    EXPECT_FALSE(Engine::Instance().RunFrame(0.1f));
    Engine::Instance().SetBackend(nullptr);
    // RunFrame returned false, but the frame was still played to its end, Present included.
    EXPECT_EQ(journal, (Journal{"backend:poll", "Saver:first", "Saver:frame", "backend:present"}));
}

TEST(EngineFrameTest, ASystemLeavesTheLoopWhenItIsDestroyed) {
    Journal journal;
    {
        PhaseLogger systems(journal);
        Engine::Instance().AddSystem(FramePhase::Draw, systems);
        // Adding a system twice to one phase must not double its calls. The first frame logs one
        // line, and the second, run after the logger's scope has closed, logs none.
        Engine::Instance().AddSystem(FramePhase::Draw, systems);
        Engine::Instance().RunFrame(0.1f);
    }
    Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(journal, (Journal{"system:draw"}));
}

TEST(EngineFrameTest, ATapInsideOneFrameIsSeenAsPressAndRelease) {
    // Both events arrive before the frame starts, and neither may hide the other.
    Input::Instance().PressAt({10, 20});
    Input::Instance().ReleaseAt({10, 20});
    bool down = false;
    bool up = false;
    Journal journal;
    MakeRecorded(journal, "Board").onFrame = [&](Recorder&) {
        down = Input::Instance().GetPointerDown();
        up = Input::Instance().GetPointerUp();
    };
    Engine::Instance().RunFrame(0.1f);
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
}

TEST(EngineFrameTest, TheClockIsScaledAndConstantWithinAFrame) {
    FrameClock& clock = FrameClock::Instance();
    Journal journal;
    std::vector<double> seen;
    MakeRecorded(journal, "A").onFrame = [&](Recorder&) {
        seen.push_back(clock.Time());
        // The readings on either side of this call must agree, and the DeltaTime of this frame
        // stays 0.2.
        clock.SetTimeScale(0.5f);  // from the next frame on
        seen.push_back(clock.Time());
    };
    Engine::Instance().RunFrame(0.2f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
    Engine::Instance().RunFrame(0.2f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.2f);
    // Scaled time is 0.2 * 1 + 0.2 * 0.5 = 0.3, while real time ignores the scale and reaches 0.4.
    EXPECT_NEAR(clock.Time(), 0.3, 1e-6);
    EXPECT_NEAR(clock.RealTime(), 0.4, 1e-6);
    EXPECT_EQ(clock.FrameCount(), 2u);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[2], seen[3]);
    // A negative scale is clamped to 0, so time can stop but not run backwards.
    clock.SetTimeScale(-1.0f);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
}

// ---- the reset between tests ----

int g_ModuleState = 0;

TEST(EngineProcessResetTest, ForgetsObjectsClockIdsAndEveryRegisteredState) {
    // A static initialiser runs once per process, so repeating the test does not register the
    // callback again.
    static const bool registered = (RegisterProcessReset([] { g_ModuleState = 0; }), true);
    (void)registered;
    g_ModuleState = 7;
    Journal journal;
    MakeRecorded(journal, "Left over");
    FrameClock::Instance().SetTimeScale(3.0f);
    Engine::Instance().RunFrame(0.1f);

    ResetAllProcessState();
    EXPECT_EQ(g_ModuleState, 0);
    EXPECT_EQ(ObjectWorld::Instance().ObjectCount(), 0u);
    EXPECT_EQ(ObjectWorld::Instance().LiveBehaviourCount(), 0u);
    EXPECT_EQ(GameObject::Find("Left over"), nullptr);
    EXPECT_EQ(FrameClock::Instance().FrameCount(), 0u);
    EXPECT_EQ(FrameClock::Instance().TimeScale(), 1.0f);
    // Instance ids start over as well: the first object after a reset gets 1.
    EXPECT_EQ(GameObject::Create("First")->InstanceId(), 1u);
    journal.clear();
    Engine::Instance().RunFrame(0.1f);
    EXPECT_TRUE(journal.empty()) << "no call reaches an object of the test before";
}

}  // namespace
}  // namespace korvanta
