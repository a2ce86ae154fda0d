/*
 * Sets up and drives the player's big gun on top of the shared Character behaviour. Spawn applies
 * the kind's configuration and weapons, then InitBigGun records kind, level and rank and marks the
 * gun ready. After that OnRunning does the per-frame work: it turns a press on the gun's area into
 * the upgrade popup and refreshes the auto tap effect about once a second. The upgrade button is
 * refreshed at set-up and again at each wave-up event. Template references are checked before use,
 * so a template without a label, button or effect still works.
 */
#include "board/big_gun.h"

#include <algorithm>

#include "board/board_profile.h"
#include "config/character_info.h"
#include "config/game_data.h"
#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics_2d.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/ui_events.h"
#include "profile/player_profile.h"

namespace korvanta {

void BigGun::OnCreated() {
    Character::OnCreated();
    SetIngameType(IngameType::BIG_GUN);
    // The listener is bound to this object, so OnDestroyed has to remove it with the same event
    // and method.
    EventManager::StartListening(GameEvent::kWaveUp, EventListener::Bind(this, &BigGun::UpdateButtonUpgradeState));
}

void BigGun::OnDestroyed() {
    EventManager::StopListening(GameEvent::kWaveUp, EventListener::Bind(this, &BigGun::UpdateButtonUpgradeState));
}

void BigGun::Spawn(int gunID, int level, int rank) {
    const CharacterInfo* config = GameData::Instance().GetGunConfig(gunID);
    // A kind without configuration still gets its level, rank and button state, but no weapons or
    // statistics.
    if (config == nullptr) {
        Log::Write("Erro  the big gun's kind " + std::to_string(gunID) + " is not configured");
        InitBigGun(gunID, level, rank);
        return;
    }
    InitCharacterInfo(*config);
    m_Rank = rank;
    InitWeaponPart(config->weapons, level);
    UpdateWeaponBulletInfo();
    InitBigGun(gunID, level, rank);
    InitSpecification(BigNumber(1), BigNumber::ZERO(), config->speed, config->maxSpeed, config->acceleration, level,
                      rank);
}

void BigGun::InitBigGun(int gunID, int level, int rank) {
    m_GunID = gunID;
    bIsReady = true;
    InitLevel(level, rank);
    // Sets the button at once; otherwise it would keep the template's state until the next wave-up
    // event.
    UpdateButtonUpgradeState();
}

void BigGun::InitLevel(int level, int rank) {
    SetLevel(level);
    if (Text* text = m_TextLevel.Get()) text->m_Text = "Lv " + std::to_string(level);
    m_Rank = rank;
}

void BigGun::UpdateButtonUpgradeState() {
    if (GameObject* button = m_ButtonUpgrade.Get()) {
        button->SetActive(BoardProfile::CurrentLevel() >= kUpgradeButtonFromLevel);
    }
}

void BigGun::UpdateImage() {
    // Ranks count from 1 and pictures from 0. With three pictures, rank 1 shows entry 0, and rank
    // 5 gives index 4, which SetPicture lowers to 2.
    const int index = m_Rank - 1;
    SetPicture(m_ImageBow.Get(), m_BowSpriteMeshes, index);
    SetPicture(m_BowBase.Get(), m_BowBaseSprites, index);
    SetPicture(m_BowNut.Get(), m_BowNutSprites, index);
}

// A rank above the last picture shows the highest one.
void BigGun::SetPicture(SpriteRenderer* renderer, const std::vector<std::string>& sprites, int index) {
    // The empty check must come before the clamp: with no pictures last would be -1, and
    // std::clamp is undefined when its upper bound is below its lower one.
    if (renderer == nullptr || sprites.empty()) return;
    const int last = static_cast<int>(sprites.size()) - 1;
    renderer->SetSprite(sprites[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void BigGun::OnOpenUpgrade() {
    ScreenRequests::Send(ScreenRequest{"POPUP_UPGRADE_BIG_GUN", NoValues{}, true});
}

void BigGun::ForceFire() {
    // Stored before the base call, so code reached from Character::ForceFire already reads the new
    // time.
    m_LastForceFireTime = FrameClock::Instance().Time();
    Character::ForceFire();
}

void BigGun::OnRunning() {
    Character::OnRunning();
    const UIEvents& ui = UIEvents::Instance();
    // The UI blocks a press only when the pointer is over it and an element is selected as well.
    // IsPressOnArea stands last, so the physics query runs only on a frame with a press.
    if (Input::Instance().GetPointerDown() && (!ui.IsPointerOverUI() || !ui.IsUIElementSelected()) &&
        IsPressOnArea()) {
        OnOpenUpgrade();
    }
    UpdateAutoTapState(FrameClock::Instance().DeltaTime());
}

bool BigGun::IsPressOnArea() const {
    const Vec2 world = Camera::MainView().ScreenToWorld(Input::Instance().PointerPosition());
    return Physics2D::Instance().OverlapPoint(world, m_LayerMask) != nullptr;
}

void BigGun::UpdateAutoTapState(float dt) {
    // The countdown starts at 0, so the first frame refreshes the effect; later changes can show
    // up to about a second late.
    m_UpdateAutoTapStateTime -= dt;
    if (m_UpdateAutoTapStateTime > 0.0f) return;
    m_UpdateAutoTapStateTime = kAutoTapStateRate;
    if (GameObject* effect = m_EffectAutoTap.Get()) {
        const PlayerProfile* profile = BoardProfile::Get();
        effect->SetActive(profile != nullptr && profile->IsInAutoTapTime());
    }
}

void BigGun::Describe(ComponentTypeBuilder<BigGun>& type) {
    // Templates find these members by the quoted names, so renaming a string breaks the templates
    // that use it. m_LayerMask is not listed and keeps its default of layer 8.
    type.Inherit<Character>()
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
