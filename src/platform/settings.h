#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// Read-only build and deployment settings: built-in defaults, overridden by a JSON object in
// "settings.json" in the data folder (for Shared()). A file that does not parse, or a key
// that is unknown or has the wrong kind of value, gives one log line naming the file and the
// key; that key (or the whole file) keeps its default. Values are never logged.
//
// Known keys and their kinds (defaults in settings.cpp):
//   text:   SaveCipherKey, FontPath, AdsAndroidAppId, AdsAndroidInterstitialUnitId,
//           AdsAndroidRewardedVideoUnitId, AdsAndroidBannerUnitId, AdsIosInterstitialUnitId,
//           AdsIosRewardedVideoUnitId
//   number: AdsFillRate (0-1), AdsLoadDelaySeconds
//   texts:  AdsTestDeviceIds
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

    static void ResetForTests();

private:
    enum class Kind { TEXT, NUMBER, TEXTS };
    struct Entry {
        std::string key;
        Kind kind;
        std::string text;
        double number = 0;
        std::vector<std::string> texts;
    };

    void ReadFile(const std::string& filePath);
    const Entry* Find(std::string_view key, Kind kind) const;

    std::vector<Entry> m_Entries;
};

}  // namespace korvanta
