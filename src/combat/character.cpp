/*
 * Runs a fighting unit's statistics, buffs, weapons, walking and death. The state machine drives
 * it each frame and its states call back into the hooks here. Current statistics are derived
 * values: whenever a buff is added or removed they are rebuilt from the base values and the held
 * buffs, then passed on to the weapon parts. A hit goes through Damaged to TakeHitPoints, and at
 * zero through Dead into the dead state, which runs the dead callback. InitSpecification makes a
 * unit ready for use again after Reset has left it with zero hit points.
 */
#include "combat/character.h"

#include <algorithm>
#include <string>

#include "combat/buff.h"
#include "combat/character_dead_state.h"
#include "combat/character_global_state.h"
#include "combat/character_move_by_way.h"
#include "combat/character_wait_state.h"
#include "combat/part_sprite.h"
#include "combat/weapon_part.h"
#include "config/game_data.h"
#include "config/part_info.h"
#include "foundation/game_pause.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace korvanta {

namespace {

float DeltaTime() { return FrameClock::Instance().DeltaTime(); }

// The share p (in percent) of a maximum applied again: 1 when that gives exactly 0 from hit
// points that were above 0.
BigNumber ShareOf(const BigNumber& maxHp, float percent, const BigNumber& before) {
    BigNumber hp = maxHp * BigNumber(percent) / BigNumber(100);
    // IsDead tests for zero hit points, so a living unit whose share came out as 0 would count as
    // dead without Dead having run.
    if (hp == BigNumber::ZERO() && before > BigNumber::ZERO()) hp = BigNumber(1);
    return hp;
}

}  // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::Init() {
    InitStateMachine();
}

void Character::InitStateMachine() {
    m_StateMachine.SetCurrentState(CharacterWaitState::Instance());
    m_StateMachine.SetGlobalState(CharacterGlobalState::Instance());
}

void Character::InitCharacterInfo(const CharacterInfo& chf) {
    m_CharacterInfo = chf;
}

// Sets base and current values together, because ReExecuteAllBuff later goes back to the base
// ones. It also drops the held buffs and turns the collider back on, which Dead had switched off.
// The rank is stored here and read by InitWeaponPart, so the weapons are set up afterwards.
void Character::InitSpecification(const BigNumber& maxHp, const BigNumber& damage, float speed, float maxSpeed,
                                  float accel, int level, int rank) {
    m_BaseMaxHp = maxHp;
    m_MaxHp = maxHp;
    m_HP = maxHp;
    m_BaseDamage = damage;
    m_Damage = damage;
    m_Speed = m_BaseSpeed = speed;
    m_MaxSpeed = m_BaseMaxSpeed = maxSpeed;
    m_Acceleration = m_BaseAccelerationSpeed = accel;
    m_BaseCriticalChance = m_CriticalChance = 0.0f;
    m_BaseRegeneration = m_Regeneration = BigNumber::ZERO();
    m_TakenDamage = BigNumber::ZERO();
    m_DecreaseDamage = m_IncreaseDamage = m_SlowRate = 0.0f;
    m_AddedBuffes.clear();
    IsHideOnRadar = false;
    IsHoldingFire = false;
    if (Collider2D* collider = m_Collider.Get()) collider->SetEnabled(true);
    m_Level = level;
    m_Rank = rank;
    UpdateImage();
}

// Pairs weapon records with m_MainParts by position; surplus records or parts are left out, and a
// null on either side skips just that position.
void Character::InitWeaponPart(const std::vector<const PartInfo*>& partInfos, int level) {
    const bool isEnemy = m_IngameType == IngameType::ENEMY;
    for (std::size_t i = 0; i < partInfos.size() && i < m_MainParts.size(); ++i) {
        WeaponPart* part = m_MainParts[i].Get();
        const PartInfo* info = partInfos[i];
        if (part == nullptr || info == nullptr) continue;
        part->init(info->id, level, m_Rank, this);
        part->initReloadTime(info->GetAttackSpeedByLevel(level, isEnemy, m_MaxAttackSpeed));
    }
}

