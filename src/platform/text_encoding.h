#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace korvanta {

// UTF-8 <-> UTF-16 little endian (two bytes a code unit, low byte first, no byte-order mark).
class TextEncoding {
public:
    // Invalid UTF-8 sequences become U+FFFD.
    static Bytes Utf8ToUtf16Le(std::string_view utf8);
    // nullopt on an odd number of bytes or an unpaired surrogate.
    static std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> utf16le);
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace korvanta
