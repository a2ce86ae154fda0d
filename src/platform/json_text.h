#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace korvanta {

// Small helpers over nlohmann-json for reading configuration and writing the profile.
class JsonText {
public:
    // A node's value as text: a string as it is, a number in its JSON form ("12", "1.5"),
    // a boolean as "true"/"false"; null, arrays and objects give "".
    static std::string Text(const nlohmann::json& node);
    static std::string Text(const nlohmann::ordered_json& node);
    // Text of object[key]; "" when node is not an object or has no such key.
    static std::string Field(const nlohmann::json& object, std::string_view key);
    static std::string Field(const nlohmann::ordered_json& object, std::string_view key);

    // Compact JSON in member order: no spaces or line breaks, and every character outside
    // printable ASCII as a \uXXXX escape (UTF-16 surrogate pairs beyond the BMP). Invalid
    // UTF-8 inside strings becomes U+FFFD instead of failing.
    static std::string Compact(const nlohmann::ordered_json& value);
    static std::string Compact(const nlohmann::json& value);
};

}  // namespace korvanta
