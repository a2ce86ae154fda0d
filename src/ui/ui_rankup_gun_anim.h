#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Image;

// The picture of a rank-up: the rank-up animation calls OnChange at the moment the old gun
// turns into the new one.
class UIRankupGunAnim : public Behaviour {
public:
    Ref<Image> m_Image;
    std::string m_NextSprite;

    void OnChange();
};

}  // namespace korvanta
