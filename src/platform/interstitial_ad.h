#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ad_request.h"

namespace korvanta {

class AdsSdkCore;

// The handlers of an interstitial. They run on the SDK's worker thread, never on the main loop.
struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

// A full-screen advert of the simulated ads SDK, made by AdsSdk::CreateInterstitial. A load
// fills or fails after the SDK's load delay; a shown advert plays for the SDK's video time
// and closes, or closes at once when the viewer closes it. A destroyed advert raises nothing.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(std::shared_ptr<AdsSdkCore> core, std::string adUnitId);

    const std::string& AdUnitId() const { return m_AdUnitId; }
    void SetEvents(InterstitialEvents events);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows a loaded advert; false (and nothing raised) when none is loaded.
    bool Show();
    // The viewer closes the advert that is showing.
    void Close();
    void Destroy();

private:
    enum class State { EMPTY, LOADING, LOADED, SHOWING, DESTROYED };

    void FinishLoad(int generation, bool filled);
    void FinishShow(int generation);
    void Raise(std::function<void()> InterstitialEvents::*handler);

    const std::shared_ptr<AdsSdkCore> m_Core;
    const std::string m_AdUnitId;
    mutable std::mutex m_Mutex;
    InterstitialEvents m_Events;
    State m_State = State::EMPTY;
    // Grows with every load, show and close, so a late job of an earlier one does nothing.
    int m_Generation = 0;
};

}  // namespace korvanta
