/*
 * Turns pointer input into moves of pieces on the board and shots of the big gun. A press picks up
 * the piece on a cell or fires; while a piece is held it follows the pointer, and the release
 * recycles it, drops it on a cell or lets it go. The player state ties these steps together and
 * also switches the HUD's recycle area. Two timers run beside this, one for the hint about a
 * better gun and one for automatic tapping; they stand still while the player is locked or in the
 * fight view.
 */
#include "board/player.h"

#include <algorithm>
#include <map>
#include <vector>

#include "board/base_gun.h"
#include "board/best_gun_recommend.h"
#include "board/big_gun.h"
#include "board/board_profile.h"
#include "combat/cell.h"
#include "board/gun_count_check.h"
#include "board/gun_package_manager.h"
#include "board/player_hud.h"
#include "combat/ingame_object.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/utilss.h"
#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics_2d.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/transform.h"
#include "platform/ui_events.h"
#include "profile/player_profile.h"

namespace korvanta {

void Player::StartGame() {
    SetPlayerState(PlayerState::FREE_HAND);
    EventManager::StartListening(GameEvent::kUpgradeBigGun, EventListener::Bind(this, &Player::UpdateBigGun));
}

void Player::OnDestroyed() {
    // The listener is bound anew, so it must name the same object and method as in StartGame to be
    // found.
    EventManager::StopListening(GameEvent::kUpgradeBigGun, EventListener::Bind(this, &Player::UpdateBigGun));
}

void Player::SetBigGun(BigGun* bigGun) {
    m_BigGun = bigGun;
}

void Player::SetPlayerState(PlayerState ps) {
    m_PlayerState = ps;
    // The recycle area is on in every state but FREE_HAND, so in WAIT as well.
    if (PlayerHud* hud = Hud()) hud->ActiveRecycle(ps != PlayerState::FREE_HAND);
}

PlayerHud* Player::Hud() {
    // The search is repeated until a HUD is found, and again after it is destroyed. m_Hud is a
    // plain pointer that cannot tell when its object is gone, so it is returned only while
    // m_HudObject still refers to it.
    if (m_HudObject.Get() == nullptr) {
        m_Hud = GameObject::FindObjectOfType<PlayerHud>(true);
        m_HudObject = dynamic_cast<Component*>(m_Hud);
    }
    return m_HudObject.Get() != nullptr ? m_Hud : nullptr;
}

bool Player::IsFightMode() {
    const PlayerHud* hud = Hud();
    return hud != nullptr && hud->IsFightView();
}

void Player::OnFrame() {
    if (bIsLock) return;
    if (IsFightMode()) {
        // In the fight view a press fires wherever it lands, even over UI.
        if (Input::Instance().GetPointerDown()) FireBigGun();
        return;
    }
    const float dt = FrameClock::Instance().DeltaTime();
    Controlling();
    // Runs after Controlling, so a piece picked up in this frame moves at once and a dropped one
    // is no longer moved.
    MoveHeldPiece();
    UpdateCheckingBest(dt);
    UpdateAutoTapping(dt);
}

void Player::Controlling() {
    if (m_PlayerState == PlayerState::WAIT) return;
    const Input& input = Input::Instance();
    if (input.GetPointerDown() && !Utilss::IsPointerOverUI()) OnPress();
    // Tested after the press, so a press and release within one frame pick up and drop the piece.
    // A release over UI still gets here and Drop deals with it; otherwise the piece would stay in
    // the hand.
    if (m_PlayerState == PlayerState::BUSY && input.GetPointerUp()) Drop();
}

void Player::OnPress() {
    Cell* cell = FindCellOnTouch(Input::Instance().PointerPosition());
    if (cell == nullptr || !cell->IsTaken()) {
        // Only the big-gun tutorial listens to "Fire", and only while it waits for taps.
        EventManager::TriggerEvent(GameEvent::kFire);
        FireBigGun();
        return;
    }
    IngameObject* piece = cell->GetInTileObject();
    // A press on a piece that cannot be moved does nothing, not even fire.
    if (piece->IsMovable()) Drag(piece);
}

Cell* Player::FindCellOnTouch(Vec2 screenPosition) const {
    const Vec2 world = Camera::MainView().ScreenToWorld(screenPosition);
    for (Collider2D* collider : Physics2D::Instance().OverlapPointAll(world, m_CellCastLayerMask)) {
        Cell* cell = collider->gameObject().GetComponent<Cell>();
        // Colliders that are not gun cells are passed over, so one lying on top does not hide the
        // cell beneath.
        if (cell != nullptr && cell->IsGunCell()) return cell;
    }
    return nullptr;
}

void Player::MoveHeldPiece() const {
    IngameObject* piece = m_InHandObj.Get();
    if (piece == nullptr) return;
    const Vec2 world = PointerWorldPosition();
    piece->transform().SetPosition(world);
}

void Player::Drag(IngameObject* obj) {
    m_InHandObj = obj;
    if (obj == nullptr) return;
    // ClearHand sets this back if the piece is still on the board after the drop.
    obj->bIsReady = false;
    SetSortingLayer(*obj, kHeldSortingLayer);
    SetPlayerState(PlayerState::BUSY);
}

void Player::Drop() {
    IngameObject* piece = m_InHandObj.Get();
    if (piece != nullptr) {
        SetSortingLayer(*piece, kBoardSortingLayer);
        // Recycling is tested before the UI, so a release over the recycle area counts even where
        // UI covers it.
        if (Physics2D::Instance().OverlapPoint(PointerWorldPosition(), m_RecycleLayerMask) != nullptr) {
            RecycleGun();
        } else {
            if (!UIEvents::Instance().IsPointerOverUI()) DropOnCell(*piece);
            // Runs whether or not the piece found a cell, so the hand is empty after every drop.
            ClearHand();
        }
    }
    SetPlayerState(PlayerState::FREE_HAND);
}

void Player::DropOnCell(IngameObject& piece) const {
    Cell* cell = FindCellOnTouch(Input::Instance().PointerPosition());
    if (cell == nullptr || cell == piece.GetCurrentCell() || cell->IsLocked) return;
    // Merging is tried only when the piece could not take the cell.
    if (!piece.TakeCell(cell)) cell->TryMerge(&piece);
}

void Player::RecycleGun() {
    IngameObject* piece = m_InHandObj.Get();
    // The hand is emptied first, so ClearHand below finds no piece to drop and only resets the
    // state.
    m_InHandObj.Reset();
    GunCountCheck::Scope check("recycling a piece");
    // Kind and level are read while the piece is still on the board; the check compares when it
    // goes out of scope, after Deactive.
    if (const auto* gun = dynamic_cast<const BaseGun*>(piece)) check.Removes(gun->m_GunID, gun->GetLevel());
    if (piece != nullptr) piece->Deactive();
    ClearHand();
}

void Player::ClearHand() {
    // A piece that merged or changed form on the drop is gone from the board by now.
    IngameObject* piece = m_InHandObj.Get();
    if (piece != nullptr && !piece->IsDeactive()) {
        piece->DropOut();
        piece->bIsReady = true;
    }
    m_InHandObj.Reset();
    SetPlayerState(PlayerState::FREE_HAND);
}

void Player::UpdateCheckingBest(float dt) {
    // Below this level the countdown does not run either.
    if (BoardProfile::CurrentLevel() < kHintFromLevel) return;
    m_CheckingBestTime -= dt;
    if (m_CheckingBestTime > 0.0f) return;
    m_CheckingBestTime = kCheckingBestRate;
    CheckBestGun();
}

void Player::UpdateAutoTapping(float dt) {
    const PlayerProfile* profile = BoardProfile::Get();
    if (profile == nullptr || !profile->IsInAutoTapTime()) return;
    m_AutoTappingTime -= dt;
    if (m_AutoTappingTime > 0.0f) return;
    // Adding the rate keeps the overshoot, so the average pace holds. With a rate of 0.2 and 0.05
    // left, a frame of 0.08 s gives -0.03 and then 0.17 to wait. There is one shot a frame at
    // most; after a long frame the time stays below zero and the next frames fire too.
    m_AutoTappingTime += m_AutoTappingRate;
    FireBigGun();
}

void Player::FireBigGun() const {
    if (BigGun* bigGun = m_BigGun.Get()) bigGun->ForceFire();
}

void Player::CheckBestGun() {
    const GunPackageManager* manager = GunPackageManager::Instance();
    if (manager == nullptr) return;
    std::map<int, BestGunRecommend> records;
    for (const Ref<BaseGun>& ref : manager->m_GunPackages) {
        const BaseGun* package = ref.Get();
        // The first package of a kind on the list stands for that kind; later ones are skipped.
        if (package == nullptr || records.contains(package->m_GunID)) continue;
        records[package->m_GunID] = BestGunRecommend{package->m_GunID, package->GetLevel(), nullptr, ref};
    }
    // These point into the map, which gets no new entries from here on, so they stay valid.
    std::vector<BestGunRecommend*> candidates;
    for (const Ref<BaseGun>& ref : manager->m_Guns) {
        const BaseGun* gun = ref.Get();
        if (gun == nullptr) continue;
        const auto found = records.find(gun->m_GunID);
        if (found == records.end() || gun->GetLevel() >= found->second.bestLevel) continue;
        // A later weaker gun replaces an earlier one, while the kind is listed once. For a package
        // at level 5 and guns at 3, 7 and 4, the gun at 4 is kept.
        found->second.gun = ref;
        if (std::find(candidates.begin(), candidates.end(), &found->second) == candidates.end()) {
            candidates.push_back(&found->second);
        }
    }
    if (candidates.empty()) return;
    // The upper bound must be exclusive, as the result is used as an index: three candidates give
    // 0, 1 or 2.
    const int pick = Random::Shared().Range(0, static_cast<int>(candidates.size()));
    const BestGunRecommend& best = *candidates[static_cast<std::size_t>(pick)];
    if (BaseGun* gun = best.gun.Get()) gun->ActiveRecommendEffect();
    if (BaseGun* package = best.gunPackage.Get()) package->ActiveRecommendEffect();
}

// Reads the profile when the event arrives, so the upgrade must be stored there before
// kUpgradeBigGun is triggered.
void Player::UpdateBigGun() {
    BigGun* bigGun = m_BigGun.Get();
    const PlayerProfile* profile = BoardProfile::Get();
    if (bigGun == nullptr || profile == nullptr) return;
    bigGun->InitLevel(profile->bl, profile->GetBigGunRank());
    bigGun->UpdateImage();
}

Vec2 Player::PointerWorldPosition() {
    return Camera::MainView().ScreenToWorld(Input::Instance().PointerPosition());
}

void Player::SetSortingLayer(IngameObject& piece, const std::string& layer) {
    // All renderers of the piece end up on one layer, so its parts rise above the board and return
    // together.
    for (Renderer* renderer : piece.gameObject().GetComponentsInChildren<Renderer>(true)) {
        renderer->m_SortingLayer = layer;
    }
}

void Player::Describe(ComponentTypeBuilder<Player>& type) {
    type.Field("m_BigGun", &Player::m_BigGun)
        .Field("m_AutoTappingRate", &Player::m_AutoTappingRate);
}

}  // namespace korvanta
