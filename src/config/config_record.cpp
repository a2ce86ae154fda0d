/*
 * Turns the values of one JSON object into integers, decimals, booleans, texts, colours and lists.
 * Every reader gets its text through Raw, which tells an absent key from an unusable value, and
 * then parses it; Where supplies the place named in each error. Errors leave as ConfigError and so
 * end the reading of the record, except inside IntList, which drops a bad item and goes on. The
 * range checks run after parsing and look at the key again to let defaults pass.
 */
#include "config/config_record.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "config/config_error.h"
#include "foundation/utilss.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace korvanta {

namespace {

// Returns a view into the caller's characters, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
    // The cast is required: isspace is undefined for a negative char, which a non-ASCII byte can
    // be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Parses the whole of text (white space around it allowed) as a T, or fails.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars accepts neither leading white space nor a plus sign, so both are removed first.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: ec reports no number or one out of range, while ptr == end refuses
    // leftovers, such as "12abc" or "3.5" read as an integer.
    return ec == std::errc() && ptr == end;
}

int ParseIntOrThrow(std::string_view text, const std::string& where) {
    int value = 0;
    if (!ParseNumber(text, value)) {
        throw ConfigError(where + ": \"" + std::string(text) + "\" is not an integer");
    }
    return value;
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one. The parts are views
// into text, which must stay alive while they are used.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

}  // namespace

ConfigRecord::ConfigRecord(JsonText object, std::string_view table, int position)
    : m_Object(std::move(object)), m_Table(table), m_Position(position) {}

// Returns the text untrimmed; the parsers trim for themselves, while Text hands the spaces on.
std::optional<std::string> ConfigRecord::Raw(std::string_view key, bool emptyAllowed) const {
    const JsonText value = m_Object[key];
    if (!value.IsPresent()) {
        return std::nullopt;
    }
    if (!value.IsString() && !value.IsNumber() && !value.IsBool()) {
        throw ConfigError(Where(key) + ": " + value.Json() + " is not a value");
    }
    std::string text = value.Value();
    if (!emptyAllowed && Trim(text).empty()) {
        throw ConfigError(Where(key) + " is empty");
    }
    return text;
}

// Gives, for example, "Gun" record 3 key "Speed", with the quotes around both names.
std::string ConfigRecord::Where(std::string_view key) const {
    return "\"" + m_Table + "\" record " + std::to_string(m_Position) + " key \"" + std::string(key) + "\"";
}

int ConfigRecord::RequiredInt(std::string_view key) const {
    const std::optional<std::string> raw = Raw(key, false);
    if (!raw) {
        throw ConfigError(Where(key) + " is missing");
    }
    return ParseIntOrThrow(*raw, Where(key));
}

// The fallback stands in for an absent key only; a value that is present but malformed throws.
int ConfigRecord::Int(std::string_view key, int fallback) const {
    const std::optional<std::string> raw = Raw(key, false);
    return raw ? ParseIntOrThrow(*raw, Where(key)) : fallback;
}

template <typename T>
T ConfigRecord::Decimal(std::string_view key, T fallback) const {
    const std::optional<std::string> raw = Raw(key, false);
    if (!raw) {
        return fallback;
    }
    T value{};
    // Parsed directly as T, so 1e39 fails here for a float yet is accepted for a double.
    if (!ParseNumber(*raw, value)) {
        throw ConfigError(Where(key) + ": \"" + *raw + "\" is not a decimal number");
    }
    // from_chars reads "nan" and "inf" as valid numbers, so they need a check of their own.
    if (!std::isfinite(value)) {
        throw ConfigError(Where(key) + ": \"" + *raw + "\" is not a finite number");
    }
    return value;
}

