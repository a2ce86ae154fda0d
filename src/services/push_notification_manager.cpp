/*
 * Turns the reminder texts, with their fixed ids and delays, into requests for the local
 * notification service. Both scheduling calls load the texts afresh, so a failed read ends in a
 * log line and no request. Reminder fills what the daily and the full-gold kinds share, and
 * FullGold builds the one request that both scheduling calls send.
 */
#include "services/push_notification_manager.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/local_notification_service.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/reminder_texts.h"

namespace korvanta {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;
// 8 hours of 3,600,000 ms each.
constexpr std::int64_t kFullGoldDelayMilliseconds = 28'800'000;

// Every reminder shares these arguments; only the text differs.
NotificationContent Reminder(const ReminderTexts& texts, const std::string& message) {
    NotificationContent content;
    content.title = texts.title;
    content.message = message;
    content.backgroundColor = {255, 68, 68, 255};
    content.sound = true;
    content.vibrate = true;
    content.lights = true;
    content.largeIcon = "app_icon";
    content.channel = "default";
    return content;
}

// The texts, or none (with a log line) when their file cannot be read.
bool LoadTexts(ReminderTexts& texts) {
    std::string error;
    if (ReminderTexts::Load(texts, error)) return true;
    Log::Warn("No reminders: " + error);
    return false;
}

}  // namespace

void PushNotificationManager::ScheduleDailyPush() const {
    // Runs before the texts are read, so the shown notifications are cleared even when the read
    // fails and nothing new is scheduled.
    ClearAllPush();
    ReminderTexts texts;
    if (!LoadTexts(texts)) return;
    std::vector<LocalNotificationService::Request> reminders;
    for (int day = 1; day <= kDailyReminders; ++day) {
        // Each day draws on its own, so a text can come up on several days.
        const int text = Random::Shared().Range(0, static_cast<int>(texts.daily.size()));
        // The 64-bit constant widens the product: day 30 gives 2,592,000,000 ms, more than a
        // 32-bit int holds.
        reminders.push_back({day, day * kDayMilliseconds, Reminder(texts, texts.daily[static_cast<std::size_t>(text)])});
    }
    reminders.push_back(FullGold(texts));
    LocalNotificationService::Shared().Schedule(reminders);
}

void PushNotificationManager::ClearAllPush() const {
    LocalNotificationService::Shared().ClearDisplayed();
}

void PushNotificationManager::ScheduledFullGold() const {
    ReminderTexts texts;
    if (LoadTexts(texts)) LocalNotificationService::Shared().Schedule({FullGold(texts)});
}

LocalNotificationService::Request PushNotificationManager::FullGold(const ReminderTexts& texts) {
    return {kFullGoldId, kFullGoldDelayMilliseconds, Reminder(texts, texts.fullGold)};
}

}  // namespace korvanta
