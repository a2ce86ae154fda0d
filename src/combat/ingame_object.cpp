/*
 * Ties an in-game object to its cell, the registry and the camera view, and turns its hit points
 * into ratios. The tie to a cell has two ends, m_CurrentTakenCell here and the occupant held by
 * the cell; SetCurrentCell writes both when it places an object, and ClearTaken undoes both.
 */
#include "combat/ingame_object.h"

#include "combat/cell.h"
#include "combat/ingame_entity_manager.h"
#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"

namespace korvanta {

int IngameObject::m_NextID = 0;

void IngameObject::SetCurrentCell(Cell* cell, bool isClearPrevious) {
    if (isClearPrevious) {
        // The old cell is emptied before the new one is taken. If both are the same cell, the
        // opposite order would leave it without its occupant.
        m_PreviousTakenCell = m_CurrentTakenCell;
        if (Cell* previous = m_PreviousTakenCell.Get()) previous->ClearCell();
    }
    m_CurrentTakenCell = cell;
    if (cell == nullptr) return;
    cell->TakeObject(this);
    SetPos(cell->transform().Position());
}

void IngameObject::ClearPreviousTakenCell() {
    if (Cell* previous = m_PreviousTakenCell.Get()) previous->ClearCell();
}

void IngameObject::ClearTaken() {
    if (Cell* current = m_CurrentTakenCell.Get()) current->ClearCell();
    m_CurrentTakenCell.Reset();
}

void IngameObject::RegisterInScene() {
    // The counter moves to the first id without a living holder: starting at 0 with 0 and 1 in
    // use, the object gets 2. It then stays at 2, and the next call steps past it if it is still
    // held.
    IngameEntityManager& registry = IngameEntityManager::Instance();
    while (registry.GetEntityFromID(m_NextID) != nullptr) ++m_NextID;
    m_ID = m_NextID;
    registry.RegisterEntity(this);
}

bool IngameObject::IsDeactive() const {
    return !gameObject().IsActiveInHierarchy();
}

bool IngameObject::IsOutCamera() const {
    const Vec2 viewport = Camera::MainView().WorldToViewport(transform().Position());
    return viewport.y >= 1.0f || viewport.y <= 0.0f || viewport.x >= 1.0f || viewport.x <= 0.0f;
}

void IngameObject::SetPos(Vec2 pos) {
    transform().SetPosition(pos);
}

void IngameObject::UnregisterInScene() {
    IngameEntityManager::Instance().UnregisterEntity(this);
}

float IngameObject::GetCurrentHpPercentage() const {
    // For 50 of 200 hit points, 100 / 200 gives 0.5, and 50 times that is 25.
    return (m_HP * (BigNumber(100) / m_MaxHp)).ToFloat();
}

float IngameObject::GetCurrentHpProgress() const {
    return Fraction((m_HP / m_MaxHp).ToFloat());
}

void IngameObject::Describe(ComponentTypeBuilder<IngameObject>& type) {
    type.Enum("m_IngameType", &IngameObject::m_IngameType,
              {{"GUN", IngameType::GUN}, {"ENEMY", IngameType::ENEMY}, {"BULLET", IngameType::BULLET},
               {"ITEM", IngameType::ITEM}, {"DUMMY_TARGET", IngameType::DUMMY_TARGET},
               {"GUN_PACKAGE", IngameType::GUN_PACKAGE}, {"BIG_GUN", IngameType::BIG_GUN}});
}

}  // namespace korvanta
