/*
 * Drives the notification service against a schedule file in the fixture's folder, with the wall
 * clock pinned so that due times can be compared exactly. Delays go in as milliseconds and come
 * back as due times counted from the clock at the moment of scheduling. Most checks read the
 * result through a second service on the same path, so what they see has passed through the file
 * and not only through memory. The later tests feed in damaged text and watch when the file is
 * rewritten.
 */
#include "services_fixture.h"

#include <sys/stat.h>

#include <utility>

#include "platform/local_notification_service.h"

namespace korvanta {
namespace {

// 64 bits wide because 30 * kDayMs is 2,592,000,000, more than the 2,147,483,647 a 32-bit int can
// hold.
constexpr std::int64_t kDayMs = 86'400'000;

// Late in December, so a month of daily reminders crosses a month and a year: day 9 falls on 1
// January 2027. The dereference relies on the parts forming a real date.
LocalDateTime Start() {
    return *LocalDateTime::FromParts(2026, 12, 23, 17, 0, 0);
}

// Calls with the same message give equal contents, which the tests for unchanged schedules rely
// on. Only the message varies.
NotificationContent Reminder(std::string message) {
    NotificationContent content;
    content.title = "Korvanta";
    content.message = std::move(message);
    // The damaged-entry test searches the written file for this colour as "[255,68,68,255]", so a
    // change here has to be made there too.
    content.backgroundColor = {255, 68, 68, 255};
    content.largeIcon = "app_icon";
    content.channel = "default";
    return content;
}

class NotificationServiceTest : public ServicesTest {
protected:
    // The clock is pinned after the base set-up, so every test starts at Start() and time moves
    // only through WallClock::Advance.
    void SetUp() override {
        ServicesTest::SetUp();
        WallClock::SetFixed(Start());
    }
};

TEST_F(NotificationServiceTest, SchedulingAnIdAgainReplacesItAndTheScheduleOutlivesTheService) {
    {
        // The inner scope destroys this service before the file is read again below.
        LocalNotificationService service(PathOf("notifications.json"));
        for (int day = 1; day <= 30; ++day) {
            service.Schedule(day, day * kDayMs, Reminder("first"));
        }
        service.Schedule(50, 8 * 3600 * 1000, Reminder("vault"));
        WallClock::Advance(60);
        // The second round runs one minute later and backwards. The list is still expected as 1 to
        // 30, so the order of the latest calls must not show in it.
        for (int day = 30; day >= 1; --day) {
            service.Schedule(day, day * kDayMs, Reminder("second"));
        }
        // Same content as before; only the due time moves, by the 60 seconds that have passed.
        service.Schedule(50, 8 * 3600 * 1000, Reminder("vault"));
    }
    const LocalNotificationService reloaded(PathOf("notifications.json"));
    const std::vector<ScheduledNotification> pending = reloaded.Pending();
    // 62 calls on 31 different ids leave 31 entries: the thirty days and the vault.
    ASSERT_EQ(pending.size(), 31u);
    const LocalDateTime left = Start().AddSeconds(60);
    for (int day = 1; day <= 30; ++day) {
        EXPECT_EQ(pending[day - 1].id, day);
        EXPECT_EQ(pending[day - 1].due, left.AddDays(day)) << day;
        EXPECT_EQ(pending[day - 1].content.message, "second");
    }
    // Due after eight hours, before all the daily ones, yet last in the list: the order does not
    // follow the due time.
    EXPECT_EQ(pending[30].id, 50);
    EXPECT_EQ(pending[30].due, left.AddSeconds(8 * 3600));
}

TEST_F(NotificationServiceTest, EveryArgumentIsKept) {
    // The line break and the three-byte UTF-8 dash must come back from the JSON file unchanged.
    NotificationContent content = Reminder("You have been offline for too long.\nCome \xE2\x80\x94 back!");
    content.sound = false;
    content.vibrate = false;
    content.lights = true;
    content.soundName = "coins";
    content.actions = {"open", "later"};
    content.backgroundColor = {1, 2, 3, 4};
    // This service is a temporary that is gone at the end of the statement, so the next line can
    // only learn of the entry from the file.
    LocalNotificationService(PathOf("notifications.json")).Schedule(7, 30 * kDayMs, content);
    const std::vector<ScheduledNotification> pending = LocalNotificationService(PathOf("notifications.json")).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].content, content);
    EXPECT_EQ(pending[0].due, Start().AddSeconds(2'592'000)) << "30 days of milliseconds do not overflow";
}

TEST_F(NotificationServiceTest, DueNotificationsAreDisplayedUntilCleared) {
    LocalNotificationService service(PathOf("notifications.json"));
    service.Schedule(1, kDayMs, Reminder("one day"));
    service.Schedule(50, 8 * 3600 * 1000, Reminder("vault"));
    // A negative delay is accepted and counts as due already, so this one is displayed before the
    // clock moves.
    service.Schedule(2, -5, Reminder("at once"));
    EXPECT_EQ(service.Displayed().size(), 1u);
    // Nine hours pass the vault's eight but not the 24 of id 1, so two are displayed and one still
    // waits.
    WallClock::Advance(9 * 3600);
    ASSERT_EQ(service.Displayed().size(), 2u);
    service.ClearDisplayed();
    EXPECT_TRUE(service.Displayed().empty());
    // Clearing must also reach the file: a fresh service finds only the reminder that is not due
    // yet.
    const std::vector<ScheduledNotification> pending = LocalNotificationService(PathOf("notifications.json")).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 1);
}

