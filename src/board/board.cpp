/*
 * Builds the layout for the world of the player's level, sorts its cells into lists and puts the
 * saved guns on them. Init or ReloadBoard has to run before LoadGunBoardData or
 * ReloadGunBoardData, because placing looks cells up in m_Map and takes free slots from
 * m_WaitingBoardCells. A saved gun goes to its own cell if it can, and otherwise joins
 * m_PendingCellData, which is tried at once and again on each frame.
 */
#include "board/board.h"

#include "board/base_gun.h"
#include "board/big_gun.h"
#include "board/board_profile.h"
#include "board/gun_package_manager.h"
#include "combat/cell.h"
#include "board/map.h"
#include "board/player.h"
#include "board/way_cell.h"
#include "foundation/utilss.h"
#include "platform/component_registry.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "profile/player_profile.h"

namespace korvanta {
namespace {

// Relative to the resources root and without an extension, as LoadTemplate takes it; only
// LayoutExists adds the root and ".json".
const std::string kLayoutPrefix = "Level/Level_";

bool LayoutExists(int world) {
    return Files::Exists(Resources::Instance().Root() + "/" + kLayoutPrefix + std::to_string(world) + ".json");
}

// Layouts are numbered from 1 without gaps; the first missing number ends them.
int LayoutCount() {
    int count = 0;
    while (LayoutExists(count + 1)) ++count;
    return count;
}

}  // namespace

std::string Board::LayoutPathForWorld(int world) {
    if (world < 1) world = 1;
    if (!LayoutExists(world)) {
        const int count = LayoutCount();
        // With 3 layouts world 8 gives (8 - 1) % 3 + 1 = 2 and world 6 gives 3. With no layout at
        // all the number stays as it is, which also avoids a division by zero.
        if (count > 0) world = (world - 1) % count + 1;
    }
    return kLayoutPrefix + std::to_string(world);
}

void Board::Init() {
    CreateLayout({0.25f, 0.0f});
    InitWay();
    InitCellType();
}

void Board::ReloadBoard() {
    if (Map* old = m_Map.Get()) GameObject::Destroy(&old->gameObject());
    // CreateLayout can return without setting m_Map, so the reference is emptied first; the steps
    // below then see no map rather than the old one.
    m_Map.Reset();
    CreateLayout({0.0f, 0.0f});
    ClearCell();
    InitWay();
    InitCellType();
}

void Board::CreateLayout(Vec2 position) {
    // m_World keeps the real world number; only the path wraps around to an existing layout.
    m_World = Utilss::GetWorldByLevel(BoardProfile::CurrentLevel());
    const std::string path = LayoutPathForWorld(m_World);
    GameObject* root = GameObject::Instantiate(Resources::Instance().LoadTemplate(path), position, 0.0f);
    if (root == nullptr) {
        Log::Warn("Board: no layout for world " + std::to_string(m_World) + " (" + path + ")");
        return;
    }
    Map* map = root->GetComponent<Map>();
    if (map == nullptr) {
        Log::Warn("Board: " + path + ": the root has no Map");
        // Without a Map the cells can't be reached, so the new object is removed again instead of
        // staying in the scene unused.
        GameObject::Destroy(root);
        return;
    }
    // A problem reported by the map is only logged; the layout is used all the same.
    if (const std::string problem = map->Problem(); !problem.empty()) Log::Warn("Board: " + path + ": " + problem);
    m_Map = map;
}

void Board::InitWay() {
    m_Ways.clear();
    if (const Map* map = m_Map.Get()) {
        for (WayCell* way : map->GetWays()) m_Ways.emplace_back(way);
    }
}

void Board::InitCellType() {
    ClearCell();
    const Map* map = m_Map.Get();
    if (map == nullptr) {
        m_BigGunCell.Reset();
        return;
    }
    for (Cell* slot : map->GetWaitingSlots()) {
        // The number is the list's size before the slot is added, so the names count from 0.
        slot->gameObject().SetName(" WaitingCell_" + std::to_string(m_WaitingBoardCells.size()));
        m_WaitingBoardCells.emplace_back(slot);
    }
    for (Cell* point : map->GetGunPoints()) m_GunPointCells.emplace_back(point);
    m_BigGunCell = map->GetBigGunCell();
}

void Board::ClearCell() {
    m_WaitingBoardCells.clear();
    m_GunPointCells.clear();
}

// Looks through waiting slots only, so a gun without a cell of its own is never put on a gun
// point.
Cell* Board::GetFreeWaitingCell() const {
    for (const Ref<Cell>& slot : m_WaitingBoardCells) {
        if (Cell* cell = slot.Get(); cell != nullptr && cell->IsGoodToTake()) return cell;
    }
    return nullptr;
}

Cell* Board::GetCellByID(int id) const {
    const Map* map = m_Map.Get();
    return map != nullptr ? map->GetCellByID(id) : nullptr;
}

void Board::LoadGunBoardData(const std::map<int, CellData>& cellDataDic) {
    // The saved guns need no profile here, so they are placed before the check that the big gun
    // depends on.
    PlaceSavedGuns(cellDataDic);
    GunPackageManager* manager = GunPackageManager::Instance();
    const PlayerProfile* profile = BoardProfile::Get();
    if (manager == nullptr || profile == nullptr) return;
    manager->SetBigGun(manager->SpawnBigGun(kBigGunID, profile->bl, profile->GetBigGunRank()));
    NailBigGun();
}

void Board::ReloadGunBoardData(const std::map<int, CellData>& cellDataDic) {
    PlaceSavedGuns(cellDataDic);
    NailBigGun();
}

// The big gun on its cell, handed to the player's hand.
void Board::NailBigGun() const {
    // Takes the big gun from the manager, so on loading SetBigGun has to come first; without one
    // nothing happens.
    const GunPackageManager* manager = GunPackageManager::Instance();
    BigGun* bigGun = manager != nullptr ? manager->m_BigGun.Get() : nullptr;
    if (bigGun == nullptr) return;
    bigGun->SetCurrentCell(m_BigGunCell.Get(), false);
    if (Player* player = GameObject::FindObjectOfType<Player>()) player->SetBigGun(bigGun);
}

// Entries whose own cell is a gun point or a waiting slot go there first (locked or not), so
// that a gun moved to a free slot can never take the cell another saved gun belongs on.
// The others (an id the layout lacks, the big gun's cell, a road or decoration cell) take
// free slots in map order and their old entries are removed; without a free slot an entry
// stays saved and waits for one.
void Board::PlaceSavedGuns(const std::map<int, CellData>& cellDataDic) {
    // Works on a copy, so that changes to the caller's map while guns are being placed can't upset
    // the loop.
    const std::map<int, CellData> saved = cellDataDic;
    // Guns still waiting from an earlier load are dropped here; their entries stayed saved, so
    // they come back through the map, and keeping both would place them twice.
    m_PendingCellData.clear();
    std::vector<CellData> moved;
    for (const auto& [id, entry] : saved) {
        Cell* cell = GetCellByID(id);
        if (cell != nullptr && cell->IsGunCell() && !cell->IsTaken()) {
            PlaceSavedGun(entry, cell);
        } else {
            moved.push_back(entry);
        }
    }
    // The queue is filled only after the loop, when each gun that can have its own cell already
    // stands on it.
    m_PendingCellData = moved;
    PlacePendingGuns();
}

void Board::PlacePendingGuns() {
    while (!m_PendingCellData.empty()) {
        Cell* slot = GetFreeWaitingCell();
        if (slot == nullptr) return;
        const CellData entry = m_PendingCellData.front();
        // Copied and taken off the queue before the spawn: erasing ends the life of the front
        // element, and an entry that can't be spawned would otherwise keep the loop going forever.
        m_PendingCellData.erase(m_PendingCellData.begin());
        if (!PlaceSavedGun(entry, slot)) continue;
        // A waiting gun may get the very slot it was saved on, once that is free. Its entry must
        // then stay, since clearing it would remove the record of the slot just filled.
        if (PlayerProfile* profile = BoardProfile::Get(); profile != nullptr && entry.id != slot->id) {
            profile->ClearCellData(entry.id);
        }
        Log::Warn("Board: the saved gun of cell " + std::to_string(entry.id) + " moved to waiting slot " +
                   std::to_string(slot->id));
    }
}

// Each saved gun is spawned as a package from its kind and level, whether its cell is a gun point
// or a waiting slot.
bool Board::PlaceSavedGun(const CellData& entry, Cell* cell) {
    GunPackageManager* manager = GunPackageManager::Instance();
    BaseGun* package = manager != nullptr ? manager->SpawnGunPackage(entry.gunID, entry.level) : nullptr;
    if (package == nullptr) return false;
    package->TakeCell(cell);
    return true;
}

void Board::OnFrame() {
    if (!m_PendingCellData.empty()) PlacePendingGuns();
}

void Board::Describe(ComponentTypeBuilder<Board>& type) {
    type.Enum("m_BoardMode", &Board::m_BoardMode,
                                           {{"GAME", BoardMode::GAME}, {"EDITOR", BoardMode::EDITOR}});
}

}  // namespace korvanta
