/*
 * Handles a crated piece: its pictures come from the sprite catalogue by gun kind and rank, and
 * placing it on a gun point trades it for a firing gun that GunPackageManager spawns.
 */
#include "board/gun_package.h"

#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "platform/component_registry.h"
#include "platform/sprite_renderer.h"
#include "config/sprite_manager.h"

namespace korvanta {

void GunPackage::OnCreated() {
    BaseGun::OnCreated();
    SetIngameType(IngameType::GUN_PACKAGE);
}

// Without the catalogue the template's own pictures stay.
void GunPackage::UpdateImage() {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites == nullptr) return;
    if (SpriteRenderer* image = m_ImageGunPackage.Get()) {
        // A kind with no package picture in the catalogue keeps the picture it already shows.
        if (const std::string* picture = sprites->GetGunPackageSprite(m_GunID)) image->SetSprite(*picture);
    }
    if (SpriteRenderer* border = m_ImageGunPackageBorder.Get()) {
        border->SetSprite(sprites->GetGunPackageBorderSprite(m_GunRank));
    }
    if (SpriteRenderer* border = m_ImageGunPackageBorder2.Get()) {
        border->SetSprite(sprites->GetGunPackageBorder2Sprite(m_GunRank));
        // The tint follows the gun kind, while both border pictures follow the rank.
        border->m_Color = sprites->GetGunPackageBorderColor(m_GunID);
    }
}

std::string GunPackage::GetGunSprite() const {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetGunSprite(m_GunID, m_GunRank) : "";
}

void GunPackage::Nail(Cell* cell, bool isClearPrevious) {
    GunPackageManager* manager = GunPackageManager::Instance();
    if (cell != nullptr && cell->IsGunPoint() && manager != nullptr) {
        // The spawn can fail, for example for a kind the player does not own; the package is then
        // placed by the base code below and stays a package even on a gun point.
        if (BaseGun* gun = manager->SpawnGun(m_GunID, m_Level)) {
            gun->TakeCell(cell);
            gun->Battlecry();
            Deactive();
            // Without this return the package, already deactivated, would be nailed to the cell
            // its gun has just taken.
            return;
        }
    }
    BaseGun::Nail(cell, isClearPrevious);
    DrawOnLayer("GunPackage");
}

void GunPackage::LeaveManagerList() {
    if (GunPackageManager* manager = GunPackageManager::Instance()) manager->DeactiveGunPackage(this);
}

void GunPackage::Describe(ComponentTypeBuilder<GunPackage>& type) {
    type.Inherit<BaseGun>()
        .Field("m_ImageGunPackage", &GunPackage::m_ImageGunPackage)
        .Field("m_ImageGunPackageBorder", &GunPackage::m_ImageGunPackageBorder)
        .Field("m_ImageGunPackageBorder2", &GunPackage::m_ImageGunPackageBorder2);
}

}  // namespace korvanta
