/*
 * Carries a gun piece through set-up, placement, merging and return to the pool, and writes the
 * resulting board changes into the profile's cell entries. The profile may be null, and then
 * pieces still move and merge but nothing is saved. InitGun has to come first, because the kind
 * and level it sets are what merging compares and what gets saved. A successful merge leaves the
 * piece not ready until fxLevelUpDone runs.
 */
#include "board/base_gun.h"

#include "board/board_profile.h"
#include "combat/cell.h"
#include "board/gun_count_check.h"
#include "board/gun_level_up_fx.h"
#include "board/gun_take_cell.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/simple_pool.h"
#include "foundation/yielders.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/particle_emitter.h"
#include "platform/renderer.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_field_check.h"
#include "config/sprite_manager.h"

namespace korvanta {

void BaseGun::InitGun(int gunID, int rank, int level) {
    // The kind is set before the calls below, since UpdateBonusDamage looks up the gun data by
    // m_GunID.
    m_GunID = gunID;
    m_GunRank = rank;
    SetLevel(level);
    bIsReady = true;
    UpdateImage();
    UpdateBonusDamage();
}

void BaseGun::SetLevel(int level) {
    Character::SetLevel(level);
    UpdateLevelText();
}

void BaseGun::LevelUpTo(int level) {
    SetLevel(level);
    if (ParticleEmitter* effect = m_EffectGunUp.Get()) effect->Play();
}

// Keeps a copy of the bonus, so a later change in the profile shows only after another call;
// without a profile or gun data it is 0.
void BaseGun::UpdateBonusDamage() {
    const PlayerProfile* profile = BoardProfile::Get();
    const GunData* data = profile != nullptr ? profile->GetGunData(m_GunID) : nullptr;
    m_BonusDamage = data != nullptr ? data->getPrestigeBonusDamagePer() : 0;
}

bool BaseGun::IsGoodToMerge(IngameObject* obj) {
    // A piece would match its own kind and level, so it is ruled out here; otherwise Merge could
    // deactivate the very piece that should grow.
    if (obj == nullptr || obj == this) return false;
    const IngameType type = obj->GetIngameType();
    if (type != IngameType::GUN && type != IngameType::GUN_PACKAGE) return false;
    const auto* other = dynamic_cast<const BaseGun*>(obj);
    // Pieces stop growing at the highest level a saved board holds.
    return other != nullptr && other->m_GunID == m_GunID && other->m_Level == m_Level &&
           m_Level < ProfileFieldCheck::kMaxLevel;
}

void BaseGun::Merge(IngameObject* obj) {
    if (!IsGoodToMerge(obj)) return;
    GunCountCheck::Scope check("merge");
    check.Merges(m_GunID, m_Level);
    // The absorbed piece goes first: its Deactive clears its cell's entry, and UpdateToData below
    // writes this piece's afterwards. Two pieces of level 3 thus end as one saved entry of level
    // 4.
    obj->bIsReady = false;
    obj->Deactive();
    bIsReady = false;
    SetLevel(m_Level + 1);
    // Whoever asked for the merge, the saved board follows the new level.
    UpdateToData();
    EventManager::TriggerEvent(GameEvent::kMergeDone);
    Sound::Play("merge");
    if (GunLevelUpFx* fx = m_GunLevelUpFx.Get()) {
        fx->Setup(GetGunSprite());
    } else {
        // With no effect object there is no animation to wait for, so the merge ends at once;
        // otherwise bIsReady would stay false.
        fxLevelUpDone();
    }
}

void BaseGun::MergeGun(BaseGun* gun) {
    MergeGunPieces(gun, this);
}

bool BaseGun::TakeCell(Cell* cell) {
    return GunTakeCell(*this, cell);
}

void BaseGun::Nail(Cell* cell, bool isClearPrevious) {
    // Read before SetCurrentCell changes the current cell. Moving from cell 2 to cell 5 with
    // isClearPrevious clears entry 2 and writes entry 5; without it, entry 2 is left alone.
    Cell* left = isClearPrevious ? GetCurrentCell() : nullptr;
    SetCurrentCell(cell, isClearPrevious);
    PlayerProfile* profile = BoardProfile::Get();
    if (profile != nullptr && left != nullptr && left != cell) profile->ClearCellData(left->id);
    if (profile != nullptr && cell != nullptr) profile->SetCellData(cell->id, m_GunID, m_Level);
    if (GameObject* highlight = m_EffectRecommend.Get()) highlight->SetActive(false);
}

void BaseGun::UpdateToData() {
    PlayerProfile* profile = BoardProfile::Get();
    if (const Cell* cell = GetCurrentCell(); profile != nullptr && cell != nullptr) {
        profile->SetCellData(cell->id, m_GunID, m_Level);
    }
}

void BaseGun::Deactive() {
    PlayerProfile* profile = BoardProfile::Get();
    // The entry is cleared while the piece still knows its cell, before DeactiveNoSave resets it.
    if (const Cell* cell = GetCurrentCell(); profile != nullptr && cell != nullptr) profile->ClearCellData(cell->id);
    DeactiveNoSave();
}

void BaseGun::DeactiveNoSave() {
    LeaveManagerList();
    Reset();
    // Last step, because from here on the object belongs to the pool and may be handed out again.
    SimplePool::Despawn(&gameObject());
}

void BaseGun::Reset() {
    Character::Reset();
    bIsReady = false;
    ClearTaken();
}

void BaseGun::DropOut() {
    if (const Cell* cell = GetCurrentCell()) SetPos(cell->transform().Position());
}

void BaseGun::UpdateLevelText() {
    if (Text* text = m_UIText.Get()) text->SetText(std::to_string(m_Level));
    const SpriteManager* sprites = SpriteManager::Instance();
    if (Image* badge = m_LevelBadge.Get(); badge != nullptr && sprites != nullptr) {
        badge->SetSprite(sprites->GetLevelBadgeSprite(m_Level));
    }
}

void BaseGun::fxLevelUpDone() {
    UpdateLevelText();
    bIsReady = true;
}

void BaseGun::ActiveRecommendEffect() {
    if (m_EffectRecommend) StartRoutine(RecommendRoutine());
}

Routine BaseGun::RecommendRoutine() {
    if (GameObject* highlight = m_EffectRecommend.Get()) highlight->SetActive(true);
    co_await Yielders::Get(5.0f);
    // Fetched again after the wait, as the highlight may have gone in those 5 seconds.
    if (GameObject* highlight = m_EffectRecommend.Get()) highlight->SetActive(false);
}

void BaseGun::DrawOnLayer(const std::string& layer) {
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) renderer->m_SortingLayer = layer;
}

void BaseGun::Describe(ComponentTypeBuilder<BaseGun>& type) {
    type.Inherit<Character>()
        .Field("m_UIText", &BaseGun::m_UIText)
        .Field("m_LevelBadge", &BaseGun::m_LevelBadge)
        .Field("m_GunLevelUpFx", &BaseGun::m_GunLevelUpFx)
        .Field("m_EffectGunUp", &BaseGun::m_EffectGunUp)
        .Field("m_EffectRecommend", &BaseGun::m_EffectRecommend);
}

}  // namespace korvanta
