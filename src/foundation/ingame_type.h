#pragma once

namespace korvanta {

// What an in-game object is; message dispatch by type and the target search rely on it.
enum class IngameType {
    GUN = 0,
    ENEMY = 1,
    BULLET = 2,
    ITEM = 3,
    DUMMY_TARGET = 4,
    GUN_PACKAGE = 5,
    BIG_GUN = 6,
};

}  // namespace korvanta
