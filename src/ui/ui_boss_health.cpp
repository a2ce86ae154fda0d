#include "ui/ui_boss_health.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/enemy.h"
#include "combat/ingame_entity_manager.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "ui/wave_enemy.h"

namespace korvanta {

namespace {

bool IsWalkingBoss(const Enemy* enemy) {
    return enemy != nullptr && enemy->m_EnemyType == EnemyType::BOSS && !enemy->IsDeactive() && !enemy->IsDead();
}

}  // namespace

Enemy* UIBossHealth::FindBoss() {
    for (IngameObject* object : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
        auto* enemy = dynamic_cast<Enemy*>(object);
        if (IsWalkingBoss(enemy)) return enemy;
    }
    return nullptr;
}

void UIBossHealth::OnEnabled() {
    m_Boss.Reset();
    // Zero makes the first frame after enabling look for a boss at once instead of waiting out a
    // period.
    m_LookTime = 0.0f;
    Hide();
}

void UIBossHealth::OnFrame() {
    Enemy* boss = m_Boss.Get();
    if (!IsWalkingBoss(boss)) {
        // Dead, off the road, or gone back to its pool (which leaves no boss to ask): the bar
        // goes with it.
        if (GameObject* bar = m_Bar.Get(); bar != nullptr && bar->IsActiveSelf()) Hide();
        m_Boss.Reset();
        m_LookTime -= FrameClock::Instance().DeltaTime();
        if (m_LookTime > 0.0f) return;
        m_LookTime = kLookPeriod;
        boss = FindBoss();
        if (boss == nullptr) return;
        m_Boss = boss;
    }
    Show(*boss);
}

void UIBossHealth::Show(const Enemy& boss) {
    if (GameObject* bar = m_Bar.Get(); bar != nullptr && !bar->IsActiveSelf()) {
        bar->SetActive(true);
        // The name of the boss its wave's world sends, as its picture shows it.
        if (Text* name = m_TextName.Get()) name->SetText(WaveEnemy::BossName(boss.m_Level));
    }
    // Texts only change with the hit points.
    if (boss.GetHP() == m_ShownHp) return;
    m_ShownHp = boss.GetHP();
    const float progress = boss.GetCurrentHpProgress();
    if (Image* fill = m_ImageFill.Get()) fill->SetFillAmount(progress);
    // In percent, rounded up: a boss still walking never shows 0 %, and early bosses have
    // fewer hit points than a whole one.
    const int percent = static_cast<int>(std::ceil(progress * 100.0f));
    if (Text* hp = m_TextHp.Get()) hp->SetText(std::to_string(percent) + " %");
}

void UIBossHealth::Hide() {
    // The -1 marks that nothing is shown, so the next Show fills bar and percentage even if the
    // new boss has the same hit points as the last.
    m_ShownHp = BigNumber(-1.0);
    if (GameObject* bar = m_Bar.Get()) bar->SetActive(false);
}

void UIBossHealth::Describe(ComponentTypeBuilder<UIBossHealth>& type) {
    type.Field("m_Bar", &UIBossHealth::m_Bar)
        .Field("m_ImageFill", &UIBossHealth::m_ImageFill)
        .Field("m_TextName", &UIBossHealth::m_TextName)
        .Field("m_TextHp", &UIBossHealth::m_TextHp);
}

}  // namespace korvanta
