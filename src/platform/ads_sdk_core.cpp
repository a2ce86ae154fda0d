/*
 * Decides whether a simulated ad load fills and keeps a bounded record of the loads requested. One
 * mutex guards both the random draw and the record, while delayed jobs go to the worker.
 */
#include "platform/ads_sdk_core.h"

#include "platform/settings.h"

namespace korvanta {
namespace {

constexpr std::size_t kKeptRequests = 200;

}  // namespace

AdsSdkConfig AdsSdkConfig::FromSettings(const Settings& settings) {
    // The values follow the member order of AdsSdkConfig. The last one, gameClock, is not a
    // setting and stays false unless the caller changes it.
    return {settings.GetNumber("AdsFillRate"), settings.GetNumber("AdsLoadDelaySeconds"),
            settings.GetNumber("AdsVideoSeconds"), static_cast<std::uint64_t>(settings.GetNumber("AdsRandomSeed")),
            false};
}

AdsSdkCore::AdsSdkCore(const AdsSdkConfig& config)
    : m_Config(config),
      m_Random(config.seed),
      m_Worker(config.gameClock ? SdkWorker::Timing::STEPPED : SdkWorker::Timing::REAL) {}

// The request is recorded whether or not it fills. A fill rate of 0 returns before the draw, so
// the generator does not advance.
bool AdsSdkCore::StartLoad(std::string kind, const std::string& adUnitId, const AdRequest& request) {
    std::lock_guard lock(m_Mutex);
    if (m_Requests.size() == kKeptRequests) {
        m_Requests.erase(m_Requests.begin());
    }
    m_Requests.push_back({std::move(kind), adUnitId, request.TestDevices()});
    // A fill rate of 0 never fills and 1 always does.
    return m_Config.fillRate > 0 && m_Random.Value01() <= m_Config.fillRate;
}

std::vector<AdRequestRecord> AdsSdkCore::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

}  // namespace korvanta
