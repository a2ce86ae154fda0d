#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/ads_manager.h"
#include "foundation/event_manager.h"
#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services_fixture.h"

namespace korvanta {

// A data folder whose settings shape the simulated ads SDK, an event bus, and the ads
// manager created over them. The SDK answers on its own thread, so tests pump frames of no
// game time until what they wait for has arrived.
class AdsTest : public ServicesTest {
protected:
    void StartAds(const std::string& sdkSettings) {
        WriteFile("settings.json", "{" + sdkSettings + "}");
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        m_Ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    }

    static void RunFrame(float dt) { Engine::Instance().RunFrame(dt); }

    // Frames of no game time until done() holds; false after 20 s without it.
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            RunFrame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits, without running frames, until the log has a line containing part.
    static bool WaitForLog(const std::string& part, std::size_t count = 1) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (LoggedWith(part).size() < count) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static std::vector<AdRequestRecord> Requests(const std::string& kind) {
        std::vector<AdRequestRecord> requests = AdsSdk::Shared().RecentRequests();
        std::erase_if(requests, [&](const AdRequestRecord& r) { return r.kind != kind; });
        return requests;
    }

    AdsManager* m_Ads = nullptr;
};

}  // namespace korvanta
