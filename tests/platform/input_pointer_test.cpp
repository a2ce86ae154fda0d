/*
 * Feeds pointer events into Input and checks what a frame then sees of them. Events are held as
 * they come, and BeginFrame turns them into the pointer flags, the touch list and the back key for
 * one frame, so a test sends events, begins a frame and reads. Down and up flags last a single
 * frame, and a touch stays listed through the frame that shows its end.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace korvanta {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Input is one object for the whole process, so it is reset on both sides of a test to keep
    // touches and settings, such as multi-touch switched off, from reaching the next.
    void SetUp() override { input.ResetForTests(); }
    void TearDown() override { input.ResetForTests(); }

    Input& input = Input::Instance();
};

TEST_F(InputTest, TapInsideOneFrameIsSeenAsPressAndRelease) {
    input.PressAt({10, 20});
    input.ReleaseAt({12, 22});
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Vec2{12, 22}));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
    ASSERT_EQ(input.TouchCount(), 1);
    // A touch has one phase per frame, so a press and release in the same frame are spread over
    // two: Began first, Ended next, and gone in the third. The pointer flags show both at once.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, PressHoldDragRelease) {
    input.PressAt({1, 1});
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerHeld());

    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    input.MoveTo({5, 3});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is taken from the last frame's place: (5, 3) minus (1, 1).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{4, 2}));
    EXPECT_EQ(input.PointerPosition(), (Vec2{5, 3}));

    input.ReleaseAt({5, 3});
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointerHeld());
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, EventsWaitForTheNextFrame) {
    input.BeginFrame();
    input.PressAt({3, 3});
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_EQ(input.TouchCount(), 0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
}

TEST_F(InputTest, MouseHoverMovesThePointerOnly) {
    input.MoveTo({7, 8});
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{7, 8}));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetPointerHeld());
}

TEST_F(InputTest, SecondFingerKeepsItsIdAndLeavesThePointerAlone) {
    input.PressAt({1, 1}, 0);
    input.PressAt({9, 9}, 3);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    // GetTouch takes a place in the list, not a finger id: finger 3 is at index 1.
    EXPECT_EQ(input.GetTouch(1).fingerId, 3);
    EXPECT_EQ(input.PointerPosition(), (Vec2{1, 1}));

    input.MoveTo({8, 8}, 3);
    input.ReleaseAt({8, 8}, 3);
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_TRUE(input.GetPointerHeld());
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnored) {
    input.SetMultiTouchEnabled(false);
    input.PressAt({1, 1}, 0);
    input.PressAt({9, 9}, 1);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, CanceledTouchEndsWithoutMovingAndReleasesThePointer) {
    input.PressAt({4, 4});
    input.BeginFrame();
    input.CancelTouch(0);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{4, 4}));
    EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(InputTest, BackKeyLastsOneFrame) {
    input.PressBack();
    input.BeginFrame();
    EXPECT_TRUE(input.BackPressed());
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
}

}  // namespace
}  // namespace korvanta
