#pragma once

namespace korvanta {

// A gun or package standing on one board cell: the cell id, the gun kind and its merge level.
struct CellData {
    int id = 0;
    int gunID = 0;
    int level = 1;

    friend bool operator==(const CellData&, const CellData&) = default;
};

}  // namespace korvanta
