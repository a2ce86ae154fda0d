#pragma once

#include "combat/ingame_object.h"
#include "combat/part_type.h"
#include "platform/ref.h"

namespace korvanta {

class Character;
class PartInfo;
class PartSprite;

// A part of a character: the base of its weapons. Its id is the weapon configuration id,
// not a registry id.
class CharacterPart : public IngameObject {
public:
    int m_Level = 0;
    int m_Rank = 1;
    bool IsInited = false;
    Ref<Character> m_Owner;
    PartType m_PartType = PartType::MAIN;
    // nullptr when the configuration has no such weapon.
    const PartInfo* m_PartInfo = nullptr;
    Ref<PartSprite> m_PartSprite;

    // Takes the weapon configuration id, level, rank and owner.
    virtual void init(int id, int level, int rank, Character* owner);

    int Level() const { return m_Level; }
    int Value1() const { return m_Level; }
    int Value2() const { return m_Level; }
    Character* Owner() const { return m_Owner.Get(); }
    const PartInfo* GetPartInfo() const { return m_PartInfo; }
};

}  // namespace korvanta
