#include "game/game_components.h"

#include "ads/ads_components.h"
#include "board/board_components.h"
#include "combat/combat_components.h"
#include "flow/flow_components.h"
#include "platform/component_registry.h"
#include "profile/profile_components.h"
#include "services/services_components.h"
#include "tutorial/tutorial_components.h"
#include "ui/ui_components.h"

namespace korvanta {

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterPlatformComponents(registry);
    // The main scene holds the area that starts the big-gun tutorial; the overlays come with it.
    RegisterTutorialComponents(registry);
    RegisterFlowComponents(registry);
    RegisterProfileComponents(registry);
    RegisterAdsComponents(registry);
    RegisterServicesComponents(registry);
    RegisterBoardComponents(registry);
    RegisterUiComponents(registry);
    RegisterCombatComponents(registry);
}

}  // namespace korvanta
