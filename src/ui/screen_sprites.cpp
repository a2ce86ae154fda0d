/*
 * Looks up pictures for the screens in the shared SpriteManager. Each method fetches the instance
 * anew and falls back to the placeholder when there is none, so screens can ask at any time
 * without a check of their own. Results are returned as strings by value, so a caller holds no
 * reference into the catalogue.
 */
#include "ui/screen_sprites.h"

#include "config/sprite_manager.h"

namespace korvanta {

std::string ScreenSprites::UIGun(int id, int rank) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetUIGunSprite(id, rank) : SpriteManager::kPlaceholder;
}

std::string ScreenSprites::UIBigGun(int rank) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetUIBigGunSprite(rank) : SpriteManager::kPlaceholder;
}

std::string ScreenSprites::Ability(AbilityType type) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetAbilitySprite(type) : SpriteManager::kPlaceholder;
}

std::string ScreenSprites::Skill(std::string_view name) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetSkillSprite(name) : SpriteManager::kPlaceholder;
}

std::string ScreenSprites::ItemIcon(Item item) {
    const SpriteManager* sprites = SpriteManager::Instance();
    // The item lookup yields a pointer that may be null, so here the placeholder covers two cases:
    // no catalogue, and a catalogue without a sprite for this item.
    const std::string* sprite = sprites != nullptr ? sprites->GetItemSprite(item) : nullptr;
    return sprite != nullptr ? *sprite : SpriteManager::kPlaceholder;
}

std::string ScreenSprites::LevelBadge(int level) {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetLevelBadgeSprite(level) : SpriteManager::kPlaceholder;
}

}  // namespace korvanta
