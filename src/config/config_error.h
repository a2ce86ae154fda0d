#pragma once

#include <stdexcept>
#include <string>

namespace korvanta {

// A configuration record that cannot be read; its message says what and where.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace korvanta
