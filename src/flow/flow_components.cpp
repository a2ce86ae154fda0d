/*
 * Pairs component classes with the text names a registry knows them by; the registry belongs to
 * the caller and isn't kept.
 */
#include "flow/flow_components.h"

#include "board/board.h"
#include "board/gun_package_manager.h"
#include "board/player.h"
#include "combat/boss.h"
#include "combat/combat_components.h"
#include "combat/enemy.h"
#include "flow/game_manager.h"
#include "flow/loading_start.h"
#include "flow/spawner.h"
#include "foundation/event_manager.h"
#include "foundation/message_dispatcher.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/rect_transform.h"

namespace korvanta {

void RegisterFlowComponents(ComponentRegistry& registry) {
    // The type argument picks the class and the string is its separate, fixed name. They match
    // throughout this list, but renaming a class doesn't change its string, so data using the old
    // name depends on that string staying.
    registry.Register<LoadingStart>("LoadingStart");
    // The main scene's event bus and message dispatcher.
    registry.Register<EventManager>("EventManager");
    registry.Register<MessageDispatcher>("MessageDispatcher");
    registry.Register<GameManager>("GameManager");
    registry.Register<Spawner>("Spawner");
    registry.Register<Enemy>("Enemy");
    registry.Register<Boss>("Boss");
}

}  // namespace korvanta
