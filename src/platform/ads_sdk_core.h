#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ad_request.h"
#include "platform/random.h"
#include "platform/sdk_worker.h"

namespace korvanta {

class Settings;

// How the simulated ads SDK behaves: the share of loads that fill, how long a load takes,
// how long an ad plays before the SDK closes it, and the seed of the SDK's own random
// generator (never the game's, so --seed runs do not depend on the ads). On the game clock
// its delays are game seconds, stepped by the frame loop (a headless run); otherwise real ones.
struct AdsSdkConfig {
    double fillRate = 1;
    double loadDelaySeconds = 0.5;
    double videoSeconds = 5;
    std::uint64_t seed = 1;
    bool gameClock = false;

    static AdsSdkConfig FromSettings(const Settings& settings);
};

// What the ad objects of one SDK share: its worker thread, its random generator and the
// record of requests. Safe from any thread.
class AdsSdkCore {
public:
    explicit AdsSdkCore(const AdsSdkConfig& config);

    // Draws whether the next load fills, and notes its request.
    bool StartLoad(std::string kind, const std::string& adUnitId, const AdRequest& request);
    void Post(double delaySeconds, std::function<void()> job) { m_Worker.Post(delaySeconds, std::move(job)); }
    double LoadDelaySeconds() const { return m_Config.loadDelaySeconds; }
    double VideoSeconds() const { return m_Config.videoSeconds; }
    std::vector<AdRequestRecord> Requests() const;
    // On the game clock: moves it to seconds and raises what is due by then.
    void AdvanceTo(double seconds) { m_Worker.AdvanceTo(seconds); }

private:
    const AdsSdkConfig m_Config;
    mutable std::mutex m_Mutex;
    Random m_Random;
    std::vector<AdRequestRecord> m_Requests;
    // Last, so it stops before the rest goes away.
    SdkWorker m_Worker;
};

}  // namespace korvanta
