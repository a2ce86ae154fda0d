#pragma once

#include <memory>

#include "combat/buff_type_id.h"
#include "combat/ingame_object.h"
#include "foundation/big_number.h"
#include "platform/engine_object.h"
#include "platform/ref.h"

namespace korvanta {


// A timed or permanent modifier held by a character: a slow or a poison put on an enemy by a
// bullet, the attack-speed boost of a gun. Weapons keep buffs as templates; a character holds
// its own copies (Buff::Copy) and merges a repeated buff of the same maker and type
// into the one it holds.
class Buff {
public:
    static int m_NextID;
    // The maker id of the double-gun-speed boost's buff.
    static constexpr int kDoubleSpeedMakerID = -2;

    // The double-gun-speed boost as a gun holds it: attack speed 100, permanent, made by
    // kDoubleSpeedMakerID. It halves the gun's reload until the end of the boost takes it away
    // (Character::RemoveBuff).
    static Buff DoubleGunSpeed();
    // A character's own copy of a template buff, of the template's kind (a poison stays a
    // poison), with a fresh id and the same maker.
    static std::unique_ptr<Buff> Copy(const Buff& bif);

    virtual ~Buff() = default;

    // A permanent buff.
    void Init(BuffTypeID type, float value, bool isLinked);
    // A timed buff.
    void Init(BuffTypeID type, float value, float time, bool isLinked);
    // The general form; every Init takes a fresh id.
    void Init(BuffTypeID type, float value, float time, bool isPermanent, bool isLinked);

    // Counts the time left down by the frame time.
    virtual void Update();

    int ID() const { return m_ID; }
    BuffTypeID BuffType() const { return m_BuffTypeID; }
    float Value() const { return m_Value; }
    const BigNumber& Value2() const { return m_Value2; }
    void SetValue2(const BigNumber& value) { m_Value2 = value; }
    IngameObject* Owner() const { return m_Owner.Get(); }
    void SetOwner(IngameObject* owner) { m_Owner = owner; }

    void SetMaker(IngameObject* maker);
    void SetMakerID(int id) { m_MakerID = id; }
    int GetMakerID() const { return m_MakerID; }
    bool IsOverTime() const { return m_AffectedTime <= 0.0f; }
    bool IsLinkedBuff() const { return isLinkedBuff; }
    // The maker is gone or not active in the scene.
    bool IsMakerDeactive() const;

    int m_ID = 0;
    int m_MakerID = 0;
    int m_OwnerID = 0;
    bool isLinkedBuff = false;
    Ref<IngameObject> m_Maker;
    Ref<IngameObject> m_Owner;
    BuffTypeID m_BuffTypeID = BuffTypeID::NONE;
    float m_Value = 0.0f;
    BigNumber m_Value2;
    bool IsPernamentBuff = false;
    float m_AffectedTime = 0.0f;
};

}  // namespace korvanta
