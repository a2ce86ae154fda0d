/*
 * Runs a gun that stands on a gun point, from its pictures to its firing state and its return to a
 * package on a waiting slot. Battlecry starts the firing and picks up a speed boost that is
 * already running. A boost that begins later arrives as a message, and the speed event ends it,
 * with the profile deciding whether it still runs.
 */
#include "board/gun.h"

#include "board/board_profile.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "combat/buff.h"
#include "combat/buff_type_id.h"
#include "combat/character_gun_fire_state.h"
#include "foundation/event_listener.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/message_types.h"
#include "foundation/telegram.h"
#include "foundation/utilss.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "config/sprite_manager.h"

namespace korvanta {

void Gun::OnCreated() {
    BaseGun::OnCreated();
    SetIngameType(IngameType::GUN);
    EventManager::StartListening(GameEvent::kUpdateX2Speed, EventListener::Bind(this, &Gun::OnUpdateX2Speed));
}

void Gun::OnDestroyed() {
    // Has to name the same object and method as in OnCreated, since that pair is what identifies
    // the listener to remove.
    EventManager::StopListening(GameEvent::kUpdateX2Speed, EventListener::Bind(this, &Gun::OnUpdateX2Speed));
}

// Without the catalogue the template's own pictures stay.
void Gun::UpdateImage() {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites == nullptr) return;
    if (SpriteRenderer* head = m_GunHead.Get()) head->SetSprite(GetGunSprite());
    if (SpriteRenderer* base = m_GunBase.Get()) base->SetSprite(sprites->GetBaseGunSprite("gun_base_" + std::to_string(m_GunID)));
}

std::string Gun::GetGunSprite() const {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites != nullptr ? sprites->GetGunSprite(m_GunID, m_GunRank) : "";
}

void Gun::Battlecry() {
    BaseGun::Battlecry();
    // A gun that starts in the middle of a boost takes it from the profile here and needs no
    // message for it.
    if (IsInX2AttackSpeed()) {
        DoubleSpeed();
    } else if (GameObject* fx = m_DoubleSpeedFx.Get()) {
        fx->SetActive(false);
    }
    m_StateMachine.ChangeState(CharacterGunFireState::Instance());
}

void Gun::DoubleSpeed() {
    if (GameObject* fx = m_DoubleSpeedFx.Get()) fx->SetActive(true);
    Buff buff;
    buff.Init(BuffTypeID::ATTACK_SPEED, 100.0f, 0.0f, true, false);
    // OnUpdateX2Speed removes the buff by this maker id and type, so both places have to use the
    // same pair.
    buff.SetMakerID(kDoubleSpeedMaker);
    AddBuff(&buff);
}

// Returning false tells the sender's side that this gun did not handle the message.
bool Gun::HandleMessage(const Telegram& msg) {
    if (msg.Msg != MessageTypes::Msg_DoubleSpeed) return false;
    DoubleSpeed();
    return true;
}

void Gun::SetFacingTo(Vec2 direction) {
    if (SpriteRenderer* head = m_GunHead.Get()) {
        // The angle is measured from straight up, so the head's picture has to point up when it is
        // not rotated.
        head->transform().SetLocalRotation(-Utilss::AngleBetweenVectors({0.0f, 1.0f}, direction));
    }
}

void Gun::Nail(Cell* cell, bool isClearPrevious) {
    GunPackageManager* manager = GunPackageManager::Instance();
    if (cell != nullptr && cell->IsWaitingSlot() && manager != nullptr) {
        // Without a manager, or when no package can be spawned, the gun falls through and is
        // nailed to the waiting slot as a gun, so it is not lost.
        if (BaseGun* package = manager->SpawnGunPackage(m_GunID, m_Level)) {
            package->TakeCell(cell);
            package->Battlecry();
            // The gun goes only after the package has taken the cell, and the return skips the
            // build event, which is meant for guns that stay guns.
            Deactive();
            return;
        }
    }
    BaseGun::Nail(cell, isClearPrevious);
    // A gun placed on a gun point, whether a package turned into it or it was moved from
    // another gun point, is the last thing the merge tutorial asks for (it listens only then).
    EventManager::TriggerEvent(GameEvent::kBuildGun);
    DrawOnLayer("Gun");
}

void Gun::OnUpdateX2Speed() {
    const bool boosted = IsInX2AttackSpeed();
    // When the boost is on, this only shows the effect; the buff itself is added by DoubleSpeed.
    if (GameObject* fx = m_DoubleSpeedFx.Get()) fx->SetActive(boosted);
    // The boost is over: so is its halved reload.
    if (!boosted) RemoveBuff(kDoubleSpeedMaker, BuffTypeID::ATTACK_SPEED);
}

void Gun::LeaveManagerList() {
    if (GunPackageManager* manager = GunPackageManager::Instance()) manager->DeactiveGun(this);
}

bool Gun::IsInX2AttackSpeed() {
    const PlayerProfile* profile = BoardProfile::Get();
    return profile != nullptr && profile->IsInX2AttackSpeed();
}

void Gun::Describe(ComponentTypeBuilder<Gun>& type) {
    // Takes in the fields BaseGun describes, so a gun template can set those too.
    type.Inherit<BaseGun>()
        .Field("m_GunHead", &Gun::m_GunHead)
        .Field("m_GunBase", &Gun::m_GunBase)
        .Field("m_FarestPoint", &Gun::m_FarestPoint)
        .Field("m_DoubleSpeedFx", &Gun::m_DoubleSpeedFx);
}

}  // namespace korvanta
