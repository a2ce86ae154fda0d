/*
 * Formats a double with std::to_chars, so the text does not depend on the locale.
 */
#include "platform/number_text.h"

namespace korvanta {

std::string NumberText(double value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace korvanta
