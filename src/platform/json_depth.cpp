/*
 * Counts open brackets outside strings in a single scan, with no parsing and no recursion.
 */
#include "platform/json_depth.h"

namespace korvanta {

bool JsonDepth::IsWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped quote does not end the string, so the bracket in "\"[" is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 64th open level passes, the 65th fails.
            if (++depth > kMaxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets leave depth at 0; a negative depth would let later nesting
            // pass the limit.
            --depth;
        }
    }
    return true;
}

std::string JsonDepth::TooDeepMessage() {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
}

}  // namespace korvanta
