#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Image;

// The picture of a rank-up: the rank-up animation calls OnChange at the moment the old gun
// turns into the new one.
class UIRankupGunAnim : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIRankupGunAnim>& type);
    std::string m_NextSprite;

    void OnChange();

private:
    Ref<Image> m_Image;  // set by the template only
};

}  // namespace korvanta
