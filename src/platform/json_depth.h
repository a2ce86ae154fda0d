#pragma once

#include <string>
#include <string_view>

namespace korvanta {

// How deep the arrays and objects of a JSON text nest. Every reader of the game's JSON
// (save, preferences, settings, tables, templates, sounds) refuses a text nested deeper
// than kMaxDepth before parsing it, so a hostile file cannot exhaust the stack of the
// parser or of anything that walks the parsed value. The deepest shipped file nests 18.
class JsonDepth {
public:
    static constexpr int kMaxDepth = 64;

    // One pass over the text, brackets inside strings not counted; stops at the first
    // bracket past the limit. Says nothing about whether the text is JSON otherwise.
    static bool IsWithinLimit(std::string_view text);
    // The reason a reader gives for a text that is not within the limit.
    static std::string TooDeepMessage();
};

}  // namespace korvanta
