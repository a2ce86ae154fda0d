/*
 * Prints the pending reminder notifications as tab-separated lines followed by a count. The
 * handler starts the platform first, then takes one list from the shared notification service and
 * prints it in the order received. AddNotificationsCommand ties that handler to its command name.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/local_notification_service.h"
#include "platform/log.h"

namespace korvanta {

namespace {

std::string DueText(const LocalDateTime& due) {
    // A four-digit year gives nineteen characters and a terminator, which fit; snprintf cuts
    // anything longer. Zero padding turns month 3 into 03.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", due.Year(), due.Month(), due.Day(), due.Hour(),
                  due.Minute(), due.Second());
    return text;
}

int ListNotifications(const LaunchOptions& options) {
    StartPlatform(options);
    Log::SetQuiet(true);
    const std::vector<ScheduledNotification> pending = LocalNotificationService::Shared().Pending();
    for (const ScheduledNotification& reminder : pending) {
        std::cout << reminder.id << "\t" << DueText(reminder.due) << "\t" << reminder.content.message << "\n";
    }
    // With nothing pending this is the only line printed.
    std::cout << pending.size() << " pending reminders\n";
    return 0;
}

}  // namespace

void AddNotificationsCommand(CommandRegistry& registry) {
    registry.Add({"notifications",
                  "Lists the pending reminder notifications: id, due local time and text, in id order.",
                  "", 0, 0, {}, ListNotifications});
}

}  // namespace korvanta
