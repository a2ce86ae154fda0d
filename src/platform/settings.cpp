/*
 * Builds a fixed table of typed settings, lays the values of a JSON file over it and answers
 * lookups by key and kind. Construction fills the table first and then reads the file, so whatever
 * the file leaves out or gets wrong still has its built-in value. Each value from the file must
 * pass the kind and range check of its entry before it replaces anything. After construction the
 * table no longer changes, and the getters hand out copies. One shared instance is made on first
 * use under a mutex and lives until it is reset.
 */
#include "platform/settings.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

// Guards making and dropping g_Shared, not the reads through the reference that Shared() returns.
std::mutex g_SharedMutex;
std::unique_ptr<Settings> g_Shared;

// Exactly 32 digits in either case; dashes, spaces or a 0x prefix make it fail.
bool IsHexId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// The 1-based line of the first "key": in text, or 0 when it cannot be found.
int LineOfKey(std::string_view text, std::string_view key) {
    // Searches the raw text, so a key written with JSON escapes is not found and gives 0.
    const std::string quoted = "\"" + std::string(key) + "\"";
    for (std::size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
        const std::size_t next = text.find_first_not_of(" \t\r\n", at + quoted.size());
        // Only a match followed by a colon is a key. In {"a": "b", "b": 1} the first "b" is
        // followed by a comma and is passed over.
        if (next != std::string_view::npos && text[next] == ':') {
            return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        }
    }
    return 0;
}

// "parse error at line 3, column 5" without what follows, which may quote the file's text.
std::string WhereParseFailed(const std::string& message) {
    return message.substr(0, message.find(':'));
}

// Shortens a limit for messages: std::to_string gives six decimals, so 0.5 goes from "0.500000" to
// "0.5", and 600 from "600.000000" to "600." and then "600". The decimal point stops the erasing
// before it reaches the zeros of 600 itself.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::vector<Settings::Entry> Settings::Defaults() {
    // The values are positional, so they must follow the field order of Entry in settings.h; the
    // same holds for the number helper and the entry written out in full below.
    const auto text = [](std::string key, std::string value) {
        return Entry{std::move(key), Kind::TEXT, std::move(value), 0, {}, 0, 0, false};
    };
    const auto number = [](std::string key, double value, double minimum, double maximum) {
        return Entry{std::move(key), Kind::NUMBER, "", value, {}, minimum, maximum, false};
    };
    // Keys must be unique, because lookups stop at the first match. A key has to be listed here
    // before a file can set it. These values do not pass through ApplyValue, so keep each default
    // within its own limits.
    return {
        // The key of the save file's cipher; a save is readable only with the key that wrote it.
        text("SaveCipherKey", "morak"),
        text("FontPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        text("AdsAndroidAppId", "korvanta-android-app"),
        text("AdsAndroidInterstitialUnitId", "korvanta-android-interstitial"),
        text("AdsAndroidRewardedVideoUnitId", "korvanta-android-rewarded-video"),
        text("AdsAndroidBannerUnitId", "korvanta-android-banner"),
        text("AdsIosInterstitialUnitId", "korvanta-ios-interstitial"),
        text("AdsIosRewardedVideoUnitId", "korvanta-ios-rewarded-video"),
        Entry{"AdsTestDeviceIds",
              Kind::TEXTS,
              "",
              0,
              {"0f3c2a9b1d4e5f6a7b8c9d0e1f2a3b4c", "1a2b3c4d5e6f708192a3b4c5d6e7f809",
               "2b3c4d5e6f708192a3b4c5d6e7f8091a", "3c4d5e6f708192a3b4c5d6e7f8091a2b",
               "4d5e6f708192a3b4c5d6e7f8091a2b3c"},
              0,
              0,
              true},
        // The simulated ads SDK: share of loads that fill (the rest fail), seconds a load
        // takes, seconds an advert plays, and the seed of its own random generator.
        number("AdsFillRate", 1, 0, 1),
        number("AdsLoadDelaySeconds", 0.5, 0, 600),
        number("AdsVideoSeconds", 5, 0, 600),
        number("AdsRandomSeed", 1, 0, 9007199254740992.0),
        // The simulated analytics service: the status its dependency check reports
        // ("available" makes it ready) and the seconds the check takes.
        text("AnalyticsDependencyStatus", "available"),
        number("AnalyticsCheckSeconds", 0.2, 0, 600),
        // Seconds of game time between saves while playing, on top of the saves when the app
        // leaves; 0: none. A save still waits for the save cooldown.
        number("AutoSaveSeconds", 0, 0, 3600),
        // The autoplay bot watching what a typical player watches (--videos offered) lets
        // this many minutes of game time pass between two videos.
        number("AutoplayVideoGapMinutes", 4, 0, 600),
    };
}

Settings::Settings() : m_Entries(Defaults()) {}

