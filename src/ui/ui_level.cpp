#include "ui/ui_level.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

namespace korvanta {

namespace {
constexpr int kBossEvery = 5;
}  // namespace

void UILevel::Setup(int level, int enemyID, bool isLock) {
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(level));
    if (m_ImageEnemyType) {
        std::string picture;
        for (const EnemySprite& row : m_EnemySprites) {
            if (row.id == enemyID) {
                picture = row.sprite;
                break;
            }
        }
        m_ImageEnemyType->SetSprite(picture);
        m_ImageEnemyType->gameObject().SetActive(!picture.empty());
    }
    const bool isBoss = level % kBossEvery == 0;
    const std::size_t border = isBoss ? 0 : 1;
    if (m_ImageLock && border < m_EnemyBorderSprites.size()) m_ImageLock->SetSprite(m_EnemyBorderSprites[border]);
    if (m_NormalPack) m_NormalPack->SetActive(!isBoss);
    if (m_BossPack) m_BossPack->SetActive(isBoss);
    SetCurrentLevel(!isLock);
}

void UILevel::SetCurrentLevel(bool isCurrent) {
    IsLock = !isCurrent;
    if (m_ImageLock) m_ImageLock->gameObject().SetActive(!isCurrent);
}

}  // namespace korvanta
