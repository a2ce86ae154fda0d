/*
 * Drives the shared Tweens instance by hand: a test starts a tween on one object, steps time with
 * Advance and reads the transform or tint back. Advance takes the scaled step first and the
 * unscaled step second, and SetUnscaled picks which of the two a tween follows. The last test
 * leaves Advance alone and lets Engine::RunFrame do the stepping through FrameClock. The checks
 * cover the values part way, the exact end value and how often the completion callback runs.
 */
#include <gtest/gtest.h>

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/tintable.h"
#include "platform/tweens.h"

namespace korvanta {
namespace {

// A stand-in for a sprite renderer's colour.
class Tint : public Component, public Tintable {
public:
    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }
    Color color = Color::White();
};

class AnimTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Icon");
        // Starting at (1, 1) rather than the origin lets the checks tell a tween that runs from
        // the current position from one that starts at zero.
        object->transform().SetPosition({1, 1});
    }

    Tweens& tweens = Tweens::Instance();
    GameObject* object = nullptr;
};

TEST_F(AnimTweenTest, MoveEasesToItsTargetAndThenCallsBackOnce) {
    int completions = 0;
    tweens.Move(*object, {5, 1}, 1.0f).SetEase(Ease::InOutQuad).OnComplete([&] {
        ++completions;
        EXPECT_EQ(object->transform().Position(), (Vec2{5, 1})) << "the end value is in place first";
    });
    tweens.Advance(0.25f, 0.25f);
    // A quarter of the one second has passed, so x is the start 1 plus the eased share of the
    // distance 4.
    EXPECT_FLOAT_EQ(object->transform().Position().x, 1 + 4 * Easing::Evaluate(Ease::InOutQuad, 0.25f));
    // 0.75 of 1 second so far, so the callback must still be waiting.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(completions, 0);
    tweens.Advance(0.5f, 0.5f);  // overshoots the end: lands on it
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object->transform().Position(), (Vec2{5, 1}));
    // A further step after the end shows that the finished tween is gone and cannot call back
    // again.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(AnimTweenTest, PressFeedbackScalesDownThenBackAndActsAfterTheFirstHalf) {
    bool acted = false;
    // The callback starts the next tween while Advance is still running, so Advance has to cope
    // with tweens added from inside it.
    tweens.Scale(*object, {0.9f, 0.9f}, 0.05f).OnComplete([&] {
        tweens.Scale(*object, {1, 1}, 0.05f);
        acted = true;
    });
    tweens.Advance(0.05f, 0.05f);
    EXPECT_TRUE(acted);
    // The scale back up began in this very step but has not moved yet: it takes no share of the
    // time already spent.
    EXPECT_EQ(object->transform().LocalScale(), (Vec2{0.9f, 0.9f}));
    tweens.Advance(0.05f, 0.05f);
    EXPECT_EQ(object->transform().LocalScale(), (Vec2{1, 1}));
}

TEST_F(AnimTweenTest, UnscaledTweensIgnoreTheTimeScale) {
    tweens.MoveLocal(*object, {3, 1}, 1.0f).SetUnscaled();
    tweens.Scale(*object, {2, 2}, 1.0f);
    // The scaled step is 0 and the unscaled step is a full second, so the move finishes while the
    // scale stays at its start.
    tweens.Advance(0.0f, 1.0f);  // time scale 0
    EXPECT_EQ(object->transform().LocalPosition(), (Vec2{3, 1}));
    EXPECT_EQ(object->transform().LocalScale(), (Vec2{1, 1}));
}

TEST_F(AnimTweenTest, FadeChangesOnlyTheOpacityAfterItsDelay) {
    Tint* tint = object->AddComponent<Tint>();
    tint->color = {1, 0, 0, 1};
    tweens.Fade(*object, 0, 1.0f).SetDelay(0.5f);
    tweens.Advance(0.5f, 0.5f);
    // The first half second is used up by the delay, leaving the opacity at 1.
    EXPECT_EQ(tint->color.a, 1);
    tweens.Advance(0.5f, 0.5f);
    // Half of the one second fade from 1 to 0 gives 0.5, so the duration counts from the end of
    // the delay.
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
    EXPECT_EQ(tint->color.r, 1);
}

TEST_F(AnimTweenTest, KilledTweensStopWhereTheyAreUnlessAskedToComplete) {
    int completions = 0;
    TweenHandle stopped = tweens.Move(*object, {5, 1}, 1.0f).OnComplete([&] { ++completions; });
    tweens.Advance(0.5f, 0.5f);
    stopped.Kill();
    tweens.Advance(0.5f, 0.5f);
    // Killed half way, x stays at 1 + 4 * 0.5 = 3, and the later step does not move it.
    EXPECT_FLOAT_EQ(object->transform().Position().x, 3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsActive());

    tweens.Move(*object, {9, 1}, 1.0f).OnComplete([&] { ++completions; });
    // Passing true finishes the tween on the spot: the end value is set and the callback runs
    // without any Advance.
    tweens.KillAll(*object, true);
    EXPECT_EQ(object->transform().Position(), (Vec2{9, 1}));
    EXPECT_EQ(completions, 1);
    tweens.Advance(1.0f, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimTweenTest, TheFrameLoopAdvancesTweensByTheFrameClock) {
    bool done = false;
    tweens.MoveLocal(*object, {2, 1}, 0.5f).OnComplete([&] { done = true; });
    // Both tweens write the local position of the same object. The y of 5 below is half way from 1
    // to 9, although the other tween heads for y 1.
    tweens.MoveLocal(*object, {1, 9}, 1.0f).SetUnscaled();  // half way after half a real second
    // At this scale a frame of 0.5 gives 0.25 scaled seconds, so the 0.5 second tween needs two
    // frames.
    FrameClock::Instance().SetTimeScale(0.5f);
    Engine::Instance().RunFrame(0.5f);
    EXPECT_FALSE(done) << "a quarter second of scaled time";
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 5);
    Engine::Instance().RunFrame(0.5f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace korvanta
