#pragma once

namespace korvanta {

// The three kinds of reward box.
enum class BoxType {
    COMMON = 0,
    RARE = 1,
    EPIC = 2,
};

}  // namespace korvanta
