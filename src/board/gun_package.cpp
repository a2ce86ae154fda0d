#include "board/gun_package.h"

#include "board/board_sprites.h"
#include "board/cell.h"
#include "board/gun_package_manager.h"
#include "platform/sprite_renderer.h"

namespace korvanta {

void GunPackage::OnCreated() {
    BaseGun::OnCreated();
    SetIngameType(IngameType::GUN_PACKAGE);
}

void GunPackage::UpdateImage() {
    if (SpriteRenderer* image = m_ImageGunPackage.Get()) image->SetSprite(BoardSprites::GunPackageSprite(m_GunID));
    if (SpriteRenderer* border = m_ImageGunPackageBorder.Get()) {
        border->SetSprite(BoardSprites::GunPackageBorderSprite(m_GunRank));
    }
    if (SpriteRenderer* border = m_ImageGunPackageBorder2.Get()) {
        border->SetSprite(BoardSprites::GunPackageBorder2Sprite(m_GunRank));
        border->m_Color = GetGunPackageBorderColor(m_GunID);
    }
}

std::string GunPackage::GetGunSprite() const {
    return BoardSprites::GunSprite(m_GunID, m_GunRank);
}

Color GunPackage::GetGunPackageBorderColor(int gunID) const {
    if (gunID < 1 || gunID > static_cast<int>(m_BorderColors.size())) return {1.0f, 0.0f, 0.0f, 1.0f};
    return m_BorderColors[static_cast<std::size_t>(gunID - 1)];
}

void GunPackage::Nail(Cell* cell, bool isClearPrevious) {
    GunPackageManager* manager = GunPackageManager::Instance();
    if (cell != nullptr && cell->IsGunPoint() && manager != nullptr) {
        if (BaseGun* gun = manager->SpawnGun(m_GunID, m_Level)) {
            gun->TakeCell(cell);
            gun->Battlecry();
            Deactive();
            return;
        }
    }
    BaseGun::Nail(cell, isClearPrevious);
    DrawOnLayer("GunPackage");
}

void GunPackage::LeaveManagerList() {
    if (GunPackageManager* manager = GunPackageManager::Instance()) manager->DeactiveGunPackage(this);
}

}  // namespace korvanta
