/*
 * Chooses which guided overlay to start, creates it under the main canvas and tracks it until it
 * is passed. Calls come through the installed gate or straight to Instance(), and both reach the
 * same shared object. CheckShowTutorial picks a kind by the profile's wave and TriggerTutorial
 * handles the big gun; both set m_TutorialType before StartOverlay creates and starts the overlay.
 * The overlay reports back through PassTutorial, which stores the preference and clears the type.
 * When an overlay can't start, the type goes back to NONE.
 */
#include "tutorial/tutorial_manager.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "flow/game_manager.h"
#include "flow/tutorial_gate.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "tutorial/ui_tutorial.h"
#include "ui/gui_manager.h"

namespace korvanta {

namespace {

// Built on first use, so static initialisers can reach the manager whatever order they run in.
TutorialManager& Shared() {
    static TutorialManager manager;
    return manager;
}

// The comma expression yields true after the call, so the registration happens as a side effect of
// initialising the constant.
const bool kResetRegistered = (RegisterProcessReset([] { TutorialManager::ResetForTests(); }), true);

// The game flow and the screens reach the tutorial through this gate.
class ManagerGate final : public TutorialGate {
public:
    bool IsHoldingGunCards() const override { return Shared().IsHoldingGunCards(); }
    bool IsWaitingBigGunTutorial() const override { return Shared().IsWaitingBigGunTutorial(); }
    void CheckShowTutorial() override { Shared().CheckShowTutorial(); }
};
ManagerGate s_Gate;
const bool kGateInstalled = (TutorialGate::Install(&s_Gate), true);

// Returns null when neither the GUI manager nor the search by name finds a canvas; StartOverlay
// checks for that.
GameObject* MainCanvas() {
    if (GUIManager* gui = GUIManager::Instance()) {
        if (GameObject* canvas = gui->GetMainCanvas()) return canvas;
    }
    return GameObject::Find("MainCanvas");
}

}  // namespace

TutorialManager& TutorialManager::Instance() { return Shared(); }

// Assigns a fresh manager over the old one, so references already taken from Instance() stay
// valid.
void TutorialManager::ResetForTests() { Shared() = TutorialManager(); }

std::string TutorialManager::PreferenceKey(TutorialType tp) {
    return std::string(kKeyPrefix) + std::string(TutorialTypeName(tp));
}

std::string TutorialManager::OverlayPath(TutorialType tp) {
    return std::string(kOverlayPrefix) + std::string(TutorialTypeName(tp));
}

// A key that was never written reads as 0, not passed; PassTutorial writes the 1 tested for here.
bool TutorialManager::IsPassTutorial(TutorialType tp) const {
    return Preferences::Shared().GetInt(PreferenceKey(tp), 0) == 1;
}

void TutorialManager::PassTutorial(TutorialType tp) {
    Preferences::Shared().SetInt(PreferenceKey(tp), 1);
    m_TutorialType = TutorialType::NONE;
}

void TutorialManager::CheckShowTutorial() {
    // A won wave always leaves the hand free: the big-gun tutorial the start-up locked it for
    // has either run or missed its chance this run (its first enemy died before the road's
    // trigger area), and the tutorials that follow ask for drags.
    if (Player* player = GameObject::FindObjectOfType<Player>()) player->SetLock(false);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    TutorialType kind = TutorialType::NONE;
    if (profile->wave == 3) kind = TutorialType::UPGRADE_GUN;
    if (profile->wave == 2) kind = TutorialType::MERGE_GUN;
    if (kind == TutorialType::NONE) return;
    // Set before the overlay starts, because an overlay can run through to its finish inside
    // StartTutorial. PassTutorial then sets NONE, which a later assignment here would overwrite.
    m_TutorialType = kind;
    if (IsPassTutorial(kind)) return;
    if (!StartOverlay(kind)) m_TutorialType = TutorialType::NONE;
}

void TutorialManager::TriggerTutorial(TutorialType tt) {
    if (tt != TutorialType::BIG_GUN_FIRE) return;
    m_TutorialType = tt;
    if (IsPassTutorial(tt)) return;
    Player* player = GameObject::FindObjectOfType<Player>();
    if (player == nullptr) {
        Log::Warn("TutorialManager: no player's hand to tap with; the tutorial BIG_GUN_FIRE is skipped");
        m_TutorialType = TutorialType::NONE;
        return;
    }
    GameManager* game = GameManager::Instance();
    // The game is paused before the overlay is created, so the failure path below has to undo the
    // pause as well as the hand's lock.
    if (game != nullptr) game->PauseGame();
    if (StartOverlay(tt)) return;
    // Without its overlay the player gets the input back and the wave goes on.
    m_TutorialType = TutorialType::NONE;
    if (game != nullptr) game->ResumeGame();
    player->SetLock(false);
}

// Loading the template is part of the test: without an overlay the tutorial could never run, and
// input locked for it would wait for nothing.
bool TutorialManager::IsWaitingBigGunTutorial() const {
    return !IsPassTutorial(TutorialType::BIG_GUN_FIRE) &&
           Resources::Instance().LoadTemplate(OverlayPath(TutorialType::BIG_GUN_FIRE)) != nullptr;
}

bool TutorialManager::IsHoldingGunCards() const {
    return m_TutorialType == TutorialType::UPGRADE_GUN && GetTutorialStep() == 1;
}

// The -1 lets callers tell "no overlay" from step 0, the first step of a running one.
int TutorialManager::GetTutorialStep() const {
    const UITutorial* tutorial = m_CurrentTutorial.Get();
    return tutorial != nullptr ? tutorial->m_Step : -1;
}

bool TutorialManager::StartOverlay(TutorialType tp) {
    const std::string path = OverlayPath(tp);
    GameObject* canvas = MainCanvas();
    const ObjectTemplate* overlay = Resources::Instance().LoadTemplate(path);
    if (overlay == nullptr || canvas == nullptr) {
        Log::Warn("TutorialManager: no overlay " + path + (canvas == nullptr ? " (no MainCanvas)" : "") +
                   "; the tutorial " + std::string(TutorialTypeName(tp)) + " is skipped");
        return false;
    }
    GameObject* go = GameObject::Instantiate(overlay, &canvas->transform());
    UITutorial* tutorial = go != nullptr ? go->GetComponent<UITutorial>() : nullptr;
    if (tutorial == nullptr) {
        Log::Warn("TutorialManager: " + path + " has no tutorial overlay; the tutorial is skipped");
        // The instance already hangs under the canvas, so it is removed before the failure is
        // reported.
        if (go != nullptr) GameObject::Destroy(go);
        return false;
    }
    go->transform().SetLocalPosition(Vec2{});
    // Stored before StartTutorial so that Finish, if it runs inside that call, finds this overlay
    // here and clears the reference.
    m_CurrentTutorial = tutorial;
    tutorial->StartTutorial();
    return true;
}

}  // namespace korvanta