void Character::InitWeaponPart(const std::vector<int>& weaponIDs, int level) {
    std::vector<const PartInfo*> infos;
    infos.reserve(weaponIDs.size());
    for (const int id : weaponIDs) {
        const PartInfo* info = GameData::Instance().GetWeaponConfig(id);
        if (info == nullptr) Log::Write("Erro  " + gameObject().name() + " names weapon " + std::to_string(id) + ", which is not configured");
        // An unknown id still adds its null, so later weapons keep their positions: if the second
        // of three ids is not configured, the first and third still reach parts 0 and 2.
        infos.push_back(info);
    }
    InitWeaponPart(infos, level);
}

void Character::UpdateWeaponBulletInfo() {
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get()) part->ConfigBulletInfo();
    }
}

void Character::SetLevel(int level) {
    m_Level = level;
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get()) part->m_Level = level;
    }
}

// Takes the unit out of play. A dead callback that has not yet run is called here, so its owner
// also hears of a unit removed without dying; after a normal death it is already cleared and
// nothing happens. Hit points end at zero, so IsDead holds until the unit is initialised again.
void Character::Reset() {
    UnregisterInScene();
    CallDeadCallback();
    m_StateMachine.ChangeState(CharacterWaitState::Instance());
    transform().SetLocalScale(Vec2::One());
    transform().SetLocalRotation(0.0f);
    m_MaxHp = m_BaseMaxHp;
    m_HP = BigNumber::ZERO();
    m_SlowRate = 0.0f;
    m_MaxSpeed = m_BaseMaxSpeed;
    m_Speed = m_BaseSpeed;
    m_Regeneration = m_BaseRegeneration;
    IsHoldingFire = false;
    IsInSideCamera = false;
    if (PartSprite* image = m_Image.Get()) image->Reset();
}

// ---- the states' hooks ----

void Character::OnRunning() {
    OnReregenary();
    UpkeepBuffs();
    OnWeaponRunning();
}

void Character::OnReregenary() {
    if (m_Regeneration <= BigNumber::ZERO() && m_ArmorRegeneration <= BigNumber::ZERO()) return;
    m_CurrentRegenTime -= DeltaTime();
    if (m_CurrentRegenTime > 0.0f) return;
    // Adding a second instead of setting one keeps the overshoot: with 0.1 left and a frame of
    // 0.25 the clock falls to -0.15 and restarts at 0.85, so ticks average one per second.
    m_CurrentRegenTime += 1.0f;
    Regen();
}

void Character::Regen() {
    // Regeneration is a percentage of the maximum per tick: 5 with a maximum of 200 gives 10 hit
    // points, and AddHp stops at the maximum.
    if (m_HP < m_MaxHp) AddHp(m_MaxHp * m_Regeneration / BigNumber(100));
    if (m_Armor < m_MaxArmor) AddArmor(m_MaxArmor * m_ArmorRegeneration / BigNumber(100));
}

void Character::OnWeaponRunning() {
    if (GamePause::IsPaused() || IsHoldingFire) return;
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get()) part->OnWeaponRunning();
    }
}

// Goes straight to the parts, without the pause and IsHoldingFire checks that OnWeaponRunning
// makes.
void Character::ForceFire() {
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get()) part->ForceFire();
    }
}

void Character::OnStartDead() {
    CallDeadCallback();
    OnDeathBegan();
}

// Once: the callback is cleared before it runs.
void Character::CallDeadCallback() {
    if (!m_DeadCallback) return;
    const Callback callback = std::move(m_DeadCallback);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly. A
    // callback that leads to Reset then finds nothing to call a second time.
    m_DeadCallback = nullptr;
    callback();
}

bool Character::HandleMessage(const Telegram& msg) {
    return m_StateMachine.HandleMessage(msg);
}

