/*
 * Decides what a drop on a cell means, testing in turn for placing, merging and swapping.
 */
#include "board/gun_take_cell.h"

#include "board/base_gun.h"
#include "combat/cell.h"
#include "board/gun_count_check.h"
#include "board/gun_package_manager.h"

namespace korvanta {

bool GunTakeCell(BaseGun& gun, Cell* targetCell) {
    if (targetCell == nullptr || !targetCell->IsGunCell()) return false;
    auto* other = dynamic_cast<BaseGun*>(targetCell->GetInTileObject());
    // A piece dropped on its own cell counts as placed and is nailed there again.
    if (other == nullptr || other == &gun) {
        GunCountCheck::Scope check("placing a piece");
        gun.Nail(targetCell, true);
        return true;
    }
    if (gun.IsGoodToMerge(other)) {
        gun.MergeGun(other);
        return true;
    }
    // Read before ClearTaken, since the other piece needs this cell afterwards.
    Cell* from = gun.GetCurrentCell();
    if (from == nullptr) return false;
    GunCountCheck::Scope check("a swap");
    // Both cells are freed before either piece is nailed, so neither lands on a cell still taken.
    gun.ClearTaken();
    other->ClearTaken();
    gun.Nail(targetCell, true);
    other->Nail(from, true);
    return true;
}

void MergeGunPieces(BaseGun* stays, BaseGun* goes) {
    if (GunPackageManager* manager = GunPackageManager::Instance()) {
        manager->MergeGun(stays, goes);
    } else if (stays != nullptr) {
        stays->Merge(goes);
    }
}

}  // namespace korvanta
