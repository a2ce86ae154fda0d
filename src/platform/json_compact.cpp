/*
 * Serialises with nlohmann and then rewrites the short control escapes in the finished text.
 * Backslashes occur in JSON only inside strings, so the rewrite needs no track of quotes.
 */
#include "platform/json_compact.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace korvanta {
namespace {

// nlohmann writes \b \f \n \r \t in their short forms; the save form has only \uXXXX.
char ControlOfShortEscape(char letter) {
    switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return '\0';
    }
}

std::string WithLongEscapes(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char letter = text[++i];
        const char control = ControlOfShortEscape(letter);
        if (control == '\0') {
            result += '\\';
            result += letter;
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(control));
            result += escape;
        }
    }
    return result;
}

}  // namespace

std::string CompactJson(const nlohmann::ordered_json& value) {
    return WithLongEscapes(value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace korvanta