void Character::OnMovingByWay() {
    if (m_WayPos.empty()) {
        // The state changes before the callback runs, so a callback that starts a new walk with
        // MoveByWay is not put back to waiting afterwards.
        m_StateMachine.ChangeState(CharacterWaitState::Instance());
        if (m_DoneOrbitCallback) {
            // A copy is called because the callback may itself call MoveByWay, which replaces the
            // member while it is still running.
            const Callback callback = m_DoneOrbitCallback;
            callback();
        }
        return;
    }
    const Vec2 target = m_WayPos.front();
    m_MovingTargetPos = target;
    const Vec2 position = transform().Position();
    const Vec2 offset = target - position;
    m_Direction = offset.Normalized();
    const float speed = std::max(m_Speed - m_Speed * m_SlowRate / 100.0f, 0.0f);
    const float dt = DeltaTime();
    // m_Speed itself is not raised, so acceleration adds only this frame's share and does not
    // build up. A speed of 2 with a slow rate of 50 gives 1 before that share, and the sum is held
    // between 0 and m_MaxSpeed.
    const float step = std::clamp(m_Acceleration * dt + speed, 0.0f, std::max(m_MaxSpeed, 0.0f)) * dt;
    const float distance = offset.Length();

    // Carries the rest of the step round the corner so that pace is not lost there: with a step of
    // 0.5 and 0.2 left to the corner, the unit ends 0.3 along the next leg. Only one corner is
    // passed per frame.
    if (distance < step && m_WayPos.size() >= 2) {
        const Vec2 corner = m_WayPos[0];
        m_Direction = (m_WayPos[1] - corner).Normalized();
        transform().SetPosition(corner + m_Direction * (step - distance));
        m_WayPos.erase(m_WayPos.begin());
        return;
    }
    // On the last leg the position snaps to the target instead of overshooting it.
    const Vec2 moved = step >= distance ? target : position + m_Direction * step;
    transform().SetPosition(moved);
    // Removing the last point leaves the way empty, which the next frame takes as the end of the
    // walk.
    if ((moved - target).SqrLength() < 1e-10f && !m_WayPos.empty()) m_WayPos.erase(m_WayPos.begin());
}

// ---- combat ----

void Character::OnHit(const BigNumber& damage, Vec2 /*hitPos*/, Color color, std::string_view info) {
    Damaged(damage, color, info);
}

// Both hooks run for every hit, even one on a unit that is already dead; only the hit points in
// between are guarded.
void Character::Damaged(const BigNumber& damage, Color color, std::string_view info) {
    OnHitArriving(damage, color, info);
    TakeHitPoints(damage);
    OnHitTaken();
}

void Character::TakeHitPoints(const BigNumber& damage) {
    // A unit at zero takes nothing more, so further hits cannot start the death again. Zero or
    // negative damage is dropped too and cannot heal.
    if (m_HP <= BigNumber::ZERO() || damage <= BigNumber::ZERO()) return;
    m_HP = m_HP - CountTakenDamage(damage);
    if (m_HP <= BigNumber::ZERO()) Dead();
}

// m_TakenDamage is a percentage on top: 40 damage with 25 gives 50.
BigNumber Character::CountTakenDamage(const BigNumber& damage) const {
    return damage + damage * m_TakenDamage / BigNumber(100);
}

BigNumber Character::CountDamage(const BigNumber& damage) const {
    // The percentages are added before they are applied once: 10 base, 20 increase and 5 decrease
    // make 25, so 100 damage becomes 125.
    const float percent = m_BaseIncreaseDamage + m_IncreaseDamage - m_DecreaseDamage;
    return damage * BigNumber(1.0 + static_cast<double>(percent) / 100.0);
}

void Character::Dead() {
    // Overkill leaves a negative value, such as -15 after a hit of 25 on 10 hit points, and is set
    // to zero. This and the collider come before the state change, because entering the dead state
    // runs the dead callback, which should find them settled.
    m_HP = BigNumber::ZERO();
    if (Collider2D* collider = m_Collider.Get()) collider->SetEnabled(false);
    m_StateMachine.ChangeState(CharacterDeadState::Instance());
}

