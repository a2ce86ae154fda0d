#pragma once

#include <string>
#include <vector>

namespace korvanta {

// What an ad load asks for; the simulated SDK only keeps the test-device ids it carries.
class AdRequest {
public:
    AdRequest& AddTestDevice(std::string deviceId) {
        m_TestDevices.push_back(std::move(deviceId));
        return *this;
    }
    const std::vector<std::string>& TestDevices() const { return m_TestDevices; }

private:
    std::vector<std::string> m_TestDevices;
};

// One load the SDK was asked for, kept so the game's requests can be checked.
struct AdRequestRecord {
    std::string kind;  // "interstitial", "rewarded video" or "banner"
    std::string adUnitId;
    std::vector<std::string> testDevices;
};

}  // namespace korvanta
