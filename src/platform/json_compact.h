#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvanta {

// The one compact JSON form the game writes (JsonWriter, JsonText::Json): no spaces or line
// breaks, every character outside printable ASCII as \uXXXX, invalid UTF-8 as U+FFFD.
// Only for .cpp files of the JSON wrappers.
std::string CompactJson(const nlohmann::ordered_json& value);

}  // namespace korvanta
