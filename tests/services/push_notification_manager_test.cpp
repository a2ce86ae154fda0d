/*
 * Checks the reminders set when the player leaves: ids, due times, texts and fixed arguments, and
 * what a faulty or absent text file leads to. The fixture tests call ScheduleDailyPush under a
 * pinned clock, then read back what the shared notification service holds as pending or displayed.
 * Advancing the clock turns due reminders into displayed ones, so no test has to wait. The parser
 * cases call ReminderTexts::Read directly.
 */
#include "services/push_notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/local_notification_service.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/random.h"
#include "platform/services_fixture.h"
#include "services/reminder_texts.h"

namespace korvanta {
namespace {

constexpr double kDaySeconds = 86400;
constexpr double kEightHoursSeconds = 8 * 3600;

// Daily texts are drawn at random, so a test can only ask whether a message is in this set. The
// match is exact: new wording in the text file needs the same change here.
const std::set<std::string> kDailyTexts = {
    "Let's build your turret",
    "You have just received a lot of gold. Come back and build your defense!",
    "Come on back! Your vault is full!",
    "The enemy is here, fight them!",
    "A lot of gold has been collected. Enough for you to upgrade a lot.",
};

class PushNotificationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Pinned after the base set-up, so that due times can be compared exactly.
        WallClock::SetFixed(*LocalDateTime::FromParts(2026, 3, 14, 10, 15, 30));
    }

    static std::vector<int> Ids(const std::vector<ScheduledNotification>& notifications) {
        std::vector<int> ids;
        for (const ScheduledNotification& n : notifications) ids.push_back(n.id);
        return ids;
    }

    PushNotificationManager m_Push;
};

TEST_F(PushNotificationTest, LeavingTwiceLeavesOneReminderPerIdCountedFromTheLastLeave) {
    m_Push.ScheduleDailyPush();
    // Forty seconds tell the two leaves apart: day 1 would be due at 10:15:30 counted from the
    // first, and is due at 10:16:10 counted from the second.
    WallClock::Advance(40);
    m_Push.ScheduleDailyPush();
    const LocalDateTime left = WallClock::Now();

    const std::vector<ScheduledNotification> pending = LocalNotificationService::Shared().Pending();
    // The vectors compare element by element, so the order of Pending() is checked too: 1 to 30,
    // then 50, with no id twice.
    std::vector<int> expectedIds;
    for (int day = 1; day <= 30; ++day) expectedIds.push_back(day);
    expectedIds.push_back(50);
    ASSERT_EQ(Ids(pending), expectedIds);

    for (const ScheduledNotification& reminder : pending) {
        // A daily reminder's id is also its distance in days: id 3 is due after 259200 seconds.
        const double dueIn = reminder.id == 50 ? kEightHoursSeconds : reminder.id * kDaySeconds;
        EXPECT_EQ(reminder.due, left.AddSeconds(dueIn)) << "id " << reminder.id;
        if (reminder.id == 50) {
            EXPECT_EQ(reminder.content.message,
                      "You have been offline for too long. Your inventory is full of money, let's come back and "
                      "collect them!");
        } else {
            EXPECT_EQ(kDailyTexts.count(reminder.content.message), 1u) << reminder.content.message;
        }
    }
}

TEST_F(PushNotificationTest, EveryReminderCarriesTheFixedArguments) {
    m_Push.ScheduleDailyPush();
    for (const ScheduledNotification& reminder : LocalNotificationService::Shared().Pending()) {
        const NotificationContent& content = reminder.content;
        EXPECT_EQ(content.title, "Korvanta");
        EXPECT_EQ(content.backgroundColor, (NotificationColor{255, 68, 68, 255}));
        EXPECT_TRUE(content.sound && content.vibrate && content.lights);
        EXPECT_EQ(content.soundName, "") << "the default sound";
        EXPECT_EQ(content.largeIcon, "app_icon");
        EXPECT_EQ(content.channel, "default");
        EXPECT_TRUE(content.actions.empty());
    }
}

TEST_F(PushNotificationTest, TheDailyTextsAreDrawnForEachDayFromTheGamesGenerator) {
    const auto texts = [this] {
        m_Push.ScheduleDailyPush();
        std::vector<std::string> messages;
        for (const ScheduledNotification& n : LocalNotificationService::Shared().Pending()) {
            messages.push_back(n.content.message);
        }
        return messages;
    };
    // Drawing moves the shared generator on, so it is seeded again before the second schedule.
    Random::Shared().Seed(7);
    const std::vector<std::string> first = texts();
    Random::Shared().Seed(7);
    EXPECT_EQ(texts(), first) << "the same seed draws the same schedule";
    // The last message is the fixed text of id 50. Left in, it would make two distinct texts even
    // if all thirty days drew the same one.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end() - 1).size(), 1u) << "not one text for every day";
}

TEST_F(PushNotificationTest, ComingBackClearsTheShownRemindersAndSchedulesAfresh) {
    m_Push.ScheduleDailyPush();
    // After 172860 seconds ids 50 (28800), 1 (86400) and 2 (172800) have come due; id 3 waits
    // until 259200.
    WallClock::Advance(2 * kDaySeconds + 60);
    ASSERT_EQ(Ids(LocalNotificationService::Shared().Displayed()), (std::vector<int>{1, 2, 50}));
    m_Push.ScheduleDailyPush();
    EXPECT_TRUE(LocalNotificationService::Shared().Displayed().empty());
    EXPECT_EQ(LocalNotificationService::Shared().Pending().size(), 31u);
}

TEST(ReminderTextsTest, ABrokenTextFileIsNamedWithItsField) {
    // Each case pairs a faulty text with words its error must contain. List entries count from
    // one: the 3 in the last case, at index 1, is reported as daily 2.
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {"{", "assets/notifications/reminders.json: "},
        {R"({"daily": ["a"], "fullGold": "b"})", "title"},
        {R"({"title": "t", "daily": ["a"], "fullGold": ""})", "fullGold"},
        {R"({"title": "t", "daily": [], "fullGold": "b"})", "daily must be a list"},
        {R"({"title": "t", "daily": {"a": "b"}, "fullGold": "b"})", "daily must be a list"},
        {R"({"title": "t", "daily": ["a", 3], "fullGold": "b"})", "daily 2"},
    };
    for (const auto& c : cases) {
        ReminderTexts texts;
        std::string error;
        EXPECT_FALSE(ReminderTexts::Read(c.json, texts, error)) << c.json;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.json << " gave " << error;
    }
}

TEST_F(PushNotificationTest, WithoutItsTextFileNoReminderIsSetAndTheLogSaysWhy) {
    Resources::Instance().SetRoot(::testing::TempDir() + "/no-assets-here");
    m_Push.ScheduleDailyPush();
    EXPECT_TRUE(LocalNotificationService::Shared().Pending().empty());
    const std::vector<std::string> lines = Log::RecentLines();
    // rfind from position 0 can match only at the front, so this is a prefix test.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("No reminders: ", 0) == 0; }));
}

}  // namespace
}  // namespace korvanta
