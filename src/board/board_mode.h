#pragma once

namespace korvanta {

// Whether the board runs for play or for the layout editor; play does not depend on it.
enum class BoardMode {
    GAME = 0,
    EDITOR = 1,
};

}  // namespace korvanta
