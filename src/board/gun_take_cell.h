#pragma once

namespace korvanta {

class BaseGun;
class Cell;

// A piece dropped on a cell: onto an empty gun point or waiting slot it is placed; onto an
// equal piece it merges (the piece lying there stays); onto another piece the two swap
// cells. False, and nothing moves, for a cell that is not a gun point or a waiting slot,
// and for a swap with a piece that stands on no cell (the other piece would be left
// without one). The game controller's GunTakeCell.
bool GunTakeCell(BaseGun& gun, Cell* targetCell);

// stays absorbs goes, through the gun manager when there is one.
void MergeGunPieces(BaseGun* stays, BaseGun* goes);

}  // namespace korvanta
