/*
 * Sets up one tile of the gun list and reports taps on it. Setup stores the gun's configuration, a
 * copy of its record and the callback, then derives the lock and the picture from whether a record
 * was given. The copy does not follow later changes, so the tile needs another Setup after an
 * upgrade.
 */
#include "ui/ui_gun_selector.h"

#include <utility>

#include "config/character_info.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "ui/screen_sprites.h"

namespace korvanta {

namespace {

constexpr Color kLockedTint{0.45f, 0.45f, 0.5f, 1.0f};

}  // namespace

void UIGunSelector::Setup(const CharacterInfo* gunInfo, std::optional<GunData> gunData,
                          std::function<void(UIGunSelector*)> onSelectCallback) {
    m_GunInfo = gunInfo;
    m_GunData = std::move(gunData);
    m_OnSelectGunCallback = std::move(onSelectCallback);
    IsUnlock = m_GunData.has_value();
    if (m_ImageLock) m_ImageLock->gameObject().SetActive(!IsUnlock);
    if (!m_ImageGun) return;
    m_ImageGun->m_Color = IsUnlock ? Color::White() : kLockedTint;
    // A locked tile takes its id from the configuration, or 0 without one, and is drawn at rank 1.
    const int id = IsUnlock ? m_GunData->id : (gunInfo != nullptr ? gunInfo->id : 0);
    m_ImageGun->SetSprite(ScreenSprites::UIGun(id, IsUnlock ? m_GunData->rank : 1));
}

void UIGunSelector::OnSelect() {
    if (m_OnSelectGunCallback) m_OnSelectGunCallback(this);
}

void UIGunSelector::Describe(ComponentTypeBuilder<UIGunSelector>& type) {
    type.Field("m_ImageBG", &UIGunSelector::m_ImageBG)
        .Field("m_ImageGun", &UIGunSelector::m_ImageGun)
        .Field("m_ImageLock", &UIGunSelector::m_ImageLock)
        .Method("OnSelect", &UIGunSelector::OnSelect);
}

}  // namespace korvanta
