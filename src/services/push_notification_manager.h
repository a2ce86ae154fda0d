#pragma once

#include "platform/local_notification_service.h"

namespace korvanta {

struct ReminderTexts;

// The game's reminder notifications on the device: one a day for the next 30 days (ids 1 to
// 30, id k due k days ahead) with a text drawn for each day from assets/notifications/reminders.json, and the full-vault reminder
// (id 50) 8 hours ahead, when offline income stops growing. Rescheduling an id replaces it,
// so rebuilding the schedule keeps one reminder per id, counted from the last call.
class PushNotificationManager {
public:
    static constexpr int kDailyReminders = 30;
    static constexpr int kFullGoldId = 50;

    // Clears the shown ones and rebuilds the whole schedule from now.
    void ScheduleDailyPush() const;
    // Clears the game's notifications the device is showing.
    void ClearAllPush() const;
    void ScheduledFullGold() const;

private:
    static LocalNotificationService::Request FullGold(const ReminderTexts& texts);
};

}  // namespace korvanta
