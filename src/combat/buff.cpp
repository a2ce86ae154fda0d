/*
 * Builds, copies and times buffs. The shorter Init forms end in the five-argument one, which draws
 * an id from the shared counter m_NextID. Init leaves maker, owner and second value alone, so
 * these are set separately.
 */
#include "combat/buff.h"

#include "combat/ingame_object.h"
#include "combat/poision_buff.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/process_state.h"

namespace korvanta {

int Buff::m_NextID = 0;

std::unique_ptr<Buff> Buff::Copy(const Buff& bif) {
    // The object is made by type, because copy construction through the base would cut a
    // PoisionBuff down to a plain Buff.
    std::unique_ptr<Buff> copy =
        bif.BuffType() == BuffTypeID::POISON ? std::make_unique<PoisionBuff>() : std::make_unique<Buff>();
    copy->Init(bif.m_BuffTypeID, bif.m_Value, bif.m_AffectedTime, bif.IsPernamentBuff, bif.isLinkedBuff);
    copy->m_Value2 = bif.m_Value2;
    copy->m_MakerID = bif.m_MakerID;
    copy->m_Maker = bif.m_Maker;
    return copy;
}

namespace {
const bool kResetRegistered = (RegisterProcessReset([] { Buff::m_NextID = 0; }), true);
}  // namespace

Buff Buff::DoubleGunSpeed() {
    Buff buff;
    buff.Init(BuffTypeID::ATTACK_SPEED, 100.0f, false);
    buff.SetMakerID(kDoubleSpeedMakerID);
    return buff;
}

void Buff::Init(BuffTypeID type, float value, bool isLinked) {
    // The time is 0, so IsOverTime() is true for a permanent buff from the start; check
    // IsPernamentBuff before relying on it.
    Init(type, value, 0.0f, true, isLinked);
}

void Buff::Init(BuffTypeID type, float value, float time, bool isLinked) {
    Init(type, value, time, false, isLinked);
}

void Buff::Init(BuffTypeID type, float value, float time, bool isPermanent, bool isLinked) {
    m_ID = m_NextID++;
    m_BuffTypeID = type;
    m_Value = value;
    m_AffectedTime = time;
    IsPernamentBuff = isPermanent;
    isLinkedBuff = isLinked;
}

void Buff::Update() {
    // The last step may end below 0 (0.01 - 0.016 = -0.006), which IsOverTime() accepts.
    if (m_AffectedTime > 0.0f) m_AffectedTime -= FrameClock::Instance().DeltaTime();
}

void Buff::SetMaker(IngameObject* maker) {
    m_Maker = maker;
}

bool Buff::IsMakerDeactive() const {
    const IngameObject* maker = m_Maker.Get();
    // A buff that never had a maker set also counts as deactive.
    return maker == nullptr || !maker->gameObject().IsActiveInHierarchy();
}

}  // namespace korvanta
