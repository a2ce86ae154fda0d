/*
 * Keeps the scheduled notifications in memory, sorted by id, and mirrors them to a JSON file. Load
 * fills the list through FromJson during construction; Schedule and ClearDisplayed change it and
 * call WriteFile, which builds the text with ScheduleText and ToJson and replaces the file only if
 * that text differs from m_FileText. Nothing runs when a notification comes due: pending or
 * displayed is worked out from the clock at each query. ScheduleText and WriteFile take no lock,
 * so callers hold m_Mutex; Load goes without because it runs inside the constructor.
 */
#include "platform/local_notification_service.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/json_writer.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

std::mutex g_SharedMutex;
std::unique_ptr<LocalNotificationService> g_Shared;

// FromJson demands every key written here, so a key renamed or added on both sides makes it skip
// entries saved before.
JsonWriter ToJson(const ScheduledNotification& notification) {
    const NotificationContent& content = notification.content;
    const NotificationColor& color = content.backgroundColor;
    JsonWriter actions = JsonWriter::Array();
    for (const std::string& action : content.actions) {
        actions.Push(action);
    }
    JsonWriter json = JsonWriter::Object();
    json.Set("id", notification.id)
        .Set("due", notification.due.ToText())
        .Set("title", content.title)
        .Set("message", content.message)
        .Set("backgroundColor", JsonWriter::Array().Push(color.red).Push(color.green).Push(color.blue).Push(color.alpha))
        .Set("sound", content.sound)
        .Set("vibrate", content.vibrate)
        .Set("lights", content.lights)
        .Set("largeIcon", content.largeIcon)
        .Set("soundName", content.soundName)
        .Set("channel", content.channel)
        .Set("actions", actions);
    return json;
}

