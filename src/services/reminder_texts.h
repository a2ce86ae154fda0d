#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// What the reminders say (assets/notifications/reminders.json): the title they all share,
// the daily texts one is drawn from for each day, and the full-vault text.
struct ReminderTexts {
    static constexpr std::string_view kPath = "notifications/reminders";

    std::string title;
    std::vector<std::string> daily;
    std::string fullGold;

    // Reads the texts from the assets; false with a one-line message naming the file and the
    // field when the file is missing or a text is absent or empty.
    static bool Load(ReminderTexts& texts, std::string& error);
    static bool Read(std::string_view json, ReminderTexts& texts, std::string& error);
};

}  // namespace korvanta
