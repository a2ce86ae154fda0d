/*
 * Plays the burst of icons that carries a won reward to the gold or gem counter. Show hands the
 * Play routine to the game manager, and Play asks ChooseLook once for sprite, target, icon count
 * and event names. It then spawns pooled icons and gives each Flyer an arrival callback. The
 * callbacks of one burst share a flag, so the amount is refreshed on the first arrival only.
 */
#include "ui/reward_icon_burst.h"

#include <algorithm>
#include <memory>
#include <string>

#include "flow/game_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/simple_pool.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "ui/flyer.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "config/sprite_manager.h"

namespace korvanta {

namespace {

struct BurstLook {
    std::string sprite;
    Vec2 target{};
    int icons = RewardIconBurst::kGoldIcons;
    std::string_view ping = GameEvent::kPingGold;
    std::string_view update = GameEvent::kUpdateGold;
};

Vec2 PositionOf(const Ref<GameObject>& object) { return object ? object->transform().Position() : Vec2{}; }

BurstLook ChooseLook(const ItemPackage& itemPgk, int amount) {
    const SpriteManager* sprites = SpriteManager::Instance();
    GUIManager* manager = GUIManager::Instance();
    const PanelIngame* panel = manager != nullptr ? manager->GetPanelIngame() : nullptr;
    BurstLook look;
    if (itemPgk.item == Item::GEM) {
        if (sprites != nullptr) look.sprite = sprites->m_GemSprite;
        if (panel != nullptr) look.target = PositionOf(panel->m_GemPos);
        // Only gems use amount: 35 is cut to 20 icons, and 0 or less flies none, so neither event
        // is triggered. Gold keeps the default 15 even though Show passes 10.
        look.icons = std::clamp(amount, 0, RewardIconBurst::kMaxGemIcons);
        look.ping = GameEvent::kPingGem;
        look.update = GameEvent::kUpdateGem;
    } else {
        if (sprites != nullptr) look.sprite = sprites->m_GoldSprite;
        if (panel != nullptr) look.target = PositionOf(panel->m_GoldPos);
    }
    return look;
}

}  // namespace

void RewardIconBurst::Show(const ItemPackage& ip, Vec2 pos) {
    if (GameManager* game = GameManager::Instance()) game->StartRoutine(Play(ip, kRewardIcons, pos));
}

Routine RewardIconBurst::Play(ItemPackage itemPgk, int amount, Vec2 startPos) {
    const BurstLook look = ChooseLook(itemPgk, amount);
    co_await Wait(kStartDelay);
    // Held by shared_ptr because each callback needs the same flag, and it must stay valid for
    // callbacks that run after this routine has ended.
    auto counted = std::make_shared<bool>(false);
    for (int i = 0; i < look.icons; ++i) {
        GameObject* icon = SimplePool::Spawn("Reward", startPos, 0.0f);
        // No icon from the pool ends the spawning but not the routine; icons already flying still
        // arrive. An icon without a Flyer is handed back and only that one is skipped.
        if (icon == nullptr) break;
        icon->transform().SetLocalScale({kIconScale, kIconScale});
        icon->transform().SetPosition(startPos);
        icon->transform().SetRotation(static_cast<float>(Random::Shared().Range(0, 360)));
        if (auto* renderer = icon->GetComponent<SpriteRenderer>()) renderer->SetSprite(look.sprite);
        Flyer* flyer = icon->GetComponent<Flyer>();
        if (flyer == nullptr) {
            SimplePool::Despawn(icon);
            continue;
        }
        // Copied into strings that the callback owns, so it does not depend on the routine's look.
        const std::string ping(look.ping);
        const std::string update(look.update);
        flyer->FlyToTargetOneSide(
            look.target,
            [counted, ping, update] {
                EventManager::TriggerEvent(ping);
                if (*counted) return;
                *counted = true;
                EventManager::TriggerEvent(update);
            },
            false, 1, 1.0f);
    }
    co_await Wait(kEndDelay);
}

}  // namespace korvanta
