/*
 * Turns frame time into poison hits on the buff's owner, at most one hit per update, and puts a
 * poison effect where the owner stood.
 */
#include "combat/poision_buff.h"

#include "combat/effect.h"
#include "combat/ingame_object.h"
#include "foundation/utilss.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace korvanta {

void PoisionBuff::Update() {
    Buff::Update();
    IngameObject* owner = Owner();
    if (owner == nullptr || owner->IsDead()) return;
    m_Time += FrameClock::Instance().DeltaTime();
    if (m_Time < m_PoisionRate) return;
    const Vec2 position = owner->transform().Position();
    owner->OnHit(GetPoisionDamage(), position, Utilss::GetColor(170.0f, 0.0f, 255.0f), "");
    Effect::PutEffect("Effect_Poison", position);
    // Taking off the rate instead of zeroing keeps the surplus: 0.52 s gathered leaves 0.02 s
    // towards the next hit.
    m_Time -= m_PoisionRate;
}

const BigNumber& PoisionBuff::GetPoisionDamage() {
    if (poisionDamage == BigNumber(-1)) poisionDamage = m_Value2 / BigNumber(4);
    return poisionDamage;
}

}  // namespace korvanta
