/*
 * Holds analytics back until an asynchronous dependency check has succeeded. The first Instance
 * call makes the manager and runs Init, which starts the check; its callback records the outcome.
 * The forwarding methods look at IsLoaded on each call and drop what arrives while it is false.
 */
#include "services/analytics_service_manager.h"

#include <string>

#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

// Main loop only; the service's thread holds the manager weakly.
std::shared_ptr<AnalyticsServiceManager> g_Instance;

const bool kResetRegistered = (RegisterProcessReset([] { AnalyticsServiceManager::ResetForTests(); }), true);

}  // namespace

AnalyticsServiceManager& AnalyticsServiceManager::Instance() {
    if (!g_Instance) {
        // Init must run after a shared_ptr owns the object: weak_from_this would otherwise give an
        // empty pointer and the result of the check would be lost.
        g_Instance = std::make_shared<AnalyticsServiceManager>();
        g_Instance->Init();
    }
    return *g_Instance;
}

void AnalyticsServiceManager::ResetForTests() {
    g_Instance.reset();
}

void AnalyticsServiceManager::Init() {
    // The logger is made before the check starts, because the forwarding methods use it without a
    // null test as soon as IsLoaded is true. A repeated Init keeps the existing one.
    if (!m_AnalyticsServiceLogger) {
        m_AnalyticsServiceLogger = std::make_unique<AnalyticsServiceLogger>();
    }
    AnalyticsService::Shared().CheckAndFixDependencies([self = weak_from_this()](const std::string& status) {
        // The lock keeps the manager alive for the length of the callback; once the manager is
        // gone it yields null and the result is discarded.
        if (const auto manager = self.lock()) manager->OnDependencyCheck(status);
    });
}

void AnalyticsServiceManager::OnDependencyCheck(std::string_view status) {
    const bool available = status == "available";
    // Stored before IsLoaded, so a thread that sees IsLoaded turn true also finds AVAILABLE here.
    dependencyStatus = available ? DependencyStatus::AVAILABLE : DependencyStatus::UNAVAILABLE_OTHER;
    if (available) {
        IsLoaded = true;
    } else {
        Log::Write("Could not resolve all analytics dependencies: " + std::string(status));
    }
}

void AnalyticsServiceManager::LogAnalyticsEvent(std::string_view eventName,
                                                const std::vector<AnalyticsParameter>& paramss) const {
    if (IsLoaded) {
        m_AnalyticsServiceLogger->LogEvent(eventName, paramss);
    }
}

void AnalyticsServiceManager::LogAnalyticsEvent(std::string_view eventName, std::string_view eventParamete,
                                                double eventValue) const {
    if (IsLoaded) {
        m_AnalyticsServiceLogger->LogEvent(eventName, eventParamete, eventValue);
    }
}

void AnalyticsServiceManager::SetUserProperty(std::string_view propertyName, std::string_view property) const {
    if (IsLoaded) {
        m_AnalyticsServiceLogger->SetUserProperty(propertyName, property);
    }
}

}  // namespace korvanta
