#include "services/push_notification_manager.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/local_notification_service.h"
#include "platform/random.h"

namespace korvanta {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;
constexpr std::int64_t kFullGoldDelayMilliseconds = 28'800'000;

const std::array<std::string, 5> kDailyTexts = {
    "Let's build your turret",
    "You have just received a lot of gold. Come back and build your defense!",
    "Come on back! Your vault is full!",
    "The enemy is here, fight them!",
    "A lot of gold has been collected. Enough for you to upgrade a lot.",
};

const std::string kFullGoldText =
    "You have been offline for too long. Your inventory is full of money, let's come back and collect them!";

// Every reminder shares these arguments; only the text differs.
NotificationContent Reminder(const std::string& message) {
    NotificationContent content;
    content.title = "Korvanta";
    content.message = message;
    content.backgroundColor = {255, 68, 68, 255};
    content.sound = true;
    content.vibrate = true;
    content.lights = true;
    content.largeIcon = "app_icon";
    content.channel = "default";
    return content;
}

}  // namespace

void PushNotificationManager::ScheduleDailyPush() const {
    ClearAllPush();
    LocalNotificationService& service = LocalNotificationService::Shared();
    for (int day = 1; day <= kDailyReminders; ++day) {
        const int text = Random::Shared().Range(0, static_cast<int>(kDailyTexts.size()));
        service.Schedule(day, day * kDayMilliseconds, Reminder(kDailyTexts[static_cast<std::size_t>(text)]));
    }
    ScheduledFullGold();
}

void PushNotificationManager::ClearAllPush() const {
    LocalNotificationService::Shared().ClearDisplayed();
}

void PushNotificationManager::ScheduledFullGold() const {
    LocalNotificationService::Shared().Schedule(kFullGoldId, kFullGoldDelayMilliseconds, Reminder(kFullGoldText));
}

}  // namespace korvanta
