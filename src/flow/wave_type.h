#pragma once

namespace korvanta {

// The kind of a wave. Every wave reads as NORMAL; a boss wave is told by its number (a
// multiple of 5), not by this value.
enum class WaveType {
    NORMAL = 0,
    BOSS = 1,
};

}  // namespace korvanta
