#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/analytics_service.h"
#include "services/analytics_service_logger.h"

namespace korvanta {

// What the analytics service's dependency check found.
enum class DependencyStatus { AVAILABLE, UNAVAILABLE_OTHER };

// Starts the analytics service, knows whether it is ready and forwards events only while it
// is: events before the check succeeded, or after it failed, are dropped (no queue, no retry).
// The check completes on the service's thread, which only writes the two atomics below; the
// events are built and sent on the main loop. One for the process, created on first use.
class AnalyticsServiceManager : public std::enable_shared_from_this<AnalyticsServiceManager> {
public:
    // Created, and Init run, on first use.
    static AnalyticsServiceManager& Instance();

    std::atomic<bool> IsLoaded{false};
    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UNAVAILABLE_OTHER};

    // Asks the service to check its dependencies, asynchronously.
    void Init();
    bool IsServiceReady() const { return IsLoaded.load(); }

    void LogAnalyticsEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& paramss) const;
    void LogAnalyticsEvent(std::string_view eventName, std::string_view eventParamete, double eventValue) const;
    void SetUserProperty(std::string_view propertyName, std::string_view property) const;

    // Forgets the manager; a check still running reports to nobody.
    static void ResetForTests();

private:
    void OnDependencyCheck(std::string_view status);

    std::unique_ptr<AnalyticsServiceLogger> m_AnalyticsServiceLogger;
};

}  // namespace korvanta
