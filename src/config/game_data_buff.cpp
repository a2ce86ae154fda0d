/*
 * Copies a buff into a new object owned by the caller, choosing the PoisionBuff class for poison.
 */
#include "combat/buff.h"
#include "combat/poision_buff.h"
#include "config/game_data.h"

namespace korvanta {

std::unique_ptr<Buff> GameData::GetBuff(const Buff& bif) {
    std::unique_ptr<Buff> copy =
        bif.BuffType() == BuffTypeID::POISON ? std::make_unique<PoisionBuff>() : std::make_unique<Buff>();
    copy->Init(bif.m_BuffTypeID, bif.m_Value, bif.m_AffectedTime, bif.IsPernamentBuff, bif.isLinkedBuff);
    // Init does not take these two, so they are carried over separately.
    copy->m_Value2 = bif.m_Value2;
    copy->m_MakerID = bif.m_MakerID;
    return copy;
}

}  // namespace korvanta
