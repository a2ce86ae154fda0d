#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "ads/reward_ads_manager.h"
#include "flow/flow_fixture.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/local_date_time.h"
#include "platform/rect_transform.h"
#include "platform/wall_clock.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"

namespace korvanta {

// The real main scene with its screen manager answering the game's requests, a fixed wall
// clock, and an ads SDK that fills every rewarded video at once.
class BoostPopupTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        std::ofstream(m_DataFolder + "/settings.json")
            << R"({"AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 0})";
        m_Now = *LocalDateTime::FromParts(2026, 3, 14, 10);
        WallClock::SetFixed(m_Now);
    }

    // The main scene at wave, with the screen manager taking every request the game sends.
    void StartGame(int wave = 1) {
        StartMainScene(wave);
        ScreenRequests::SetHandler([this](const ScreenRequest& request) {
            m_Requests.push_back(request);
            m_Requests.back().turn.reset();  // a raised popup's turn is the screens' to keep
            GUIManager* manager = GUIManager::Instance();
            return manager != nullptr && manager->HandleScreenRequest(request);
        });
        ASSERT_NE(GUIManager::Instance(), nullptr);
        Run(0.5f);
    }

    template <class T>
    T* Popup(UIID id) const {
        T* popup = dynamic_cast<T*>(GUIManager::Instance()->GetUICanvasByID(id));
        EXPECT_NE(popup, nullptr) << "no popup " << static_cast<int>(id) << ": " << Resources::Instance().LastError();
        return popup;
    }

    // Opens a popup the way the game flow does.
    static bool Open(const std::string& target, BigNumber amount = {}) {
        return ScreenRequests::Send(ScreenRequest{target, GoldAmount{amount}, true});
    }

    static bool IsUp(const UICanvas& popup) {
        for (const UICanvas* open : GUIManager::Instance()->CurrentOpenedPopup()) {
            if (open == &popup) return true;
        }
        return false;
    }

    // Frames of no game time until done() holds (the ads SDK answers on its own thread).
    static bool PumpUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Engine::Instance().RunFrame(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static bool VideoReady() { return RewardAdsManager::Instance().IsRewardAdsLoaded(); }

    // Presses watch through action and waits for the paid video.
    bool WatchVideo(const std::function<void()>& action, const std::function<bool()>& paid) {
        if (!PumpUntil(VideoReady)) return false;
        action();
        return PumpUntil(paid);
    }

    // A tap of the player's finger on the middle of an element.
    static void TapOn(const GameObject& element) {
        const RectTransform* rect = element.GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Rect local = rect->LocalRect();
        const Vec2 middle = rect->transform().TransformPoint({local.x + local.width / 2, local.y + local.height / 2});
        const Vec2 screen = Camera::MainView().WorldToScreen(middle);
        Input::Instance().PressAt(screen);
        Input::Instance().ReleaseAt(screen);
        Engine::Instance().RunFrame(kDt);
    }

    void NextDay() {
        m_Now = m_Now.AddSeconds(24.0 * 3600.0);
        WallClock::SetFixed(m_Now);
    }

    LocalDateTime m_Now;
};

}  // namespace korvanta
