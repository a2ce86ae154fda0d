#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace korvanta {

// Persistent key-value preferences: integers and texts, kept in one JSON file ("prefs.json"
// in the data folder for Shared()). Every change is written through at once with an atomic
// replace, so a value set just before the app dies is there at the next start, and a write
// torn by a crash leaves the previous file whole. Setting a value that is already stored
// writes nothing. A damaged file gives one log line, is kept aside as "<file>.damaged", and
// the preferences start empty. A key holds either an int or a text; reading it as the other
// kind gives the default.
class Preferences {
public:
    // The file of Shared(), below the data folder.
    static constexpr const char* kFileName = "/prefs.json";

    explicit Preferences(std::string filePath);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static Preferences& Shared();

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::string& FilePath() const { return m_FilePath; }
    // Whether the last change could not be written. A failure is told once (one warning)
    // until a write goes through again.
    bool LastWriteFailed() const;

    // Drops Shared(); the next call reads the file of the current data folder again.
    static void ResetForTests();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Store(std::string_view key, Value value);
    void WriteFile() const;

    std::string m_FilePath;
    mutable std::mutex m_Mutex;
    std::map<std::string, Value, std::less<>> m_Values;
    mutable bool m_WriteFailed = false;
};

}  // namespace korvanta
