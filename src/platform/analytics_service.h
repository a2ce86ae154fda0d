#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvanta {

class SdkWorker;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The simulated analytics service. Its dependency check runs in the background and reports
// its status (the setting AnalyticsDependencyStatus; "available" means ready) on a worker
// thread; readiness is an atomic flag any thread may read. Events and user properties are
// appended as one JSON line each to "analytics.jsonl" in the data folder (for Shared()),
// whether or not the check has finished: holding events back is the game's business. A line
// that cannot be written is dropped; nothing here throws. On the game clock (a headless run)
// the check takes game time, so the same run sees it finish at the same moment every time.
class AnalyticsService {
public:
    AnalyticsService(std::string filePath, std::string dependencyStatus, double checkSeconds, bool gameClock = false);
    ~AnalyticsService();

    // The game's service, configured from Settings::Shared(); on the game clock in a headless run.
    static AnalyticsService& Shared();
    // The frame loop of a headless run, every frame: Shared()'s clock moves to the game time
    // and a check that falls due finishes. Nothing when there is no Shared() yet.
    static void AdvanceSharedClock(double gameSeconds);
    void AdvanceClock(double gameSeconds);

    // Starts the check once; onComplete gets its status on the worker thread.
    void CheckAndFixDependencies(std::function<void(const std::string& status)> onComplete);
    bool IsReady() const { return m_Ready->load(); }

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    void SetUserProperty(std::string_view name, std::string_view value);

    const std::string& FilePath() const { return m_FilePath; }

    // Drops Shared(); the next call starts a new service.
    static void ResetForTests();

private:
    void AppendLine(const std::string& line);

    const std::string m_FilePath;
    const std::string m_DependencyStatus;
    const double m_CheckSeconds;
    std::mutex m_FileMutex;
    const std::shared_ptr<std::atomic<bool>> m_Ready;
    std::atomic<bool> m_CheckStarted{false};
    std::unique_ptr<SdkWorker> m_Worker;
};

}  // namespace korvanta
