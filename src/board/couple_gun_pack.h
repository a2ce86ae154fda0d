#pragma once

#include "platform/ref.h"

namespace korvanta {

class BaseGun;

// A pair about to merge: the first piece stays, the second goes. Forming the pair marks
// both not ready, so neither is paired again before the merge.
class CoupleGunPack {
public:
    Ref<BaseGun> gunPack_1;
    Ref<BaseGun> gunPack_2;

    void SetCouple(BaseGun* g1, BaseGun* g2);
};

}  // namespace korvanta
