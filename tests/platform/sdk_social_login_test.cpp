/*
 * Drives the shared login SDK object through initialisation, app activation and its overlay. The
 * order matters: activation is refused and overlay changes go unreported until Initialize has been
 * called.
 */
#include <gtest/gtest.h>

#include "platform/social_login_sdk.h"

namespace korvanta {
namespace {

class SocialLoginSdkTest : public ::testing::Test {
protected:
    // The instance is shared by the whole process, so it is reset on both sides of a test to keep
    // state from leaking into the next.
    void SetUp() override { SocialLoginSdk::ResetForTests(); }
    void TearDown() override { SocialLoginSdk::ResetForTests(); }
};

TEST_F(SocialLoginSdkTest, InitialiseThenActivateTheApp) {
    SocialLoginSdk& sdk = SocialLoginSdk::Shared();
    EXPECT_FALSE(sdk.ActivateApp()) << "not before initialisation";
    int completions = 0;
    sdk.Initialize([&] { ++completions; }, {});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.ActivateApp());
    // A repeated Initialize still calls its completion before returning, but does not add an
    // activation.
    sdk.Initialize([&] { ++completions; }, {});
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(sdk.ActivationCount(), 1);
}

TEST_F(SocialLoginSdkTest, ItsOverlayStopsAndRestartsTheGamesClock) {
    SocialLoginSdk& sdk = SocialLoginSdk::Shared();
    float timeScale = 1;
    int calls = 0;
    sdk.ShowOverlay();
    sdk.Initialize({}, [&](bool isGameShown) {
        timeScale = isGameShown ? 1.0f : 0.0f;
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "nothing is reported before initialisation";
    // This counts as a change, so the ShowOverlay made before initialisation did not mark the
    // overlay as shown.
    sdk.ShowOverlay();
    EXPECT_EQ(timeScale, 0.0f);
    sdk.ShowOverlay();
    EXPECT_EQ(calls, 1) << "only changes are reported";
    sdk.HideOverlay();
    EXPECT_EQ(timeScale, 1.0f);
    EXPECT_EQ(calls, 2);
    SocialLoginSdk::ResetForTests();
    EXPECT_FALSE(SocialLoginSdk::Shared().IsInitialized());
}

}  // namespace
}  // namespace korvanta
