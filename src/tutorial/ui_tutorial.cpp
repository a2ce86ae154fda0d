/*
 * Carries what the tutorial overlays share: step changes, the hold on the game and its spawner,
 * and the way out. StartTutorial and SetStep set m_Step and then run the kind's OnBehavior.
 * HoldWave pauses the game once and raises a flag that makes OnFrame stop the spawner's routines
 * until Release lowers it. Finish and OnDestroyed both lead to Release.
 */
#include "tutorial/ui_tutorial.h"

#include "flow/game_manager.h"
#include "flow/spawner.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "tutorial/tutorial_manager.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"

namespace korvanta {

void UITutorial::StartTutorial() {
    m_Step = 0;
    OnBehavior();
}

void UITutorial::SetStep(int step) {
    m_Step = step;
    Preferences::Shared().SetInt(TutorialManager::PreferenceKey(m_TutorialType), step);
    // Comes last because a step may run Finish, which passes the tutorial and destroys this
    // overlay.
    OnBehavior();
}

void UITutorial::OnFrame() {
    if (m_HoldingWave) StopSpawner();
}

void UITutorial::OnDestroyed() {
    // An overlay that goes away for any reason never leaves the game paused.
    if (!m_Finished) Release();
}

void UITutorial::HoldWave() {
    m_HoldingWave = true;
    if (GameManager* game = GameManager::Instance()) game->PauseGame();
    StopSpawner();
}

void UITutorial::Release() {
    m_HoldingWave = false;
    if (GameManager* game = GameManager::Instance()) game->ResumeGame();
}

void UITutorial::Finish() {
    if (m_Finished) return;
    Release();
    // Keeps OnDestroyed from resuming the game again, which could undo a pause begun after the
    // tutorial ended.
    m_Finished = true;
    TutorialManager& manager = TutorialManager::Instance();
    manager.PassTutorial(m_TutorialType);
    // The manager may already point at another overlay, which must stay.
    if (manager.m_CurrentTutorial.Get() == this) manager.m_CurrentTutorial.Reset();
    GameObject::Destroy(&gameObject());
}

void UITutorial::FinishWithNewWave() {
    // The hold has to end before the wave starts, or the next OnFrame would stop the spawner's
    // routines again.
    Release();
    if (GameManager* game = GameManager::Instance()) game->StartNewWave();
    Finish();
}

void UITutorial::StopSpawner() {
    const GameManager* game = GameManager::Instance();
    if (Spawner* spawner = game != nullptr ? game->m_Spawner.Get() : nullptr) spawner->StopAllRoutines();
}

void UITutorial::BringToFront() {
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) rect->BringToFront();
}

void UITutorial::PointAt(GameObject* hand, Vec2 world) {
    if (hand != nullptr) hand->transform().SetPosition(world);
}

Vec2 UITutorial::ButtonPosition(const Button* button, Vec2 share) {
    if (button == nullptr) return {};
    const RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return button->transform().Position();
    const Rect local = rect->LocalRect();
    // Measured from the rectangle's corner, so the pivot does not matter: with x -80 and width
    // 160, a share of 0.75 gives local x 40.
    return rect->transform().TransformPoint({local.x + local.width * share.x, local.y + local.height * share.y});
}

PanelIngame* UITutorial::Panel() {
    GUIManager* gui = GUIManager::Instance();
    PanelIngame* panel = gui != nullptr ? gui->GetPanelIngame() : nullptr;
    return panel != nullptr ? panel : GameObject::FindObjectOfType<PanelIngame>(true);
}

void UITutorial::Describe(ComponentTypeBuilder<UITutorial>& type) {
    type.Enum("m_TutorialType", &UITutorial::m_TutorialType,
              {{"NONE", TutorialType::NONE},
               {"BIG_GUN_FIRE", TutorialType::BIG_GUN_FIRE},
               {"MERGE_GUN", TutorialType::MERGE_GUN},
               {"UPGRADE_BIG_GUN", TutorialType::UPGRADE_BIG_GUN},
               {"UPGRADE_GUN", TutorialType::UPGRADE_GUN}});
}

}  // namespace korvanta