TEST_F(NotificationServiceTest, DamagedFilesAndEntriesAreReportedAndSkipped) {
    // The text breaks off inside the first entry, so the whole file fails to parse and no entry
    // can be saved from it.
    WriteFile("notifications.json", "[{\"id\": 1,");
    EXPECT_TRUE(LocalNotificationService(PathOf("notifications.json")).Pending().empty());
    EXPECT_EQ(LoggedWith("is damaged").size(), 1u);

    LocalNotificationService(PathOf("good.json")).Schedule(3, kDayMs, Reminder("kept"));
    const std::string good = ReadFile("good.json");
    // The service's own output for one entry, without the array's brackets, serves as the pattern
    // for the bad ones.
    const std::string entry = good.substr(1, good.size() - 2);
    std::string badDue = entry;
    // One day after Start() is 2026-12-24; month 13 keeps the shape of a date but names none.
    badDue.replace(badDue.find("2026-12-24"), 10, "2026-13-24");
    std::string badColor = entry;
    // 300 lies outside the 0 to 255 of a colour channel.
    badColor.replace(badColor.find("[255,68,68,255]"), 15, "[255,68,300,255]");
    // The good entry stands between the bad ones, so reading has to go on after a fault. The
    // messages count entries from 1, hence entry 1 and entry 3.
    WriteFile("notifications.json", "[" + badDue + "," + entry + "," + badColor + "]");
    const std::vector<ScheduledNotification> pending = LocalNotificationService(PathOf("notifications.json")).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].content.message, "kept");
    EXPECT_EQ(LoggedWith("1 entry with a bad \"due\" skipped (the first: entry 1)").size(), 1u);
    EXPECT_EQ(LoggedWith("1 entry with a bad \"backgroundColor\" skipped (the first: entry 3)").size(), 1u);

    // Thousands of bad entries: one line for each kind of fault, with its count.
    std::string many = "[" + entry;
    // i runs from 0 to 2999, so 1000 entries get the bad colour and 2000 the bad date. The good
    // entry is number 1, i = 0 makes entry 2 a bad colour and i = 1 makes entry 3 a bad date.
    for (int i = 0; i < 3000; ++i) many += "," + (i % 3 == 0 ? badColor : badDue);
    WriteFile("notifications.json", many + "]");
    // Drops the lines logged by the loads above, which would otherwise add to the two expected
    // here.
    Log::ResetForTests();
    Log::SetQuiet(true);
    EXPECT_EQ(LocalNotificationService(PathOf("notifications.json")).Pending().size(), 1u);
    EXPECT_EQ(LoggedWith("Notifications:").size(), 2u);
    EXPECT_EQ(LoggedWith("2000 entries with a bad \"due\" skipped (the first: entry 3)").size(), 1u);
    EXPECT_EQ(LoggedWith("1000 entries with a bad \"backgroundColor\" skipped (the first: entry 2)").size(), 1u);
}

// The file's identity (a replace makes a new one) and its text.
std::pair<ino_t, std::string> FileState(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    std::ifstream in(path, std::ios::binary);
    return {info.st_ino, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

TEST_F(NotificationServiceTest, AScheduleThatComesOutTheSameIsNotWrittenAgain) {
    std::vector<LocalNotificationService::Request> requests;
    for (int day = 1; day <= 30; ++day) requests.push_back({day, day * kDayMs, Reminder("day")});
    {
        LocalNotificationService service(PathOf("notifications.json"));
        service.Schedule(requests);
        const auto written = FileState(PathOf("notifications.json"));
        // The clock has not moved, so the same delays give the same due times. This holds for the
        // whole batch and for a single entry of it.
        service.Schedule(requests);
        service.Schedule(4, 4 * kDayMs, Reminder("day"));
        // Compares identity as well as text, so a rewrite with identical text would show too.
        EXPECT_EQ(FileState(PathOf("notifications.json")), written) << "nothing changed, nothing written";
    }
    const auto written = FileState(PathOf("notifications.json"));
    LocalNotificationService again(PathOf("notifications.json"));
    again.Schedule(requests);
    EXPECT_EQ(FileState(PathOf("notifications.json")), written) << "the next start finds the same schedule";
    EXPECT_EQ(again.Pending().size(), 30u);
    // Delays count from now, so one second shifts every due time although the requests are the
    // same.
    WallClock::Advance(1);
    again.Schedule(requests);
    // Only the text is compared, since a file system may give a new file the inode number of one
    // just removed.
    EXPECT_NE(FileState(PathOf("notifications.json")).second, written.second) << "a changed schedule is written";
}

}  // namespace
}  // namespace korvanta