// The bounds are checked before the cast, so 3000000000 is refused, not wrapped. 1.5 and 1e3 are
// refused too, because an integer parse stops before their end.
std::optional<int> IntOf(const JsonText& node, int minimum, int maximum) {
    if (!node.IsNumber()) {
        return std::nullopt;
    }
    const std::optional<long long> value = ParseNumber<long long>(node.Value());
    if (!value || *value < minimum || *value > maximum) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Reads one stored entry; on a bad entry returns nullopt and names the bad field in problem.
std::optional<ScheduledNotification> FromJson(const JsonText& node, std::string& problem) {
    ScheduledNotification notification;
    const std::optional<int> id = IntOf(node["id"], INT32_MIN, INT32_MAX);
    const std::optional<LocalDateTime> due = LocalDateTime::Parse(node["due"].Value());
    const JsonText color = node["backgroundColor"];
    std::vector<std::optional<int>> channels;
    for (std::size_t i = 0; i < 4; ++i) {
        channels.push_back(IntOf(color.At(i), 0, 255));
    }
    // Keeps only the first fault, so problem must come in empty. An entry with a bad id and a bad
    // title is reported under id.
    const auto isBad = [&](bool bad, const char* field) {
        if (bad && problem.empty()) {
            problem = field;
        }
        return bad;
    };
    const char* texts[] = {"title", "message", "largeIcon", "soundName", "channel"};
    const char* flags[] = {"sound", "vibrate", "lights"};
    bool bad = isBad(!id, "id") || isBad(!due || !node["due"].IsString(), "due") ||
               isBad(color.Count() != 4 || std::find(channels.begin(), channels.end(), std::nullopt) != channels.end(),
                     "backgroundColor") ||
               isBad(!node["actions"].IsArray(), "actions");
    for (const char* field : texts) {
        bad = isBad(!node[field].IsString(), field) || bad;
    }
    for (const char* field : flags) {
        bad = isBad(!node[field].IsBool(), field) || bad;
    }
    for (std::size_t i = 0; i < node["actions"].Count(); ++i) {
        bad = isBad(!node["actions"].At(i).IsString(), "actions") || bad;
    }
    if (bad) {
        return std::nullopt;
    }
    NotificationContent& content = notification.content;
    // The optionals hold values from here on: a missing id, due time or colour channel has already
    // returned.
    notification.id = *id;
    notification.due = *due;
    content.title = node["title"].Value();
    content.message = node["message"].Value();
    content.backgroundColor = {static_cast<std::uint8_t>(*channels[0]), static_cast<std::uint8_t>(*channels[1]),
                               static_cast<std::uint8_t>(*channels[2]), static_cast<std::uint8_t>(*channels[3])};
    content.sound = node["sound"].Value() == "true";
    content.vibrate = node["vibrate"].Value() == "true";
    content.lights = node["lights"].Value() == "true";
    content.largeIcon = node["largeIcon"].Value();
    content.soundName = node["soundName"].Value();
    content.channel = node["channel"].Value();
    for (std::size_t i = 0; i < node["actions"].Count(); ++i) {
        content.actions.push_back(node["actions"].At(i).Value());
    }
    return notification;
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::string filePath) : m_FilePath(std::move(filePath)) {
    Load();
}

LocalNotificationService& LocalNotificationService::Shared() {
    // The static's initialiser registers the reset once per process, on the first call.
    static const bool registered = (RegisterProcessReset([] { LocalNotificationService::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        // The folder is asked for only here, so a changed data folder takes effect after
        // ResetForTests. Loading happens under g_SharedMutex, so other callers wait for a filled
        // service.
        g_Shared = std::make_unique<LocalNotificationService>(DataFolder::Path() + kFileName);
    }
    return *g_Shared;
}

// Destroys the shared service, so references from earlier Shared() calls must not be used
// afterwards.
void LocalNotificationService::ResetForTests() {
    std::lock_guard lock(g_SharedMutex);
    g_Shared.reset();
}

void LocalNotificationService::Schedule(int id, std::int64_t delayMilliseconds, const NotificationContent& content) {
    Schedule({Request{id, delayMilliseconds, content}});
}

void LocalNotificationService::Schedule(const std::vector<Request>& requests) {
    // One clock reading serves the whole batch, so requests with equal delays get the same due
    // time.
    const LocalDateTime now = LocalDateTime::Now();
    std::lock_guard lock(m_Mutex);
    for (const Request& request : requests) {
        // A delay of 1500 becomes 1.5 seconds; -200 is raised to 0.
        const double delaySeconds = static_cast<double>(std::max<std::int64_t>(request.delayMilliseconds, 0)) / 1000.0;
        // Finds the first entry whose id is not below the requested one. With ids 2, 5 and 9, a
        // request for 7 is inserted before 9, which keeps the order; a request for 5 overwrites in
        // place, so the last of several requests with one id wins.
        const auto at = std::lower_bound(m_Notifications.begin(), m_Notifications.end(), request.id,
                                         [](const ScheduledNotification& n, int key) { return n.id < key; });
        ScheduledNotification notification{request.id, now.AddSeconds(delaySeconds), request.content};
        if (at != m_Notifications.end() && at->id == request.id) {
            *at = std::move(notification);
        } else {
            m_Notifications.insert(at, std::move(notification));
        }
    }
    WriteFile();
}

void LocalNotificationService::ClearDisplayed() {
    const LocalDateTime now = LocalDateTime::Now();
    std::lock_guard lock(m_Mutex);
    const std::size_t removed = std::erase_if(m_Notifications, [&](const ScheduledNotification& n) { return n.due <= now; });
    if (removed > 0) {
        WriteFile();
    }
}

// An entry due exactly now counts as displayed, the same test as in ClearDisplayed.
std::vector<ScheduledNotification> LocalNotificationService::Where(bool due) const {
    const LocalDateTime now = LocalDateTime::Now();
    std::lock_guard lock(m_Mutex);
    std::vector<ScheduledNotification> found;
    std::copy_if(m_Notifications.begin(), m_Notifications.end(), std::back_inserter(found),
                 [&](const ScheduledNotification& n) { return (n.due <= now) == due; });
    return found;
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const {
    return Where(false);
}

// Reads the clock separately from Pending(), so an entry coming due between the two calls can
// appear in both lists, or in neither if this one is called first.
std::vector<ScheduledNotification> LocalNotificationService::Displayed() const {
    return Where(true);
}

std::string LocalNotificationService::ScheduleText() const {
    JsonWriter list = JsonWriter::Array();
    for (const ScheduledNotification& notification : m_Notifications) {
        list.Push(ToJson(notification));
    }
    return list.ToText();
}

void LocalNotificationService::WriteFile() const {
    std::string text = ScheduleText();
    if (text == m_FileText) return;
    const FileResult written = Files::ReplaceAtomically(m_FilePath, text);
    // On failure m_FileText keeps its old value, so the next call with this schedule tries the
    // write again.
    if (!written.ok) {
        Log::Warn("Notifications not saved: " + written.message);
        return;
    }
    m_FileText = std::move(text);
}

void LocalNotificationService::Load() {
    if (!Files::Exists(m_FilePath)) {
        return;
    }
    const FileText read = Files::ReadText(m_FilePath);
    // A failed read is turned into a failed parse, so one branch below reports both.
    const JsonParse parsed = read.ok ? JsonText::Parse(read.text) : JsonParse{false, read.message, {}};
    if (!parsed.ok || !parsed.root.IsArray()) {
        Log::Warn("Notifications: " + m_FilePath + " is damaged (" +
                   (parsed.ok ? std::string("not a JSON array") : parsed.message) + "); starting empty");
        return;
    }
    // Each kind of fault: how many entries have it and the first of them.
    std::map<std::string, std::pair<std::size_t, std::size_t>> faults;
    for (std::size_t i = 0; i < parsed.root.Count(); ++i) {
        std::string problem;
        std::optional<ScheduledNotification> notification = FromJson(parsed.root.At(i), problem);
        if (!notification) {
            // try_emplace stores the entry number, counted from 1, only for the first entry with
            // this fault; the increment counts each one. Entries 2 and 5 with a bad due end as the
            // pair 2, 2: two entries, the first being entry 2.
            ++faults.try_emplace(problem, 0, i + 1).first->second.first;
            continue;
        }
        const int id = notification->id;
        // When an id occurs twice, the later entry wins.
        std::erase_if(m_Notifications, [&](const ScheduledNotification& n) { return n.id == id; });
        m_Notifications.push_back(std::move(*notification));
    }
    // The lower_bound search in Schedule needs id order, and the file may list its entries in
    // another.
    std::sort(m_Notifications.begin(), m_Notifications.end(),
              [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.id < b.id; });
    for (const auto& [problem, found] : faults) {
        Log::Warn("Notifications: " + m_FilePath + ": " + std::to_string(found.first) + " entr" +
                  (found.first == 1 ? "y" : "ies") + " with a bad \"" + problem + "\" skipped (the first: entry " +
                  std::to_string(found.second) + ")");
    }
    // What a write of this schedule would give; a file that held more or other text (damaged
    // entries, another layout) is rewritten at the first change only.
    m_FileText = ScheduleText();
}

}  // namespace korvanta
