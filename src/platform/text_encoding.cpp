/*
 * Converts text between UTF-8 and little-endian UTF-16 and checks UTF-8. Both readers of UTF-8 use
 * one strict decoder, which moves forward on every call, so their loops end on any input. On an
 * invalid sequence the conversion puts in a replacement character and goes on, while the check
 * stops. The other direction gives up at the first malformed unit and returns no partial text.
 */
#include "platform/text_encoding.h"

namespace korvanta {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the UTF-8 sequence at text[at], moving at past it; nullopt for an invalid
// sequence (at then moves past its first byte only).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    // The lead byte's high bits give the number of continuation bytes, its low bits the top of the
    // code point. smallest is the lowest point that needs this length: C0 80 decodes to 0, below
    // 0x80, and is refused.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, point = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    if (at + extra > text.size()) {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
    if (point < smallest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        return std::nullopt;
    }
    // Reached only by a valid sequence; after a failure the next call begins at the byte behind
    // the lead.
    at += extra;
    return point;
}

// unit must fit in 16 bits, as higher ones are lost in the cast.
void AppendUnit(Bytes& bytes, char32_t unit) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
}

void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

Bytes TextEncoding::Utf8ToUtf16Le(std::string_view utf8) {
    Bytes bytes;
    // Enough for any input: one byte gives at most one two-byte unit, and a four-byte sequence
    // gives four bytes.
    bytes.reserve(utf8.size() * 2);
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at).value_or(kReplacement);
        if (point < 0x10000) {
            AppendUnit(bytes, point);
        } else {
            // U+1F600 minus 0x10000 is 0xF600: its top ten bits, 0x3D, give 0xD83D and its low
            // ten, 0x200, give 0xDE00.
            AppendUnit(bytes, 0xD800 + ((point - 0x10000) >> 10));
            AppendUnit(bytes, 0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

std::optional<std::string> TextEncoding::Utf16LeToUtf8(std::span<const std::uint8_t> utf16le) {
    if (utf16le.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(utf16le.size());
    const std::size_t units = utf16le.size() / 2;
    const auto unitAt = [&](std::size_t i) { return static_cast<char32_t>(utf16le[2 * i] | (utf16le[2 * i + 1] << 8)); };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        // A low surrogate is valid only as the second half of a pair, which the branch below
        // consumes.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return std::nullopt;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == units) {
                return std::nullopt;
            }
            const char32_t low = unitAt(++i);
            if (low < 0xDC00 || low > 0xDFFF) {
                return std::nullopt;
            }
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

bool TextEncoding::IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!NextCodePoint(text, at)) {
            return false;
        }
    }
    return true;
}

}  // namespace korvanta
