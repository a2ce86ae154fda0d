/*
 * Runs coroutines owned by a Recorder through whole engine frames and checks in which frame, and
 * at which point of it, their steps happen. The owner's life-cycle calls and a routine's own steps
 * can go into the same journal, so their order can be compared; other tests read a counter after a
 * known number of RunFrame calls. Deactivation, a stop call, destruction and an exception are the
 * early endings covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_recorder.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/routine_scheduler.h"

namespace korvanta {
namespace {

using testing::MakeRecorded;
using testing::Recorder;
using Journal = std::vector<std::string>;

// The frame in which a routine started from an every-frame call of frame 1 gets past its wait.
template <class MakeWait>
int FrameOfResume(float dt, MakeWait makeWait) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Owner");
    int resumedAt = 0;
    owner.onFrame = [&](Recorder& self) {
        self.onFrame = nullptr;
        self.StartRoutine([](MakeWait make, int* at) -> Routine {
            co_await make();
            *at = static_cast<int>(FrameClock::Instance().FrameCount());
        }(makeWait, &resumedAt));
    };
    // The cap of 1000 frames turns a wait that never ends into a result of 0, which matches no
    // expected frame, instead of a test that hangs.
    for (int frame = 0; frame < 1000 && resumedAt == 0; ++frame) Engine::Instance().RunFrame(dt);
    return resumedAt;
}

TEST(EngineRoutineTest, StartingRunsUpToTheFirstWait) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Owner");
    // The journal goes in as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would live in this temporary lambda, gone before the second step
    // runs.
    const RoutineHandle handle = owner.StartRoutine([](Journal& j) -> Routine {
        j.push_back("step 1");
        co_await NextFrame();
        j.push_back("step 2");
    }(journal));
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(journal.back(), "step 1");
    Engine::Instance().RunFrame(0.1f);
    // That this is the last entry also shows that waiting routines resume after the every-frame
    // calls, since the owner's own "frame" line was written in the same RunFrame.
    EXPECT_EQ(journal.back(), "step 2");
    EXPECT_EQ(RoutineScheduler::Instance().CountOf(owner), 0);
}

// Expected frames count on from frame 1. At 0.1 s a frame, one second takes ten more frames, so
// 11; at half speed a frame adds 0.05 s, so twenty more make 21. WaitRealtime(0.25f) needs three
// frames and ends in frame 4 even at scale zero. The clock reads 0.4 s in frame 4 and 0.5 s in
// frame 5, so the test against 0.45 passes in frame 5.
TEST(EngineRoutineTest, WaitsEndOnTheRightClockAndNeverInTheFrameTheyBegan) {
    struct Case {
        const char* what;
        float timeScale;
        float dt;
        std::function<int(float)> run;
        int frame;
    };
    const std::vector<Case> cases = {
        {"one second at 0.1 s a frame", 1.0f, 0.1f, [](float dt) { return FrameOfResume(dt, [] { return Wait(1.0f); }); }, 11},
        {"scaled clock at half speed", 0.5f, 0.1f, [](float dt) { return FrameOfResume(dt, [] { return Wait(1.0f); }); }, 21},
        {"real time ignores the scale", 0.5f, 0.1f, [](float dt) { return FrameOfResume(dt, [] { return WaitRealtime(1.0f); }); }, 11},
        {"real time runs while the game clock stands", 0.0f, 0.1f,
         [](float dt) { return FrameOfResume(dt, [] { return WaitRealtime(0.25f); }); }, 4},
        {"a zero wait still waits a frame", 1.0f, 0.1f, [](float dt) { return FrameOfResume(dt, [] { return Wait(0.0f); }); }, 2},
        {"next frame", 1.0f, 0.1f, [](float dt) { return FrameOfResume(dt, [] { return NextFrame(); }); }, 2},
        {"until holds at once: still the next frame", 1.0f, 0.1f,
         [](float dt) { return FrameOfResume(dt, [] { return Until([] { return true; }); }); }, 2},
        {"until the clock passes 0.45 s", 1.0f, 0.1f,
         [](float dt) { return FrameOfResume(dt, [] { return Until([] { return FrameClock::Instance().Time() > 0.45; }); }); }, 5},
    };
    for (const Case& c : cases) {
        ResetAllProcessState();
        FrameClock::Instance().SetTimeScale(c.timeScale);
        EXPECT_EQ(c.run(c.dt), c.frame) << c.what;
    }
}

TEST(EngineRoutineTest, EndOfFrameLoopsResumeOncePerFrame) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Pause");
    int rounds = 0;
    owner.StartRoutine([](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await EndOfFrame();
        }
    }(&rounds));
    EXPECT_EQ(rounds, 1);
    for (int i = 0; i < 5; ++i) Engine::Instance().RunFrame(0.02f);
    // One round ran inside StartRoutine and one in each of the five frames.
    EXPECT_EQ(rounds, 6);
}

TEST(EngineRoutineTest, DeactivatingTheOwnerEndsItsRoutinesForGood) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Flyer");
    int ticks = 0;
    owner.StartRoutine([](int* n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    }(&ticks));
    Engine::Instance().RunFrame(0.1f);
    // No frame runs between the two calls, so the routine has to end inside SetActive(false)
    // itself; ticks stays at the 1 from the first frame because switching on again brings nothing
    // back.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(ticks, 1);
}

TEST(EngineRoutineTest, ARoutineThatSwitchesOffItsOwnObjectFinishesItsStep) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Coin");
    owner.StartRoutine([](Recorder& self, Journal& j) -> Routine {
        co_await NextFrame();
        // OnDisabled is called from inside SetActive, so its line comes before the rest of the
        // step. The step still runs on to its next co_await, and Destroy takes effect later, which
        // puts "destroyed" last.
        self.gameObject().SetActive(false);
        j.push_back("rest of the step");
        GameObject::Destroy(&self.gameObject());
        j.push_back("still in the step");
        co_await NextFrame();
        j.push_back("never");
    }(owner, journal));
    journal.clear();
    for (int i = 0; i < 3; ++i) Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(journal, (Journal{"Coin:first", "Coin:frame", "Coin:disabled", "rest of the step", "still in the step",
                                "Coin:destroyed"}));
}

TEST(EngineRoutineTest, AnObjectStopsTheRoutinesOfAnother) {
    Journal journal;
    Recorder& hand = MakeRecorded(journal, "Hand");
    Recorder& tutorial = MakeRecorded(journal, "Tutorial");
    int moves = 0;
    const auto mover = [](int* n) -> Routine {
        for (;;) {
            co_await Wait(0.1f);
            ++*n;
        }
    };
    hand.StartRoutine(mover(&moves));
    const RoutineHandle second = hand.StartRoutine(mover(&moves));
    Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(moves, 2);
    hand.StopRoutine(second);
    Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(moves, 3);
    // The every-frame calls come before waiting routines resume, so the remaining mover is stopped
    // in the first of these frames, ahead of its next move.
    tutorial.onFrame = [&](Recorder&) { hand.StopAllRoutines(); };
    for (int i = 0; i < 3; ++i) Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(moves, 3);
    EXPECT_TRUE(hand.gameObject().IsActiveInHierarchy());
}

TEST(EngineRoutineTest, RoutinesOfADestroyedObjectAreNeverResumed) {
    Journal journal;
    Recorder& enemy = MakeRecorded(journal, "Enemy");
    int resumed = 0;
    enemy.StartRoutine([](int* n) -> Routine {
        for (;;) {
            co_await EndOfFrame();
            ++*n;
        }
    }(&resumed));
    enemy.StartRoutine([](int* n) -> Routine {
        co_await Wait(0.5f);
        ++*n;
    }(&resumed));
    // Destruction waits for the end of the frame, late enough for one more EndOfFrame step. The
    // 0.5 s wait would be due in the fifth frame, well within the ten run here.
    GameObject::Destroy(&enemy.gameObject());
    for (int i = 0; i < 10; ++i) Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(resumed, 1) << "the end-of-frame step of the frame it died in, nothing after";
}

TEST(EngineRoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Journal journal;
    Recorder& popup = MakeRecorded(journal, "Popup");
    popup.gameObject().SetActive(false);
    bool ran = false;
    EXPECT_FALSE(popup.StartRoutine([](bool* r) -> Routine {
        *r = true;
        co_return;
    }(&ran)).IsValid());
    EXPECT_FALSE(ran);
}

TEST(EngineRoutineTest, NestedRoutinesRunAsOneStepOfTheCaller) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Slides");
    journal.clear();
    const auto slide = [](Journal& j, std::string name) -> Routine {
        j.push_back(name + " in");
        co_await NextFrame();
        j.push_back(name + " out");
    };
    owner.StartRoutine([](Journal& j, decltype(slide) s) -> Routine {
        co_await s(j, "A");
        co_await s(j, "B");
        j.push_back("done");
    }(journal, slide));
    EXPECT_EQ(journal, (Journal{"A in"}));
    journal.clear();
    // When a nested routine ends, its caller goes on at once: "A out" and "B in" fall in frame 1,
    // "B out" and "done" in frame 2, and frame 3 has no routine left to resume.
    for (int i = 0; i < 3; ++i) Engine::Instance().RunFrame(0.1f);
    EXPECT_EQ(journal, (Journal{"Slides:first", "Slides:frame", "A out", "B in", "Slides:frame", "B out", "done",
                                "Slides:frame"}));
    EXPECT_EQ(RoutineScheduler::Instance().CountOf(owner), 0);
}

TEST(EngineRoutineTest, RepeatingCallsFollowTheScaledClockUntilStopped) {
    Journal journal;
    Recorder& laser = MakeRecorded(journal, "Laser");
    int shots = 0;
    // The first call is due at 0.25 s and the following ones 0.5 s apart; each is made in the
    // first frame whose clock has reached it, and a third would fall after 1.0 s.
    laser.StartRepeating([&] { ++shots; }, 0.25f, 0.5f);
    int once = 0;
    // A repeat interval of zero means a single call.
    laser.StartRepeating([&] { ++once; }, 0.0f, 0.0f);
    for (int i = 0; i < 10; ++i) Engine::Instance().RunFrame(0.1f);  // clock at 1.0 s
    EXPECT_EQ(shots, 2);  // 0.3 s and 0.8 s
    EXPECT_EQ(once, 1);
    laser.gameObject().SetActive(false);
    laser.gameObject().SetActive(true);
    for (int i = 0; i < 10; ++i) Engine::Instance().RunFrame(0.1f);
    // Left running, it would have fired again by 2.0 s; deactivation ended it for good.
    EXPECT_EQ(shots, 2);
}

TEST(EngineRoutineTest, ARoutineThatThrowsIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    Recorder& owner = MakeRecorded(journal, "Spawner");
    owner.StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("no wave 7");
    }());
    Log::SetQuiet(true);
    // The first frame makes the routine throw; the second shows that the loop still runs and the
    // owner still gets its calls.
    Engine::Instance().RunFrame(0.1f);
    Engine::Instance().RunFrame(0.1f);
    Log::SetQuiet(false);
    const std::vector<std::string> lines = Log::RecentLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("a routine of Spawner ended on an error: no wave 7"), std::string::npos) << lines.back();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Spawner:frame"), 2);
    EXPECT_EQ(RoutineScheduler::Instance().CountOf(owner), 0);
}

}  // namespace
}  // namespace korvanta