// Delegates first, because ReadFile only overrides entries that already exist.
Settings::Settings(const std::string& filePath) : Settings() {
    ReadFile(filePath);
}

const Settings& Settings::Shared() {
    // A function-local static, so the reset is registered once however often Shared() is called.
    static const bool registered = (RegisterProcessReset([] { Settings::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        // Runs with the mutex held, so nothing the constructor reaches may call Shared() or
        // ResetForTests(): std::mutex is not recursive.
        g_Shared = std::make_unique<Settings>(DataFolder::Path() + "/settings.json");
    }
    return *g_Shared;
}

// References obtained from Shared() earlier dangle after this; fetch a new one instead of keeping
// the old.
void Settings::ResetForTests() {
    std::lock_guard lock(g_SharedMutex);
    g_Shared.reset();
}

// Returns an empty text on success. Each kind is checked in full before entry is written, so a
// refused value leaves it as it was.
std::string Settings::ApplyValue(Entry& entry, const JsonText& value) {
    switch (entry.kind) {
        case Kind::TEXT:
            if (!value.IsString()) {
                return "must be a text";
            }
            entry.text = value.Value();
            return "";
        case Kind::NUMBER: {
            const std::string range = "must be a number from " + Number(entry.minimum) + " to " + Number(entry.maximum);
            if (!value.IsNumber()) {
                return range;
            }
            const std::optional<double> number = ParseNumber<double>(value.Value());
            // Written as a negated "within range" so that NaN, which fails every comparison, is
            // refused too. Both limits themselves are allowed.
            if (!number || !(*number >= entry.minimum && *number <= entry.maximum)) {
                return range;
            }
            entry.number = *number;
            return "";
        }
        case Kind::TEXTS: {
            const std::string expected = entry.hexIds ? "must be a list of texts of 32 hexadecimal digits"
                                                      : "must be a list of texts";
            // Gathered apart from the entry, so a bad third item does not leave a list of two. A
            // good list replaces the default one rather than adding to it, and an empty array
            // clears it.
            std::vector<std::string> texts;
            if (!value.IsArray()) {
                return expected;
            }
            for (std::size_t i = 0; i < value.Count(); ++i) {
                const JsonText item = value.At(i);
                if (!item.IsString() || (entry.hexIds && !IsHexId(item.Value()))) {
                    return expected;
                }
                texts.push_back(item.Value());
            }
            entry.texts = std::move(texts);
            return "";
        }
    }
    return "has an unknown kind";
}

void Settings::ReadFile(const std::string& filePath) {
    if (!Files::Exists(filePath)) {
        return;
    }
    const FileText read = Files::ReadText(filePath);
    if (!read.ok) {
        Log::Warn("Settings: " + read.message + "; using the defaults");
        return;
    }
    const JsonParse parsed = JsonText::Parse(read.text);
    if (!parsed.ok) {
        Log::Warn("Settings: " + filePath + ": " + WhereParseFailed(parsed.message) + "; using the defaults");
        return;
    }
    if (!parsed.root.IsObject()) {
        Log::Warn("Settings: " + filePath + " must hold one JSON object; using the defaults");
        return;
    }
    // Keys are judged one by one; a bad one is logged and the rest still apply.
    for (const std::string& key : parsed.root.Keys()) {
        const std::string where = filePath + " line " + std::to_string(LineOfKey(read.text, key)) + ": \"" + key + "\" ";
        const auto entry = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.key == key; });
        if (entry == m_Entries.end()) {
            Log::Warn("Settings: " + where + "is not a known setting; ignored");
            continue;
        }
        const std::string wrong = ApplyValue(*entry, parsed.root[key]);
        if (!wrong.empty()) {
            Log::Warn("Settings: " + where + wrong + "; keeping the default");
        }
    }
}

// The pointer goes into m_Entries, so it holds only while this Settings lives and its table is not
// resized.
const Settings::Entry* Settings::Find(std::string_view key, Kind kind) const {
    const auto entry = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.key == key; });
    if (entry == m_Entries.end() || entry->kind != kind) {
        Log::Warn("Settings: no setting \"" + std::string(key) + "\" of the kind asked for");
        return nullptr;
    }
    return &*entry;
}

std::string Settings::GetString(std::string_view key) const {
    const Entry* entry = Find(key, Kind::TEXT);
    return entry != nullptr ? entry->text : "";
}

// A result of 0 can also be a real value, as with AutoSaveSeconds; only the log line tells a wrong
// key or kind apart.
double Settings::GetNumber(std::string_view key) const {
    const Entry* entry = Find(key, Kind::NUMBER);
    return entry != nullptr ? entry->number : 0;
}

std::vector<std::string> Settings::GetStrings(std::string_view key) const {
    const Entry* entry = Find(key, Kind::TEXTS);
    return entry != nullptr ? entry->texts : std::vector<std::string>{};
}

}  // namespace korvanta
