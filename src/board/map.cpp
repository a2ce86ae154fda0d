/*
 * Turns the children of a layout's two containers into numbered cells and sorted lists that the
 * rest of the board looks up. AssignIds does this when the layout is created, and the getters then
 * return only the cells and roads that still exist.
 */
#include "board/map.h"

#include "combat/cell.h"
#include "board/editor_way_config.h"
#include "board/way_cell.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {

void Map::OnCreated() {
    AssignIds();
}

// Can be run again: the lists and the counter start afresh, so the same children get the same ids.
void Map::AssignIds() {
    m_GunPoints.clear();
    m_BoardCells.clear();
    m_BigGunPoint.Reset();
    m_CellCount = 0;
    if (const GameObject* cells = m_CellTransform.Get()) {
        for (const Transform* child : cells->transform().Children()) {
            Cell* cell = child->gameObject().GetComponent<Cell>();
            if (cell == nullptr) continue;
            // If a layout has several big gun cells, the last one in child order is kept.
            if (cell->GetCellType() == CellType::BIG_GUN) m_BigGunPoint = cell;
            if (cell->IsGunPoint()) m_GunPoints.emplace_back(cell);
            // A cell of any type takes a number, but a child without a Cell takes none. Three
            // cells here get 0, 1 and 2.
            NumberChild(*cell);
        }
    }
    m_WaitingSlots.clear();
    if (const GameObject* slots = m_WaitingSlotTransform.Get()) {
        for (const Transform* child : slots->transform().Children()) {
            Cell* cell = child->gameObject().GetComponent<Cell>();
            if (cell == nullptr) continue;
            if (cell->IsWaitingSlot()) m_WaitingSlots.emplace_back(cell);
            // The counter runs on from the first container, so after three cells the slots begin
            // at 3. Adding a cell there shifts every slot id.
            NumberChild(*cell);
        }
    }
}

void Map::NumberChild(Cell& cell) {
    cell.id = m_CellCount++;
    m_BoardCells[cell.id] = &cell;
}

std::vector<WayCell*> Map::GetWays() const {
    std::vector<WayCell*> ways;
    if (const EditorWayConfig* config = m_EditorWay.Get()) {
        for (const Ref<WayCell>& way : config->m_Ways) {
            if (WayCell* cell = way.Get()) ways.push_back(cell);
        }
    }
    return ways;
}

Cell* Map::GetCellByID(int id) const {
    const auto found = m_BoardCells.find(id);
    // An id whose cell has been destroyed also gives nullptr.
    return found != m_BoardCells.end() ? found->second.Get() : nullptr;
}

// Names only the first thing missing. The big gun cell is known only after AssignIds has run.
std::string Map::Problem() const {
    if (!m_CellTransform) return "no cell container (m_CellTransform)";
    if (!m_WaitingSlotTransform) return "no waiting-slot container (m_WaitingSlotTransform)";
    if (!m_BigGunPoint) return "no big gun cell";
    if (GetWays().empty()) return "no road (m_EditorWay)";
    return "";
}

std::vector<Cell*> Map::Cells(const std::vector<Ref<Cell>>& refs) {
    std::vector<Cell*> cells;
    for (const Ref<Cell>& ref : refs) {
        if (Cell* cell = ref.Get()) cells.push_back(cell);
    }
    return cells;
}

void Map::Describe(ComponentTypeBuilder<Map>& type) {
    type.Field("m_EditorWay", &Map::m_EditorWay)
        .Field("m_CellTransform", &Map::m_CellTransform)
        .Field("m_WaitingSlotTransform", &Map::m_WaitingSlotTransform);
}

}  // namespace korvanta