// ---- hit points and armour ----

void Character::AddHp(const BigNumber& hp) {
    m_HP = BigNumber::Clamp(m_HP + hp, BigNumber::ZERO(), m_MaxHp);
}

void Character::AddArmor(const BigNumber& armor) {
    m_Armor = BigNumber::Clamp(m_Armor + armor, BigNumber::ZERO(), m_MaxArmor);
    EventManager::TriggerEvent(GameEvent::kUpdateArmorBar);
}

// ---- buffs ----

int Character::AddBuff(Buff* bif) {
    if (bif == nullptr) return 0;
    for (const std::shared_ptr<Buff>& held : m_AddedBuffes) {
        // A buff of the same maker and type does not stack: the held one takes over the new time,
        // keeps its own value, and its id is returned.
        if (held->m_MakerID == bif->m_MakerID && held->m_BuffTypeID == bif->m_BuffTypeID) {
            held->m_AffectedTime = bif->m_AffectedTime;
            return held->ID();
        }
    }
    // The character's own copy; a linked one stays while its maker lives.
    const std::shared_ptr<Buff> added = Buff::Copy(*bif);
    added->SetOwner(this);
    m_AddedBuffes.push_back(added);
    ReExecuteAllBuff();
    return added->ID();
}

bool Character::RemoveBuff(int makerID, BuffTypeID type) {
    const auto held = std::find_if(m_AddedBuffes.begin(), m_AddedBuffes.end(), [&](const std::shared_ptr<Buff>& buff) {
        return buff->m_MakerID == makerID && buff->m_BuffTypeID == type;
    });
    if (held == m_AddedBuffes.end()) return false;
    m_AddedBuffes.erase(held);
    ReExecuteAllBuff();
    return true;
}

// Rebuilds the statistics from the base instead of undoing a single buff, so removal needs no
// reverse step. The hit point percentage is kept throughout: at 50 of 100, a 50 percent HP buff
// first gives 50 of 100 again and then 75 of 150.
void Character::ReExecuteAllBuff() {
    const BigNumber before = m_HP;
    const float p = GetCurrentHpPercentage();
    m_MaxHp = m_BaseMaxHp;
    m_HP = ShareOf(m_BaseMaxHp, p, before);
    m_IncreaseDamage = 0.0f;
    m_Damage = m_BaseDamage;
    m_Speed = m_BaseSpeed;
    m_Acceleration = m_BaseAccelerationSpeed;
    m_Regeneration = m_BaseRegeneration;
    m_SlowRate = 0.0f;
    IsHoldingFire = false;
    m_TakenDamage = BigNumber::ZERO();
    for (const std::shared_ptr<Buff>& buff : m_AddedBuffes) ExecuteBuff(*buff);
    // Comes last so that the weapons build their bullet information from the finished statistics.
    UpdateWeaponBulletInfo();
}

void Character::ExecuteBuff(const Buff& buff) {
    const float value = buff.Value();
    switch (buff.BuffType()) {
        case BuffTypeID::HP: ExecuteHpBuff(value); break;
        // The fraction is cut off, so a value of 12.7 adds 12.
        case BuffTypeID::DAMAGE: m_IncreaseDamage += static_cast<float>(static_cast<int>(value)); break;
        // The total slow is capped at 70, so 50 and 30 together give 70 and the unit keeps at
        // least 30 percent of its speed.
        case BuffTypeID::MOVESPEED: m_SlowRate = std::min(m_SlowRate + value, 70.0f); break;
        case BuffTypeID::REGEN: m_Regeneration = m_Regeneration + BigNumber(value); break;
        case BuffTypeID::TAKE_DAMAGE: m_TakenDamage = m_TakenDamage + BigNumber(value); break;
        case BuffTypeID::EXHAUSTED: m_DecreaseDamage += value; break;
        default: break;  // read where they apply (attack speed by the weapons), or no effect
    }
}

