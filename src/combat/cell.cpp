/*
 * Keeps the occupant of a tile and decides whether an object may be placed on it or merged into
 * what stands there. IsGoodToTake needs an empty gun cell and TryMerge an occupied one, so at most
 * one of the two can succeed for a cell at a given moment.
 */
#include "combat/cell.h"

#include "combat/ingame_object.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace korvanta {

// Replaces the occupant without checking the cell's kind or whether it is taken; callers ask
// IsGoodToTake first if that matters.
void Cell::TakeObject(IngameObject* obj) {
    m_InTileObject = obj;
}

bool Cell::IsGoodToTake() const {
    return IsGunCell() && !IsTaken();
}

bool Cell::TryMerge(IngameObject* obj) {
    IngameObject* occupant = GetInTileObject();
    // The null checks come before IsGoodToMerge, so the occupant is only asked about an object
    // that exists.
    if (!IsGunCell() || occupant == nullptr || obj == nullptr || !occupant->IsGoodToMerge(obj)) return false;
    occupant->Merge(obj);
    return true;
}

void Cell::Init(int cellId, CellType ct) {
    id = cellId;
    cellType = ct;
}

void Cell::SetColor(Color c) {
    if (SpriteRenderer* sprite = m_Sprite.Get()) sprite->m_Color = c;
}

void Cell::SetSprite(std::string sprite) {
    if (SpriteRenderer* renderer = m_Sprite.Get()) renderer->SetSprite(std::move(sprite));
}

void Cell::SetPos(float x, float y) {
    transform().SetPosition({x, y});
}

void Cell::Describe(ComponentTypeBuilder<Cell>& type) {
    type.Enum("cellType", &Cell::cellType,
              {{"NONE", CellType::NONE},
               {"ROAD", CellType::ROAD},
               {"START_ROAD", CellType::START_ROAD},
               {"WAITING_SLOT", CellType::WAITING_SLOT},
               {"GUN_POINT", CellType::GUN_POINT},
               {"BIG_GUN", CellType::BIG_GUN}})
        .Field("IsLocked", &Cell::IsLocked)
        .Field("m_Sprite", &Cell::m_Sprite)
        .Field("m_Collider", &Cell::m_Collider);
}

}  // namespace korvanta
