#pragma once

#include <cstdint>

namespace korvanta {

// Lets a screen act on one tap per frame: a second tap that arrives in the same frame (a
// double tap, or two buttons hit at once) finds the action already taken.
class TapGuard {
public:
    // True, once per frame.
    bool Take();

private:
    std::uint64_t m_LastFrame = 0;
    bool m_Taken = false;
};

}  // namespace korvanta
