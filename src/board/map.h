#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Cell;
class EditorWayConfig;
class GameObject;
class WayCell;

// The root of a level layout. When the layout is created it numbers its cells: the cells
// under the cell container in child order, then the waiting slots under theirs, so that
// every layout with the same order of gun points and slots gives them the same ids.
class Map : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Map>& type);

    std::vector<Ref<Cell>> m_WaitingSlots;
    std::vector<Ref<Cell>> m_GunPoints;
    Ref<Cell> m_BigGunPoint;
    std::map<int, Ref<Cell>> m_BoardCells;
    int m_CellCount = 0;

    void OnCreated() override;

    // Numbers the cells and collects the gun points, the big gun cell and the waiting slots.
    void AssignIds();

    std::vector<WayCell*> GetWays() const;
    std::vector<Cell*> GetWaitingSlots() const { return Cells(m_WaitingSlots); }
    std::vector<Cell*> GetGunPoints() const { return Cells(m_GunPoints); }
    Cell* GetBigGunCell() const { return m_BigGunPoint.Get(); }
    // nullptr when no cell has that id.
    Cell* GetCellByID(int id) const;

    // What is missing for play ("" when nothing): the containers, a big gun cell, a road.
    std::string Problem() const;

private:
    static std::vector<Cell*> Cells(const std::vector<Ref<Cell>>& refs);
    void NumberChild(Cell& cell);

    // Set by the template only.
    Ref<EditorWayConfig> m_EditorWay;
    Ref<GameObject> m_CellTransform;
    Ref<GameObject> m_WaitingSlotTransform;
};

}  // namespace korvanta
