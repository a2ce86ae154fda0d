/*
 * Passes events and user properties to the shared analytics service, with a catch-all around each
 * service call. The single-value overloads wrap their pair in a one-element list and go through
 * the list overload, so its catch covers them too.
 */
#include "services/analytics_service_logger.h"

#include <string>

namespace korvanta {

void AnalyticsServiceLogger::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& param) const {
    try {
        // Shared() is called inside the try, so an error while obtaining the service is swallowed
        // like one from sending.
        AnalyticsService::Shared().LogEvent(eventName, param);
    } catch (...) {
        // The event is lost; the game goes on.
    }
}

void AnalyticsServiceLogger::LogEvent(std::string_view eventName, std::string_view parameterName,
                                      std::int64_t value) const {
    LogEvent(eventName, std::vector<AnalyticsParameter>{{std::string(parameterName), value}});
}

void AnalyticsServiceLogger::LogEvent(std::string_view eventName, std::string_view parameterName, double value) const {
    LogEvent(eventName, std::vector<AnalyticsParameter>{{std::string(parameterName), value}});
}

void AnalyticsServiceLogger::SetUserProperty(std::string_view propertyName, std::string_view property) const {
    try {
        AnalyticsService::Shared().SetUserProperty(propertyName, property);
    } catch (...) {
        // The property is lost; the game goes on.
    }
}

}  // namespace korvanta