template <typename T>
T ConfigRecord::AboveZero(std::string_view key, T value) const {
    // Reads the key again only to learn whether it was given: an absent key may keep a default of
    // 0, while a written 0 is refused. Blank text was already refused when value was parsed.
    const std::optional<std::string> raw = Raw(key, true);
    if (raw && !(value > T{})) {
        throw ConfigError(Where(key) + ": \"" + *raw + "\" must be above 0");
    }
    return value;
}

float ConfigRecord::Float(std::string_view key, float fallback) const { return Decimal(key, fallback); }

double ConfigRecord::Double(std::string_view key, double fallback) const { return Decimal(key, fallback); }

int ConfigRecord::PositiveInt(std::string_view key, int fallback) const { return AboveZero(key, Int(key, fallback)); }

float ConfigRecord::PositiveFloat(std::string_view key, float fallback) const {
    return AboveZero(key, Float(key, fallback));
}

double ConfigRecord::RequiredPositiveDouble(std::string_view key) const {
    // Presence is tested first, so the 0.0 passed as a default below is never returned.
    if (!Raw(key, false)) {
        throw ConfigError(Where(key) + " is missing");
    }
    return AboveZero(key, Double(key, 0.0));
}

bool ConfigRecord::Bool(std::string_view key, bool fallback) const {
    const std::optional<std::string> raw = Raw(key, false);
    if (!raw) {
        return fallback;
    }
    // Case and surrounding spaces are ignored, so " TRUE " counts as true; "1" and "yes" throw.
    std::string lower(Trim(*raw));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    throw ConfigError(Where(key) + ": \"" + *raw + "\" is not true or false");
}

std::string ConfigRecord::Text(std::string_view key) const { return Raw(key, true).value_or(""); }

Color ConfigRecord::Colour(std::string_view key) const {
    const std::optional<std::string> raw = Raw(key, false);
    if (!raw) {
        return Color::White();
    }
    // The parts point into raw, which therefore stays a named variable until the end.
    const std::vector<std::string_view> parts = Split(*raw);
    // Parts after the third are ignored: "255,0,0,128" is plain red.
    if (parts.size() < 3) {
        throw ConfigError(Where(key) + ": \"" + *raw + "\" needs three integers r,g,b");
    }
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int channel = ParseIntOrThrow(parts[static_cast<std::size_t>(i)], Where(key));
        // One mistyped channel must not drop the whole record: it is taken as the nearest
        // channel value and told.
        const int clamped = std::clamp(channel, 0, 255);
        // "300,0,-5" becomes 255,0,0 with two log entries, whereas a channel that is no integer
        // throws.
        if (clamped != channel) {
            Log::Write("Erro  " + Where(key) + ": " + std::to_string(channel) + " is outside 0-255, taken as " +
                       std::to_string(clamped));
        }
        channels[i] = static_cast<float>(clamped);
    }
    return Utilss::GetColor(channels[0], channels[1], channels[2]);
}

std::vector<int> ConfigRecord::IntList(std::string_view key) const {
    // A copy held by name, because the parts from Split are views into it.
    const std::string raw = Raw(key, true).value_or("");
    std::vector<int> items;
    // Without this, the single blank part of an empty text would be logged as a bad item.
    if (Trim(raw).empty()) {
        return items;
    }
    for (const std::string_view part : Split(raw)) {
        // The guard is inside the loop so that only the bad item is lost: "1,x,3" gives 1 and 3.
        // Later items move up one position, which matters to callers that pair lists by index.
        try {
            items.push_back(ParseIntOrThrow(part, Where(key)));
        } catch (const ConfigError& error) {
            Log::Write("Errr " + std::to_string(m_Position) + " e " + error.what());
        }
    }
    return items;
}

std::vector<BigNumber> ConfigRecord::BigNumberList(std::string_view key) const {
    std::vector<BigNumber> values;
    // Items pass through IntList, so "1.5" is skipped and logged, not rounded.
    for (const int item : IntList(key)) {
        values.emplace_back(static_cast<double>(item));
    }
    return values;
}

}  // namespace korvanta
