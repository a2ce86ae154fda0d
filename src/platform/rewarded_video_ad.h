#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ad_request.h"

namespace korvanta {

class AdsSdkCore;

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

// The handlers of the rewarded video. They run on the SDK's worker thread, never on the main loop.
struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(const AdReward& reward)> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
    std::function<void()> completed;
};

// The SDK's one shared rewarded video (AdsSdk::SharedRewardedVideo). A load fills or fails
// after the SDK's load delay. A shown video raises opening and started, plays for the SDK's
// video time, then raises completed, rewarded and closed; a viewer who closes it earlier
// gets closed alone, with no reward.
class RewardedVideoAd : public std::enable_shared_from_this<RewardedVideoAd> {
public:
    explicit RewardedVideoAd(std::shared_ptr<AdsSdkCore> core);

    void SetEvents(RewardedVideoEvents events);

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const;
    // Shows a loaded video; false (and nothing raised) when none is loaded.
    bool Show();
    // The viewer closes the video before its end.
    void Close();
    // The viewer taps the video and leaves for the advertiser.
    void Click();

private:
    enum class State { EMPTY, LOADING, LOADED, SHOWING };

    void FinishLoad(int generation, bool filled);
    void FinishShow(int generation, bool watchedToEnd);
    RewardedVideoEvents Handlers() const;
    void PostFinish(double delaySeconds, int generation, bool watchedToEnd);

    const std::shared_ptr<AdsSdkCore> m_Core;
    mutable std::mutex m_Mutex;
    RewardedVideoEvents m_Events;
    State m_State = State::EMPTY;
    // Grows with every load and show, so a late job of an earlier one does nothing.
    int m_Generation = 0;
};

}  // namespace korvanta
