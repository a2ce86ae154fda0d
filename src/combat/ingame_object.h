#pragma once

#include <string_view>

#include "combat/i_taken_damage.h"
#include "foundation/big_number.h"
#include "foundation/ingame_type.h"
#include "foundation/telegram_receiver.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Buff;
class Cell;
class CharacterInfo;
struct Telegram;

// The base of every object that takes part in play: enemies, guns, gun packages, the big
// gun, bullets and the weapon parts of guns. Gives them an id in the entity registry, an
// IngameType, hit points, the cell they stand on, and neutral defaults for damage,
// messages and buffs.
class IngameObject : public Behaviour, public ITakenDamage, public TelegramReceiver {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<IngameObject>& type);
    // The id counter; ids only grow (see RegisterInScene).
    static int m_NextID;

    int m_ID = 0;
    BigNumber m_MaxHp;
    BigNumber m_HP;
    bool IsHideOnRadar = false;
    bool IsInSideCamera = false;
    bool bIsReady = true;
    IngameType m_IngameType = IngameType::GUN;
    Ref<Cell> m_PreviousTakenCell;
    Ref<Cell> m_CurrentTakenCell;
    IngameType m_TargetType = IngameType::GUN;

    virtual void Init() {}
    virtual const CharacterInfo* GetCharacterInfo() const { return nullptr; }
    virtual bool TakeCell(Cell* /*cell*/) { return true; }
    virtual void Nail(Cell* cell, bool isClearPrevious) { SetCurrentCell(cell, isClearPrevious); }
    virtual void SetCurrentCell(Cell* cell, bool isClearPrevious);
    virtual bool IsGoodToMerge(IngameObject* /*obj*/) { return false; }
    virtual void Merge(IngameObject* /*obj*/) {}
    virtual void ClearPreviousTakenCell();
    virtual void ClearTaken();
    bool HandleMessage(const Telegram& /*msg*/) override { return false; }
    virtual bool IsMovable() const { return true; }
    virtual void RegisterInScene();
    virtual void Deactive() {}
    // Objects that do not say otherwise count as dead, so target searches skip them.
    virtual bool IsDead() const { return true; }
    virtual void Reset() {}
    void OnHit(const BigNumber& /*damage*/, Vec2 /*hitPos*/, Color /*color*/, std::string_view /*info*/) override {}
    void OnHit(const BigNumber& /*damage*/) override {}
    // Returns 0: buff refused.
    virtual int AddBuff(Buff* /*buff*/) { return 0; }
    virtual void DropOut() {}
    virtual bool IsDeactive() const;
    // Outside the main camera's view; a position on the edge counts as outside.
    virtual bool IsOutCamera() const;

    int ID() const { return m_ID; }
    bool IsReady() const { return bIsReady; }
    IngameType GetIngameType() const { return m_IngameType; }
    void SetIngameType(IngameType type) { m_IngameType = type; }
    void SetPos(Vec2 pos);
    Cell* GetCurrentCell() const { return m_CurrentTakenCell.Get(); }
    // Leaves the registry; the id becomes -1.
    void UnregisterInScene();
    // m_HP x (100 / m_MaxHp); 0 while the maximum is 0.
    float GetCurrentHpPercentage() const;
    // m_HP / m_MaxHp; 0 while the maximum is 0.
    float GetCurrentHpProgress() const;
};

}  // namespace korvanta
