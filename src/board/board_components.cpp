#include "board/board_components.h"

#include "board/board.h"
#include "combat/cell.h"
#include "board/editor_way_config.h"
#include "board/gun.h"
#include "board/gun_level_up_fx.h"
#include "board/gun_package.h"
#include "board/gun_package_manager.h"
#include "board/map.h"
#include "board/player_components.h"
#include "board/waiting_cell.h"
#include "board/way_cell.h"
#include "combat/combat_components.h"
#include "platform/animator.h"
#include "platform/collider_2d.h"
#include "platform/image.h"
#include "platform/particle_emitter.h"
#include "platform/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {
namespace {

// The fields every kind of cell reads from a layout.
template <class T>
ComponentTypeBuilder<T> RegisterCell(ComponentRegistry& registry, const char* name) {
    return std::move(registry.Register<T>(name)
                         .Enum("cellType", &Cell::cellType,
                               {{"NONE", CellType::NONE},
                                {"ROAD", CellType::ROAD},
                                {"START_ROAD", CellType::START_ROAD},
                                {"WAITING_SLOT", CellType::WAITING_SLOT},
                                {"GUN_POINT", CellType::GUN_POINT},
                                {"BIG_GUN", CellType::BIG_GUN}})
                         .Field("IsLocked", &Cell::IsLocked)
                         .Field("m_Sprite", &Cell::m_Sprite)
                         .Field("m_Collider", &Cell::m_Collider));
}

// The fields both forms of a gun piece read from their templates.
template <class T>
ComponentTypeBuilder<T> RegisterPiece(ComponentRegistry& registry, const char* name) {
    auto piece = registry.Register<T>(name);
    return std::move(AddCharacterFields(piece)
                         .Field("m_UIText", &BaseGun::m_UIText)
                         .Field("m_LevelBadge", &BaseGun::m_LevelBadge)
                         .Field("m_GunLevelUpFx", &BaseGun::m_GunLevelUpFx)
                         .Field("m_EffectGunUp", &BaseGun::m_EffectGunUp)
                         .Field("m_EffectRecommend", &BaseGun::m_EffectRecommend));
}

}  // namespace

void RegisterBoardComponents(ComponentRegistry& registry) {
    RegisterCell<Cell>(registry, "Cell");
    RegisterCell<WaitingCell>(registry, "WaitingCell")
        .Field("m_UnlockedLevel", &WaitingCell::m_UnlockedLevel)
        .Field("m_ImageLock", &WaitingCell::m_ImageLock)
        .Field("m_TextUnlockedLevel", &WaitingCell::m_TextUnlockedLevel);
    RegisterCell<WayCell>(registry, "WayCell")
        .Field("m_TextWayIndex", &WayCell::m_TextWayIndex)
        .Field("m_Index", &WayCell::m_Index);
    registry.Register<EditorWayConfig>("EditorWayConfig").Field("m_Ways", &EditorWayConfig::m_Ways);
    registry.Register<Map>("Map");
    RegisterPiece<GunPackage>(registry, "GunPackage")
        .Field("m_ImageGunPackage", &GunPackage::m_ImageGunPackage)
        .Field("m_ImageGunPackageBorder", &GunPackage::m_ImageGunPackageBorder)
        .Field("m_ImageGunPackageBorder2", &GunPackage::m_ImageGunPackageBorder2);
    RegisterPiece<Gun>(registry, "Gun")
        .Field("m_GunHead", &Gun::m_GunHead)
        .Field("m_GunBase", &Gun::m_GunBase)
        .Field("m_FarestPoint", &Gun::m_FarestPoint)
        .Field("m_DoubleSpeedFx", &Gun::m_DoubleSpeedFx);
    registry.Register<GunLevelUpFx>("GunLevelUpFx");
    registry.Register<GunPackageManager>("GunPackageManager");
    registry.Register<Board>("Board");
    RegisterPlayerComponents(registry);
}

}  // namespace korvanta
