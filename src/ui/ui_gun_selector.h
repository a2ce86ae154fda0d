#pragma once

#include <functional>
#include <optional>

#include "platform/component.h"
#include "platform/ref.h"
#include "profile/gun_data.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class CharacterInfo;
class Image;

// One tile of the gun list: the gun's picture, greyed and locked while the player does not
// own it. Tapping it selects it.
class UIGunSelector : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIGunSelector>& type);
    const CharacterInfo* m_GunInfo = nullptr;
    // A copy of the owned gun's record, nothing when it is not owned.
    std::optional<GunData> m_GunData;
    std::function<void(UIGunSelector*)> m_OnSelectGunCallback;
    bool IsUnlock = false;

    void Setup(const CharacterInfo* gunInfo, std::optional<GunData> gunData,
               std::function<void(UIGunSelector*)> onSelectCallback);
    // Bound to the tile's button.
    void OnSelect();

private:
    // Set by the template only.
    Ref<Image> m_ImageBG;
    Ref<Image> m_ImageGun;
    Ref<Image> m_ImageLock;
};

}  // namespace korvanta
