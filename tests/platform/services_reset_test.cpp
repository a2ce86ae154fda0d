/*
 * Changes the state of many process-wide services, calls ResetAllProcessState once and checks that
 * each change is gone. Tests share one process, so anything left over would leak into the next
 * test.
 */
#include "services_fixture.h"

#include "platform/ads_sdk.h"
#include "platform/local_date_time.h"
#include "platform/local_notification_service.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "platform/social_login_sdk.h"

namespace korvanta {
namespace {

using ServicesResetTest = ServicesTest;

TEST_F(ServicesResetTest, TheResetBetweenTestsPutsEveryServiceBack) {
    const LocalDateTime fixed = *LocalDateTime::FromParts(2001, 1, 1);
    WallClock::SetFixed(fixed);
    Random::Shared().Seed(5);
    Files::SimulateCrashBeforeRename(true);
    Preferences::Shared().SetInt("tmb", 1);
    LocalNotificationService::Shared();
    SocialLoginSdk::Shared().Initialize({}, {});
    Log::Write("before the reset");
    const std::string firstPrefs = Preferences::Shared().FilePath();

    ResetAllProcessState();

    // The clock was fixed in 2001, so a running clock cannot return the same moment.
    EXPECT_NE(WallClock::Now(), fixed);
    EXPECT_EQ(Random::Shared().CurrentSeed(), Random::kDefaultSeed);
    EXPECT_FALSE(SocialLoginSdk::Shared().IsInitialized());
    EXPECT_TRUE(Log::RecentLines().empty());
    // The new folder is set before the services are asked for again, and their file paths must
    // then lie in it.
    DataFolder::Set(PathOf("second"));
    Log::SetQuiet(true);
    EXPECT_EQ(Preferences::Shared().FilePath(), PathOf("second/prefs.json")) << "read again from the new folder";
    EXPECT_EQ(LocalNotificationService::Shared().FilePath(), PathOf("second/notifications.json"));
    // Succeeds only if the reset also ended the simulated crash from above.
    EXPECT_TRUE(Files::ReplaceAtomically(PathOf("second/x"), std::string_view("y")).ok);
    EXPECT_NE(firstPrefs, Preferences::Shared().FilePath());
}

}  // namespace
}  // namespace korvanta
