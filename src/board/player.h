#pragma once

#include <string>

#include "board/player_state.h"
#include "platform/component.h"
#include "platform/layer_mask.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class BigGun;
class Cell;
class IngameObject;
class PlayerHud;

// The touch controller of the board. A press on a gun or a package picks it up, the piece
// follows the finger, and letting go puts it on the cell under the finger (placing, swapping
// or merging) or recycles it over the recycle area. A press anywhere else fires the big gun.
// It also runs the auto-tap fire while that boost runs and, from level 10 on, the periodic
// hint of a better placement. In the HUD's fight mode every press is a shot of the big gun.
class Player : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Player>& type);
    static constexpr float kCheckingBestRate = 15.0f;
    static constexpr int kHintFromLevel = 10;
    static constexpr const char* kHeldSortingLayer = "UI";
    static constexpr const char* kBoardSortingLayer = "GunPackage";

    PlayerState m_PlayerState = PlayerState::WAIT;
    Ref<IngameObject> m_InHandObj;
    // Where cells are searched under the finger, and the recycle area's layer.
    LayerMask m_CellCastLayerMask = LayerMask::Everything();
    LayerMask m_RecycleLayerMask = LayerMask::OfLayer(7);
    bool bIsLock = false;
    float m_CheckingBestTime = kCheckingBestRate;
    float m_AutoTappingTime = 0.0f;

    // The HUD: its fight mode, and its recycle target shown while a piece is held. Found in
    // the scene when not set; without one the hand plays in normal mode.
    // The in-game panel, found once and kept while it lives.
    Ref<Component> m_HudObject;
    PlayerHud* m_Hud = nullptr;

    // Input on; the big gun follows "UpgradeBigGun" from now on.
    void StartGame();
    // While locked, all input and timers stand still.
    bool IsLock() const { return bIsLock; }
    void SetLock(bool isLock) { bIsLock = isLock; }
    void SetBigGun(BigGun* bigGun);
    BigGun* GetBigGun() const { return m_BigGun.Get(); }

    PlayerState GetPlayerState() const { return m_PlayerState; }
    // Also shows the recycle area exactly while the hand is not free.
    void SetPlayerState(PlayerState ps);
    IngameObject* GetInHandObject() const { return m_InHandObj.Get(); }

    // The waiting slot or gun point under a screen point, nullptr when there is none.
    Cell* FindCellOnTouch(Vec2 screenPosition) const;
    void Drag(IngameObject* obj);
    void Drop();
    void RecycleGun();
    void ClearHand();
    // Highlights a waiting package stronger than a firing gun of its kind.
    void CheckBestGun();
    // The big gun takes the profile's level and rank.
    void UpdateBigGun();

    void OnFrame() override;
    void OnDestroyed() override;

private:
    PlayerHud* Hud();
    bool IsFightMode();
    void Controlling();
    void OnPress();
    void MoveHeldPiece() const;
    void UpdateCheckingBest(float dt);
    void UpdateAutoTapping(float dt);
    void FireBigGun() const;
    // Puts the held piece on the cell under the pointer when it may go there.
    void DropOnCell(IngameObject& piece) const;
    static Vec2 PointerWorldPosition();
    static void SetSortingLayer(IngameObject& piece, const std::string& layer);

    // Set by the template only (the big gun also through SetBigGun).
    Ref<BigGun> m_BigGun;
    float m_AutoTappingRate = 0.2f;
};

}  // namespace korvanta
