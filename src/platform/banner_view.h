#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ad_request.h"

namespace korvanta {

class AdsSdkCore;

// The handlers of a banner. They run on the SDK's worker thread, never on the main loop.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
};

// A standard-size banner at the top of the screen, made by AdsSdk::CreateBanner. It fills or
// fails like every load of the SDK; shown or hidden by the game; a tap raises opening,
// leaving-application and closed. A destroyed banner raises nothing.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::shared_ptr<AdsSdkCore> core, std::string adUnitId);

    const std::string& AdUnitId() const { return m_AdUnitId; }
    void SetEvents(BannerEvents events);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Hide();
    // Whether a loaded banner is on screen.
    bool IsVisible() const;
    // The viewer taps a visible banner.
    void Click();
    void Destroy();

private:
    void FinishLoad(int generation, bool filled);
    BannerEvents Handlers() const;

    const std::shared_ptr<AdsSdkCore> m_Core;
    const std::string m_AdUnitId;
    mutable std::mutex m_Mutex;
    BannerEvents m_Events;
    bool m_Loaded = false;
    bool m_Shown = true;
    bool m_Destroyed = false;
    int m_Generation = 0;
};

}  // namespace korvanta
