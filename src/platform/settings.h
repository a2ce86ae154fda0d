#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

class JsonText;

// Read-only build and deployment settings: built-in defaults, overridden by a JSON object in
// "settings.json" in the data folder (for Shared()). A file that does not parse, or a key
// that is unknown or has a bad value, gives one log line naming the file, the line and the
// key; that key (or, for a file that does not parse, every key) keeps its default. Values
// are never logged: SaveCipherKey is a secret.
//
// Known keys, their kinds and defaults are listed in settings.cpp.
class Settings {
public:
    // Defaults only.
    Settings();
    // Defaults overridden by the file; a missing file is no error.
    explicit Settings(const std::string& filePath);

    static const Settings& Shared();

    // Asking for a key that is not known, or as another kind, gives ""/0/empty and one log line.
    std::string GetString(std::string_view key) const;
    double GetNumber(std::string_view key) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

    // Drops Shared(); the next call reads the file of the current data folder again.
    static void ResetForTests();

private:
    enum class Kind { TEXT, NUMBER, TEXTS };
    struct Entry {
        std::string key;
        Kind kind = Kind::TEXT;
        std::string text;
        double number = 0;
        std::vector<std::string> texts;
        // Allowed range of a number.
        double minimum = 0;
        double maximum = 0;
        // Each item of a list of texts must be 32 hexadecimal digits.
        bool hexIds = false;
    };

    static std::vector<Entry> Defaults();
    // Takes value into entry; on a bad value returns what is wrong (never the value itself).
    static std::string ApplyValue(Entry& entry, const JsonText& value);
    void ReadFile(const std::string& filePath);
    const Entry* Find(std::string_view key, Kind kind) const;

    std::vector<Entry> m_Entries;
};

}  // namespace korvanta
