/*
 * Binds a part to its owner and weapon configuration; an unknown id still leaves IsInited true, so
 * m_PartInfo must be checked for null separately.
 */
#include "combat/character_part.h"

#include <string>

#include "combat/character.h"
#include "config/game_data.h"
#include "platform/log.h"

namespace korvanta {

void CharacterPart::init(int id, int level, int rank, Character* owner) {
    m_ID = id;
    m_Level = level;
    m_Rank = rank;
    m_Owner = owner;
    IsInited = true;
    m_PartInfo = GameData::Instance().GetWeaponConfig(id);
    if (m_PartInfo == nullptr) Log::Write("Erro  weapon " + std::to_string(id) + " is not configured; the part stays silent");
}

}  // namespace korvanta
