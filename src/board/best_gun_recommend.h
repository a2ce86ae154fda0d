#pragma once

#include "platform/ref.h"

namespace korvanta {

class BaseGun;

// For one gun kind: the first waiting package of that kind, and a firing gun of the kind
// that stands below the package's level (a hint to swap them).
struct BestGunRecommend {
    int id = 0;
    int bestLevel = 0;
    Ref<BaseGun> gun;
    Ref<BaseGun> gunPackage;
};

}  // namespace korvanta
