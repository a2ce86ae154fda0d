/*
 * Fills one wave element from a wave number and a lock flag. Setup redraws the number and enemy
 * picture only when the wave changes, but picks the boss or normal look on each call, then passes
 * the lock on to SetCurrentLevel. That method also works alone, moving the lock without redrawing
 * the rest.
 */
#include "ui/ui_level.h"

#include "foundation/wave_rules.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "ui/wave_enemy.h"

namespace korvanta {

void UILevel::Setup(int level, bool isLock) {
    if (level != m_ShownLevel) {
        m_ShownLevel = level;
        if (m_TextLevel) m_TextLevel->SetText("Wave " + std::to_string(level));
        if (m_ImageEnemyType) {
            const std::string picture = WaveEnemy::Picture(level);
            m_ImageEnemyType->SetSprite(picture);
            // An empty path hides the image, so a reused element does not keep the previous wave's
            // enemy.
            m_ImageEnemyType->gameObject().SetActive(!picture.empty());
        }
    }
    const bool isBoss = WaveRules::IsBossWave(level);
    const std::size_t border = isBoss ? 0 : 1;
    // The border is drawn on the lock image itself, so it shows only while the wave is locked.
    if (m_ImageLock && border < m_EnemyBorderSprites.size()) m_ImageLock->SetSprite(m_EnemyBorderSprites[border]);
    if (m_NormalPack) m_NormalPack->SetActive(!isBoss);
    if (m_BossPack) m_BossPack->SetActive(isBoss);
    SetCurrentLevel(!isLock);
}

void UILevel::SetCurrentLevel(bool isCurrent) {
    IsLock = !isCurrent;
    if (m_ImageLock) m_ImageLock->gameObject().SetActive(!isCurrent);
}

void UILevel::Describe(ComponentTypeBuilder<UILevel>& type) {
    type.Field("m_TextLevel", &UILevel::m_TextLevel)
        .Field("m_NormalPack", &UILevel::m_NormalPack)
        .Field("m_BossPack", &UILevel::m_BossPack)
        .Field("m_ImageEnemyType", &UILevel::m_ImageEnemyType)
        .Field("m_EnemyBorderSprites", &UILevel::m_EnemyBorderSprites)
        .Field("m_ImageLock", &UILevel::m_ImageLock);
}

}  // namespace korvanta
