#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

// The one reading of a number the player or a file gives as text: the whole text in plain
// decimal ("5", "-2", "0.25", "1e3", "1e-310"). Spaces, a "+" sign, hexadecimal, anything
// after the number and a value the type cannot hold are refused. Never throws.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The shortest text ParseNumber<double> reads back as exactly value.
std::string NumberText(double value);

}  // namespace korvanta
