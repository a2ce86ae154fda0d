#pragma once

namespace korvanta {

// The kind of a layout cell. The numbers are part of the layout files and the saves.
enum class CellType {
    NONE = 0,  // decoration, holds nothing
    ROAD = 1,
    START_ROAD = 2,
    WAITING_SLOT = 101,
    GUN_POINT = 201,
    BIG_GUN = 999,
};

}  // namespace korvanta
