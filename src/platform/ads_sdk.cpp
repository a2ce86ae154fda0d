/*
 * Builds an SDK around one core that is passed to each ad object it creates, so they share a
 * worker, a random generator and a request record. The process-wide instance is made on first use
 * under a mutex and dropped by a process reset. Initialize posts its completion to the core's
 * worker and does not wait for it.
 */
#include "platform/ads_sdk.h"

#include <atomic>
#include <mutex>

#include "platform/launch_options.h"
#include "platform/process_state.h"
#include "platform/settings.h"

namespace korvanta {
namespace {

std::mutex g_SharedMutex;
std::unique_ptr<AdsSdk> g_Shared;

}  // namespace

AdsSdk::AdsSdk(const AdsSdkConfig& config)
    : m_Core(std::make_shared<AdsSdkCore>(config)),
      m_RewardedVideo(std::make_shared<RewardedVideoAd>(m_Core)),
      m_Initialized(std::make_shared<std::atomic<bool>>(false)) {}

AdsSdk& AdsSdk::Shared() {
    // The static initializer registers the reset once, however often Shared is called.
    static const bool registered = (RegisterProcessReset([] { AdsSdk::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        AdsSdkConfig config = AdsSdkConfig::FromSettings(Settings::Shared());
        config.gameClock = LaunchOptions::Current().headless;
        g_Shared = std::make_unique<AdsSdk>(config);
    }
    return *g_Shared;
}

void AdsSdk::AdvanceSharedClock(double gameSeconds) {
    AdsSdk* shared = nullptr;
    {
        std::lock_guard lock(g_SharedMutex);
        shared = g_Shared.get();
    }
    // Outside the lock: the events raised may reach for Shared().
    if (shared != nullptr) shared->AdvanceClock(gameSeconds);
}

void AdsSdk::ResetForTests() {
    // Declared outside the locked block, so the SDK is destroyed after the mutex is released.
    std::unique_ptr<AdsSdk> dropped;
    {
        std::lock_guard lock(g_SharedMutex);
        dropped = std::move(g_Shared);
    }
}

void AdsSdk::Initialize(std::function<void(const std::string& status)> onComplete) {
    // The job holds its own share of the flag instead of this, and sets it before the callback,
    // which therefore already sees IsInitialized as true.
    m_Core->Post(0, [initialized = m_Initialized, onComplete = std::move(onComplete)] {
        initialized->store(true);
        if (onComplete) {
            onComplete("Ready");
        }
    });
}

bool AdsSdk::IsInitialized() const {
    return m_Initialized->load();
}

std::shared_ptr<InterstitialAd> AdsSdk::CreateInterstitial(std::string adUnitId) {
    return std::make_shared<InterstitialAd>(m_Core, std::move(adUnitId));
}

std::shared_ptr<BannerView> AdsSdk::CreateBanner(std::string adUnitId) {
    return std::make_shared<BannerView>(m_Core, std::move(adUnitId));
}

}  // namespace korvanta
