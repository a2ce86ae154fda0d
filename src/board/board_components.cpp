/*
 * Gives the board's component classes the names under which the registry knows them, then hands
 * the same registry on for the player's components.
 */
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
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {
// The string is the registry's name for the component and stands apart from the C++ class name, so
// a class can be renamed while its string stays. The last call adds the player components to the
// same registry, so a caller needs only this one function for both groups.
void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Register<Cell>("Cell");
    registry.Register<WaitingCell>("WaitingCell");
    registry.Register<WayCell>("WayCell");
    registry.Register<EditorWayConfig>("EditorWayConfig");
    registry.Register<Map>("Map");
    registry.Register<GunPackage>("GunPackage");
    registry.Register<Gun>("Gun");
    registry.Register<GunLevelUpFx>("GunLevelUpFx");
    registry.Register<GunPackageManager>("GunPackageManager");
    registry.Register<Board>("Board");
    RegisterPlayerComponents(registry);
}

}  // namespace korvanta