void Character::ExecuteHpBuff(float value) {
    const BigNumber before = m_HP;
    const float p = GetCurrentHpPercentage();
    // Each buff takes its share of the base maximum, so buffs add up and do not compound: 20 and
    // 30 on a base of 100 give 150, not 156.
    m_MaxHp = m_MaxHp + m_BaseMaxHp * BigNumber(value) / BigNumber(100);
    m_HP = ShareOf(m_MaxHp, p, before);
}

float Character::GetAllAttackSpeedBuff() const {
    float sum = 0.0f;
    for (const std::shared_ptr<Buff>& buff : m_AddedBuffes) {
        if (buff->BuffType() == BuffTypeID::ATTACK_SPEED) sum += buff->Value();
    }
    return sum;
}

float Character::GetAllBulletSpeedBuff() const {
    float sum = 0.0f;
    for (const std::shared_ptr<Buff>& buff : m_AddedBuffes) {
        if (buff->BuffType() == BuffTypeID::BULLET_SPEED) sum += buff->Value();
    }
    return sum;
}

// A permanent buff stays, a linked one lasts until its maker is deactivated, and any other is
// ticked and lasts while time remains. The index moves on only past a buff that stays, because an
// erase shifts the next one into its place.
void Character::UpkeepBuffs() {
    std::size_t i = 0;
    while (i < m_AddedBuffes.size()) {
        const std::shared_ptr<Buff> buff = m_AddedBuffes[i];  // a tick may end in a kill
        bool stays = true;
        if (buff->IsPernamentBuff) {
            stays = true;
        } else if (buff->IsLinkedBuff()) {
            stays = !buff->IsMakerDeactive();
        } else {
            buff->Update();
            stays = buff->m_AffectedTime > 0.0f;
        }
        if (stays) {
            ++i;
            continue;
        }
        // The tick may have changed the list, so the entry is erased only if this same buff still
        // stands at the index.
        if (i < m_AddedBuffes.size() && m_AddedBuffes[i] == buff) {
            m_AddedBuffes.erase(m_AddedBuffes.begin() + static_cast<std::ptrdiff_t>(i));
        }
        ReExecuteAllBuff();
    }
}

// ---- movement ----

void Character::MoveByWay(std::vector<Vec2> ways, Callback moveDoneCallback) {
    // Way and callback are stored before the state change, so the walking state starts with the
    // new route. An empty way is allowed: the first walking frame ends it and calls the callback.
    // A walk still under way is replaced and its own callback is not called.
    m_WayPos = std::move(ways);
    m_DoneOrbitCallback = std::move(moveDoneCallback);
    m_StateMachine.ChangeState(CharacterMoveByWay::Instance());
}

// ---- drawing ----

void Character::SetOrder(int order) {
    if (PartSprite* image = m_Image.Get()) image->SetOrder(order);
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get(); part != nullptr && part->m_PartSprite.Get() != nullptr) part->m_PartSprite->SetOrder(order);
    }
}

void Character::SetSortingLayer(const std::string& name) {
    if (PartSprite* image = m_Image.Get()) image->SetSortingLayer(name);
    for (const Ref<WeaponPart>& ref : m_MainParts) {
        if (WeaponPart* part = ref.Get(); part != nullptr && part->m_PartSprite.Get() != nullptr) part->m_PartSprite->SetSortingLayer(name);
    }
}

void Character::Describe(ComponentTypeBuilder<Character>& type) {
    type.Inherit<IngameObject>()
        .Field("m_Collider", &Character::m_Collider)
        .Field("m_Image", &Character::m_Image)
        .Field("m_MainParts", &Character::m_MainParts)
        .Field("m_MaxAttackSpeed", &Character::m_MaxAttackSpeed);
}

}  // namespace korvanta
