/*
 * Drives a weapon from target to shot. Each running step counts the reload down, lets UpdateTarget
 * keep, drop or find an enemy, and calls Fire once the reload is over; Fire packs the current
 * state into a Shot and hands it to the shoot pattern. Turning and aiming happen separately in
 * OnFrame. init must come first, since it prepares the effects and connects the pattern to
 * m_BulletInfo, which ConfigBulletInfo fills.
 */
#include "combat/weapon_part.h"

#include "combat/character.h"
#include "combat/ingame_entity_manager.h"
#include "combat/part_sprite.h"
#include "combat/shoot_pattern.h"
#include "config/game_data.h"
#include "config/part_info.h"
#include "foundation/utilss.h"
#include "platform/animator.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace korvanta {

void WeaponPart::init(int id, int level, int rank, Character* owner) {
    IsDead2 = false;
    IsHoldingFire = false;
    m_PartType = PartType::MAIN;
    // The base init comes before the lines that read m_PartInfo and before initEffect, which also
    // needs the level and the owner.
    CharacterPart::init(id, level, rank, owner);
    m_AttackRange = m_PartInfo != nullptr ? m_PartInfo->attackRange : 0.0f;
    bIsReady = true;
    initEffect();
    if (Collider2D* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (PartSprite* image = m_PartSprite.Get()) image->ShowImage(true);
    if (GameObject* deadImage = m_DeadImage.Get()) deadImage->SetActive(false);
    // Both callbacks are replaced on every init, so a handler of another object has to be attached
    // afterwards.
    onStartShootEvent = [this] { PlayAnimFire(); };
    onDestroyEvent = nullptr;
    if (ShootPattern* pattern = m_ShootPattern.Get()) {
        // The pattern keeps a pointer to this member, so a later ConfigBulletInfo reaches it
        // without another hand-over. Reset clears the busy mark of a shot that was cut off, which
        // would otherwise keep the weapon from turning.
        pattern->SetBulletInfo(&m_BulletInfo);
        pattern->Reset();
    }
    IsFacingToTarget = true;
}

void WeaponPart::initEffect() {
    // Emptied first, or a second init would list the same buffs twice. The list holds pointers to
    // this weapon's own members, and a buff enters it only when its rate at this level is above 0.
    m_WeaponEffects.clear();
    const Character* owner = Owner();
    const int maker = owner != nullptr ? owner->ID() : 0;
    const float slow = m_PartInfo != nullptr ? m_PartInfo->GetSlowRateByLevel(m_Level) : 0.0f;
    const float poison = m_PartInfo != nullptr ? m_PartInfo->GetDamageOverTimeByLevel(m_Level) : 0.0f;
    m_SlowBuff.Init(BuffTypeID::MOVESPEED, slow, 2.0f, false);
    m_SlowBuff.SetMakerID(maker);
    if (slow > 0.0f) m_WeaponEffects.push_back(&m_SlowBuff);
    m_DamageOverTimeBuff.Init(BuffTypeID::POISON, poison, 2.0f, false);
    m_DamageOverTimeBuff.SetMakerID(maker);
    if (poison > 0.0f) m_WeaponEffects.push_back(&m_DamageOverTimeBuff);
    m_AOEDamageBuff.Init(BuffTypeID::AOE, 0.0f, false);
    m_AOEDamageBuff.SetMakerID(maker);
}

void WeaponPart::initReloadTime(float t) {
    m_ReloadTime = t;
    m_CurrentReloadTime = 0.0f;
}

void WeaponPart::OnFrame() {
    // Passed on even when there is no target: the laser pattern hides its ray on nullptr.
    if (ShootPattern* pattern = m_ShootPattern.Get()) pattern->Aim(m_Target.Get());
    if (IsReady()) OnFacingToTarget();
}

void WeaponPart::OnFacingToTarget() {
    const IngameObject* target = m_Target.Get();
    if (!IsFacingToTarget || !IsShotDone() || target == nullptr || target->IsDead()) return;
    PartSprite* image = m_PartSprite.Get();
    if (image == nullptr) return;
    const Vec2 d = target->transform().Position() - image->transform().Position();
    // Equal positions give no direction to normalize, so the image keeps its present rotation.
    if (d == Vec2::Zero()) return;
    // The turret pictures point up at rotation 0: turning by the clockwise angle to the
    // target, counter-clockwise negative, faces it.
    image->transform().SetLocalRotation(-Utilss::AngleBetweenVectors(Vec2::Up(), d.Normalized()));
}

void WeaponPart::OnReloading() {
    if (m_CurrentReloadTime > 0.0f) m_CurrentReloadTime -= FrameClock::Instance().DeltaTime();
}

void WeaponPart::OnWeaponRunning() {
    // The reload runs down before the target check, so a weapon without an enemy still becomes
    // ready and can fire as soon as one is found.
    OnReloading();
    if (!UpdateTarget()) return;
    if (m_Target.Get() != nullptr && IsReadyToShoot()) Fire();
}

// A true result does not promise a target: it is also returned when none was found or the old one
// went out of range, so callers must test m_Target themselves.
bool WeaponPart::UpdateTarget() {
    if (m_PartInfo == nullptr) return false;
    IngameObject* target = m_Target.Get();
    if (target == nullptr || target->IsDead()) {
        target = IngameEntityManager::Instance().GetRandomObjectInRanger(transform(), IngameType::ENEMY,
                                                                           m_PartInfo->GetAttackRangeByLevel(m_Level));
        m_Target = target;
    }
    if (target == nullptr) return true;
    const float distance = Vec2::Distance(target->transform().Position(), transform().Position());
    // A distance equal to the range still keeps the target. After a drop, the search for a new one
    // waits for the next call.
    if (!target->IsHideOnRadar && distance > m_AttackRange) {
        m_Target.Reset();
        return true;
    }
    // A hidden target is dropped at any distance, because the range test above skips hidden ones.
    if (target->IsHideOnRadar || target->IsDeactive()) {
        m_Target.Reset();
        return false;
    }
    return true;
}

void WeaponPart::FindTarget() {
    UpdateTarget();
}

void WeaponPart::ForceFire() {
    FindTarget();
    // Fire does not check for a target, so the pattern may receive a shot whose target is nullptr;
    // the bullet pattern then spawns nothing.
    Fire();
}

bool WeaponPart::IsReadyToShoot() const {
    return m_CurrentReloadTime <= 0.0f && IsReady() && !IsHoldingFire;
}

void WeaponPart::Fire() {
    // The reload restarts in full even if the pattern produces no bullets. The start callback runs
    // before the pattern, and the muzzle flash follows only when Shoot returns true.
    m_CurrentReloadTime = GetReloadTime();
    if (onStartShootEvent) onStartShootEvent();
    ShootPattern* pattern = m_ShootPattern.Get();
    if (pattern != nullptr && pattern->Shoot(CurrentShot())) PlayFireEffect();
}

bool WeaponPart::IsShotDone() const {
    const ShootPattern* pattern = m_ShootPattern.Get();
    return pattern == nullptr || !pattern->IsShooting();
}

Shot WeaponPart::CurrentShot() const {
    Shot shot;
    shot.target = m_Target.Get();
    shot.damage = GetDamage();
    shot.bulletAmount = GetBulletAmount();
    shot.gunPos = GetGunPos();
    shot.facing = transform().Rotation();
    shot.bonusBulletSpeed = GetBulletBonusSpeed();
    return shot;
}

void WeaponPart::PlayFireEffect() {
    if (Animator* effect = m_FireEffect.Get()) effect->SetTrigger("Fire_1");
}

void WeaponPart::PlayAnimFire() {
    if (PartSprite* image = m_PartSprite.Get()) image->TriggerAnim(m_ShootAnimName);
}

Vec2 WeaponPart::GetGunPos() const {
    // The muzzle object comes first, then the owner's position, then the weapon's own.
    if (const GameObject* gunPos = m_GunPos.Get()) return gunPos->transform().Position();
    if (const Character* owner = Owner()) return owner->transform().Position();
    return transform().Position();
}

int WeaponPart::GetBulletAmount() const {
    return m_PartInfo != nullptr ? m_PartInfo->GetBulletAmountByLevel(m_Level) : 0;
}

BigNumber WeaponPart::GetDamage() const {
    if (m_PartInfo == nullptr) return BigNumber::ZERO();
    const Character* owner = Owner();
    // The owner's bonus and the rank bonus are added together before GameData applies them;
    // without an owner only the rank bonus counts.
    const BigNumber bonus = BigNumber(owner != nullptr ? owner->GetBonusDamage() : 0) + GameData::GetRankBonusDamage(m_Rank);
    return GameData::GetDamage(m_Level, BigNumber(m_PartInfo->damage), bonus);
}

float WeaponPart::GetReloadTime() const {
    const Character* owner = Owner();
    const float s = owner != nullptr ? owner->GetAllAttackSpeedBuff() : 0.0f;
    // Half of the speed buff, in percent, comes off the reload: a buff of 50 turns 2 s into 2 x (1
    // - 0.25) = 1.5 s.
    return s == 0.0f ? m_ReloadTime : m_ReloadTime * (1.0f - s / 200.0f);
}

void WeaponPart::ConfigBulletInfo() {
    if (m_PartInfo == nullptr) return;
    const PartInfo& p = *m_PartInfo;
    const float level = static_cast<float>(m_Level);
    // Level raises the starting and top speed by the same amount and leaves the minimum alone:
    // speed 10 with an increase of 0.5 is 12 at level 4. The damage given here is the value at
    // this moment; ShootPattern::ConfigBullet uses the one in the shot.
    m_BulletInfo.init(p.bulletName, p.bulletAssetName, p.bulletMaxSpeed + p.bulletIncreaseSpeed * level,
                      p.bulletMinSpeed, p.bulletSpeed + p.bulletIncreaseSpeed * level, p.bulletAccelSpeed,
                      p.bulletAccelTurn, GetDamage(), 1.0f);
    m_BulletInfo.init2(p.endEffectName, p.isRotateBullet, p.isShakeCamBullet, false, false, 100);
    m_BulletInfo.init3(m_BulletExplosionColor, IngameType::ENEMY, 0);
    m_BulletInfo.initAoeDamage(p.GetAoeDamagePercentage(m_Level));
    m_BulletInfo.bulletColor = p.bulletColor;
    // Uses the list as initEffect left it, so a level change needs initEffect to run before this.
    m_BulletInfo.initEffect(m_WeaponEffects);
}

// Templates name the explosion color by text, so a new color needs its own pair in the list below.
void WeaponPart::Describe(ComponentTypeBuilder<WeaponPart>& type) {
    type.Field("m_ShootAnimName", &WeaponPart::m_ShootAnimName)
        .Field("m_GunPos", &WeaponPart::m_GunPos)
        .Field("m_FireEffect", &WeaponPart::m_FireEffect)
        .Field("m_Collider", &WeaponPart::m_Collider)
        .Field("m_DeadImage", &WeaponPart::m_DeadImage)
        .Field("m_ShootPattern", &WeaponPart::m_ShootPattern)
        .Field("m_PartSprite", &WeaponPart::m_PartSprite)
        .Enum("m_BulletExplosionColor", &WeaponPart::m_BulletExplosionColor,
              {{"NORMAL", BulletExplosionColor::NORMAL}, {"BLUE", BulletExplosionColor::BLUE},
               {"YELLOW", BulletExplosionColor::YELLOW}, {"GREEN", BulletExplosionColor::GREEN},
               {"PURPLE", BulletExplosionColor::PURPLE}, {"PINK", BulletExplosionColor::PINK}});
}

}  // namespace korvanta
