#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/board_mode.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "profile/cell_data.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class BaseGun;
class Cell;
class Map;
class WayCell;

// The play field of the game scene: the layout of the player's current world, its cells
// collected by kind, and the road handed to the wave spawner.
class Board : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Board>& type);
    // The gun kind of the big gun in the gun table.
    static constexpr int kBigGunID = 7;

    std::vector<Ref<Cell>> m_WaitingBoardCells;
    std::vector<Ref<Cell>> m_GunPointCells;
    std::vector<Ref<WayCell>> m_Ways;
    Ref<Cell> m_BigGunCell;
    Ref<Map> m_Map;
    int m_World = 1;

    // Creates the layout of the current world 0.25 units right of the origin.
    void Init();
    // Replaces the layout with the one of the current world, at the origin.
    void ReloadBoard();

    void InitWay();
    void InitCellType();
    void ClearCell();

    // The first waiting slot in order that accepts an occupant, or nullptr.
    Cell* GetFreeWaitingCell() const;
    // nullptr when the layout has no cell with that id.
    Cell* GetCellByID(int id) const;

    // Puts the saved guns on the board and creates the big gun on its cell.
    void LoadGunBoardData(const std::map<int, CellData>& cellDataDic);
    // The same after a map change, moving the existing big gun to the new layout's cell.
    void ReloadGunBoardData(const std::map<int, CellData>& cellDataDic);
    // Saved guns still waiting for a free slot (their entries stay in the profile).
    const std::vector<CellData>& PendingCellData() const { return m_PendingCellData; }
    // Places waiting saved guns as slots free up.
    void OnFrame() override;

    // The layout template used for a world: "Level/Level_" + world while that layout exists;
    // past the last one the layouts repeat from the first (the world number stays).
    static std::string LayoutPathForWorld(int world);

private:
    void CreateLayout(Vec2 position);
    void PlaceSavedGuns(const std::map<int, CellData>& cellDataDic);
    // A piece of the entry's kind and level on cell; false when none could be spawned.
    static bool PlaceSavedGun(const CellData& entry, Cell* cell);
    void PlacePendingGuns();
    void NailBigGun() const;

    BoardMode m_BoardMode = BoardMode::GAME;  // set by the template only
    std::vector<CellData> m_PendingCellData;
};

}  // namespace korvanta
