#pragma once

namespace korvanta {

// What the player's hand is doing.
enum class PlayerState {
    WAIT = 0,       // input ignored (before the game starts)
    FREE_HAND = 1,  // nothing held
    BUSY = 2,       // a piece is held
};

}  // namespace korvanta
