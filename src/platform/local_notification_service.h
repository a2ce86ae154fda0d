#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_date_time.h"

namespace korvanta {

// A colour with 8-bit channels, as notifications take it.
struct NotificationColor {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    bool operator==(const NotificationColor&) const = default;
};

// Everything a notification is scheduled with besides its id and delay.
struct NotificationContent {
    std::string title;
    std::string message;
    NotificationColor backgroundColor;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    // Empty: the default sound.
    std::string soundName;
    std::string channel;
    std::vector<std::string> actions;

    bool operator==(const NotificationContent&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    // Local wall-clock time it is shown at (the file keeps it to the second).
    LocalDateTime due;
    NotificationContent content;
};

// The simulated local-notification service of the device. It keeps every notification by id
// in "notifications.json" in the data folder (for Shared()), written through at once with
// an atomic replace, so the schedule outlives the game. Scheduling an id that is already
// there replaces it. A notification whose due time has come counts as displayed until
// cleared. A damaged file gives one log line naming it and the service starts empty;
// damaged entries are skipped with one line for each kind of fault, counting the entries.
// The file is written only when the schedule changed.
class LocalNotificationService {
public:
    // The file of Shared(), below the data folder.
    static constexpr const char* kFileName = "/notifications.json";

    explicit LocalNotificationService(std::string filePath);

    static LocalNotificationService& Shared();

    struct Request {
        int id = 0;
        std::int64_t delayMilliseconds = 0;
        NotificationContent content;
    };
    // Due delayMilliseconds from the wall clock's now (a negative delay: now).
    void Schedule(int id, std::int64_t delayMilliseconds, const NotificationContent& content);
    // Several at once, with one write of the file.
    void Schedule(const std::vector<Request>& requests);
    // Removes the notifications that are showing (due time reached); pending ones stay.
    void ClearDisplayed();

    // Not yet due, by id.
    std::vector<ScheduledNotification> Pending() const;
    // Due and not yet cleared, by id.
    std::vector<ScheduledNotification> Displayed() const;

    const std::string& FilePath() const { return m_FilePath; }

    // Drops Shared(); the next call reads the file of the current data folder again.
    static void ResetForTests();

private:
    void Load();
    void WriteFile() const;
    std::string ScheduleText() const;
    std::vector<ScheduledNotification> Where(bool due) const;

    const std::string m_FilePath;
    mutable std::mutex m_Mutex;
    // Kept in id order.
    std::vector<ScheduledNotification> m_Notifications;
    // The text the file holds as far as this service knows: a schedule that comes out the same
    // is not written again.
    mutable std::string m_FileText;
};

}  // namespace korvanta
