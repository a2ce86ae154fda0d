/*
 * Adds the enemy's own reactions to the damage, death and message steps that Character runs.
 * InitSpecification opens each life with a time of protection and a spawn time; OnRunning then
 * updates the health bar and runs the protection down. A hit passes through OnHitArriving, the
 * base's loss of hit points, OnDeathBegan if it kills, and OnHitTaken last. A kill and
 * Msg_Deactive both end in Deactive, while Win leaves the enemy registered but hides it from
 * target searches.
 */
#include "combat/enemy.h"

#include <string>

#include "combat/character_wait_state.h"
#include "combat/hit_flash.h"
#include "combat/ingame_entity_manager.h"
#include "combat/ui_damaged_effect.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_events.h"
#include "foundation/simple_pool.h"
#include "foundation/telegram.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/sound.h"

namespace korvanta {

namespace {

constexpr std::string_view kNoTextDamage = "NoTextDamage";

// Takes the pooled floating text name at position; nullptr when that pool is not there.
GameObject* SpawnFloatingText(std::string_view name, Vec2 position) {
    if (SimplePool::Find(name) == nullptr) return nullptr;
    return SimplePool::Spawn(name, position, 0.0f);
}

}  // namespace

void Enemy::Init() {
    Character::Init();
    m_IngameType = IngameType::ENEMY;
}

void Enemy::InitCharacterInfo(const CharacterInfo& chf) {
    Character::InitCharacterInfo(chf);
    if (Image* bar = m_UIHPProgress.Get()) bar->SetTint(chf.color);
}

void Enemy::InitSpecification(const BigNumber& maxHp, const BigNumber& damage, float speed, float maxSpeed,
                              float accel, int level, int rank) {
    Character::InitSpecification(maxHp, damage, speed, maxSpeed, accel, level, rank);
    // A pooled enemy still carries the values of its last life, so both times start over here.
    m_InvulableTime = kInvulableTime;
    m_SpawnTime = FrameClock::Instance().Time();
}

void Enemy::OnRunning() {
    Character::OnRunning();
    if (Image* bar = m_UIHPProgress.Get()) bar->SetFillAmount(GetCurrentHpProgress());
    // May end a little below zero, which OnHit reads as over: 0.01 s left less a 0.02 s frame
    // gives -0.01.
    if (m_InvulableTime > 0.0f) m_InvulableTime -= FrameClock::Instance().DeltaTime();
}

void Enemy::OnHit(const BigNumber& damage) {
    if (m_InvulableTime > 0.0f) return;
    Sound::Play("hit");
    Damaged(damage, Color::White(), {});
}

void Enemy::OnHitArriving(const BigNumber& damage, Color color, std::string_view info) {
    GameObject* fx = SpawnFloatingText("UIDamagedFx", transform().Position());
    UIDamagedEffect* number = fx != nullptr ? fx->GetComponent<UIDamagedEffect>() : nullptr;
    if (number != nullptr && info != kNoTextDamage) {
        number->SetColor(color);
        number->SetDamage(damage);
    }
}

// On a killing hit this runs after OnDeathBegan has despawned the object. A flash started then
// does not show in the next life, because HitFlash starts hidden when the object comes back.
void Enemy::OnHitTaken() {
    if (HitFlash* flash = gameObject().GetComponent<HitFlash>()) flash->Flash();
}

void Enemy::OnDeathBegan() {
    Sound::Play("kill");
    // Read before Deactive hands the object back to its pool, since the event needs the place of
    // death.
    const Vec2 position = transform().Position();
    Deactive();
    // Counted, paid and shown once the step is over.
    const auto life = static_cast<float>(FrameClock::Instance().Time() - m_SpawnTime);
    GameEventQueue::Main().Raise(EnemyKilled{m_EnemyID, m_Level, position, life, m_EnemyType == EnemyType::BOSS, {}});
}

void Enemy::Deactive() {
    // Leaves the registry first, so that no target search or message finds an object already back
    // in its pool.
    IngameEntityManager::Instance().RemoveEntity(this);
    SimplePool::Despawn(&gameObject());
}

void Enemy::Win() {
    m_StateMachine.ChangeState(CharacterWaitState::Instance());
    IsHideOnRadar = true;
}

bool Enemy::HandleMessage(const Telegram& msg) {
    switch (msg.Msg) {
        case MessageTypes::Msg_Deactive:
            Deactive();
            return true;
        case MessageTypes::Msg_Win:
            Win();
            return true;
        default:
            return false;
    }
}

void Enemy::Describe(ComponentTypeBuilder<Enemy>& type) {
    // A template's m_InvulableTime holds only until InitSpecification puts kInvulableTime in its
    // place.
    type.Inherit<Character>()
        .Field("m_EnemyID", &Enemy::m_EnemyID)
        .Enum("m_EnemyType", &Enemy::m_EnemyType,
              {{"SMALL", EnemyType::SMALL}, {"MEDIUM", EnemyType::MEDIUM}, {"BOSS", EnemyType::BOSS}})
        .Field("m_UIHPProgress", &Enemy::m_UIHPProgress)
        .Field("m_InvulableTime", &Enemy::m_InvulableTime);
}

}  // namespace korvanta
