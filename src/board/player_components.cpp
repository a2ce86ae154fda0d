#include "board/player_components.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "combat/combat_components.h"
#include "platform/component_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {

void RegisterPlayerComponents(ComponentRegistry& registry) {
    registry.Register<Player>("Player");
    auto bigGun = registry.Register<BigGun>("BigGun");
    AddCharacterFields(bigGun)
        .Field("m_BowNutSprites", &BigGun::m_BowNutSprites)
        .Field("m_BowBaseSprites", &BigGun::m_BowBaseSprites)
        .Field("m_BowNut", &BigGun::m_BowNut)
        .Field("m_BowBase", &BigGun::m_BowBase)
        .Field("m_ImageBow", &BigGun::m_ImageBow)
        .Field("m_BowSpriteMeshes", &BigGun::m_BowSpriteMeshes)
        .Field("m_TextLevel", &BigGun::m_TextLevel)
        .Field("m_ClickPoint", &BigGun::m_ClickPoint)
        .Field("m_EffectAutoTap", &BigGun::m_EffectAutoTap)
        .Field("m_ButtonUpgrade", &BigGun::m_ButtonUpgrade)
        .Method("OnOpenUpgrade", &BigGun::OnOpenUpgrade);
}

}  // namespace korvanta
