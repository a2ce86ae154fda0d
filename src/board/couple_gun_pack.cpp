/*
 * Stores both pieces and clears their ready flags; a null piece is allowed and simply skipped.
 */
#include "board/couple_gun_pack.h"

#include "board/base_gun.h"

namespace korvanta {

void CoupleGunPack::SetCouple(BaseGun* g1, BaseGun* g2) {
    gunPack_1 = g1;
    gunPack_2 = g2;
    if (g1 != nullptr) g1->bIsReady = false;
    if (g2 != nullptr) g2->bIsReady = false;
}

}  // namespace korvanta
