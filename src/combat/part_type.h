#pragma once

namespace korvanta {

// The kind of a character part; no rule of the game depends on it.
enum class PartType {
    MAIN = 0,
    SUB = 1,
    COREPOWER = 2,
    NONE = 3,
    DRONE = 4,
};

}  // namespace korvanta
