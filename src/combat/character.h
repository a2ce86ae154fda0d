#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/buff_type_id.h"
#include "combat/ingame_object.h"
#include "config/character_info.h"
#include "foundation/big_number.h"
#include "foundation/state_machine.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Collider2D;
class PartInfo;
class PartSprite;
class WeaponPart;

// The base of every fighting unit: enemies and bosses, guns and gun packages, the big gun.
// It adds base and current statistics, buffs, weapon parts, a state machine with five states,
// walking along the way, and the damage and death pipeline. Only enemies take damage and
// move; guns fire through their weapon parts. A hit and a death each run once through the
// character, start to end; a kind of character adds its own reaction through the hooks at
// the bottom, which never call back into the pipeline.
class Character : public IngameObject {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Character>& type);
    using Callback = std::function<void()>;

    Character();
    ~Character() override;

    BigNumber m_BaseMaxHp;
    BigNumber m_BaseRegeneration;
    BigNumber m_BaseArmorRegeneration;
    BigNumber m_BaseDamage;
    int m_Rank = 1;
    float m_BaseMaxSpeed = 0.0f;
    float m_BaseSpeed = 0.0f;
    float m_BaseAccelerationSpeed = 0.0f;
    int m_Level = 0;
    BigNumber m_Regeneration;
    BigNumber m_MaxArmor;
    BigNumber m_Armor;
    BigNumber m_ArmorRegeneration;
    float m_MaxSpeed = 0.0f;
    float m_Speed = 0.0f;
    float m_Acceleration = 0.0f;
    BigNumber m_TakenDamage;
    float m_DecreaseDamage = 0.0f;
    float m_IncreaseDamage = 0.0f;
    float m_BaseIncreaseDamage = 0.0f;
    float m_SlowRate = 0.0f;
    float m_BaseCriticalChance = 0.0f;
    float m_CriticalChance = 0.0f;
    float m_MaxAttackSpeed = 0.0f;
    bool IsHoldingFire = false;
    Ref<Collider2D> m_Collider;
    Ref<PartSprite> m_Image;
    std::vector<Ref<WeaponPart>> m_MainParts;
    StateMachine<Character> m_StateMachine{this};
    Vec2 m_MovingTargetPos{};
    Vec2 m_Direction{};
    CharacterInfo m_CharacterInfo;
    float m_CurrentRegenTime = 0.0f;
    BigNumber m_Damage;
    // Held buffs in order of addition, each the character's own copy (shared so that a buff
    // ticking when its holder dies lives to the end of its tick).
    std::vector<std::shared_ptr<Buff>> m_AddedBuffes;
    std::vector<Vec2> m_WayPos;
    Callback m_DoneOrbitCallback;
    Callback m_DeadCallback;

    // ---- life cycle ----
    void OnCreated() override { Init(); }
    void OnFrame() override { m_StateMachine.Update(); }
    void Init() override;
    virtual void InitStateMachine();
    virtual void InitCharacterInfo(const CharacterInfo& chf);
    const CharacterInfo* GetCharacterInfo() const override { return &m_CharacterInfo; }
    virtual void InitSpecification(const BigNumber& maxHp, const BigNumber& damage, float speed, float maxSpeed,
                                   float accel, int level, int rank);
    virtual void InitWeaponPart(const std::vector<const PartInfo*>& partInfos, int level);
    // The same with the weapon ids of the configuration record.
    void InitWeaponPart(const std::vector<int>& weaponIDs, int level);
    virtual void UpdateWeaponBulletInfo();
    virtual void SetLevel(int level);
    int GetRank() const { return m_Rank; }
    void SetRank(int rank) { m_Rank = rank; }
    virtual void Battlecry() {}
    virtual void UpdateImage() {}
    void Reset() override;

    // ---- the states' hooks ----
    virtual void OnRunning();
    virtual void OnReregenary();
    virtual void OnWeaponRunning();
    virtual void OnStartWait() {}
    virtual void OnWaiting() {}
    // The dead state's entry: the dead callback, then OnDeathBegan.
    void OnStartDead();
    virtual void OnDying() {}
    virtual void OnStartMovingByWay() {}
    virtual void OnMovingByWay();
    virtual void OnStartGunFire() {}
    virtual void OnGunFiring() {}
    virtual void OnHandleGlobalMessage(const Telegram& /*msg*/) {}
    bool HandleMessage(const Telegram& msg) override;

    // ---- combat ----
    void OnHit(const BigNumber& damage, Vec2 hitPos, Color color, std::string_view info) override;
    // The damage pipeline: OnHitArriving, the hit points taken (Dead at zero), OnHitTaken.
    void Damaged(const BigNumber& damage, Color color, std::string_view info);
    BigNumber CountTakenDamage(const BigNumber& damage) const;
    virtual BigNumber CountDamage(const BigNumber& damage) const;
    void Dead();
    bool IsDead() const override { return m_HP <= BigNumber::ZERO(); }
    virtual void ForceFire();
    virtual int GetBonusDamage() const { return 0; }
    virtual void Regen();

    // ---- hit points and armour ----
    const BigNumber& GetHP() const { return m_HP; }
    const BigNumber& GetMaxHp() const { return m_MaxHp; }
    void AddHp(const BigNumber& hp);
    void AddArmor(const BigNumber& armor);

    // ---- buffs ----
    int AddBuff(Buff* bif) override;
    // Takes away the held buff of that maker and type (the double-gun-speed buff when its
    // boost ends) and recomputes the statistics; false when none is held.
    bool RemoveBuff(int makerID, BuffTypeID type);
    void ReExecuteAllBuff();
    float GetAllAttackSpeedBuff() const;
    float GetAllBulletSpeedBuff() const;

    // ---- movement ----
    // Walks the points in order, then calls moveDoneCallback once, on the frame after the
    // last point is reached.
    void MoveByWay(std::vector<Vec2> ways, Callback moveDoneCallback);
    // The same along the world positions of way cells (any components).
    template <class CellPointers>
    void MoveByWay(const CellPointers& ways, Callback moveDoneCallback) {
        std::vector<Vec2> points;
        points.reserve(ways.size());
        for (const auto* cell : ways) {
            if (cell != nullptr) points.push_back(cell->transform().Position());
        }
        MoveByWay(std::move(points), std::move(moveDoneCallback));
    }

    // ---- drawing ----
    void SetOrder(int order);
    void SetSortingLayer(const std::string& name);

private:
    // A hit arrives, before any hit points are taken (also a hit that takes none).
    virtual void OnHitArriving(const BigNumber& /*damage*/, Color /*color*/, std::string_view /*info*/) {}
    // The hit was taken: its hit points are off, and a killing hit has run the death.
    virtual void OnHitTaken() {}
    // The death began: the collider is off, the dead state entered, the dead callback run.
    virtual void OnDeathBegan() {}

    void TakeHitPoints(const BigNumber& damage);
    void CallDeadCallback();
    void UpkeepBuffs();
    void ExecuteBuff(const Buff& buff);
    void ExecuteHpBuff(float value);
};

}  // namespace korvanta
