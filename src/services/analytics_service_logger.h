#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/analytics_service.h"

namespace korvanta {

// Hands events and user properties to the platform's analytics service and swallows any
// error it raises: analytics never stop the game.
class AnalyticsServiceLogger {
public:
    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& param) const;
    void LogEvent(std::string_view eventName, std::string_view parameterName, std::int64_t value) const;
    void LogEvent(std::string_view eventName, std::string_view parameterName, double value) const;
    void SetUserProperty(std::string_view propertyName, std::string_view property) const;
};

}  // namespace korvanta
