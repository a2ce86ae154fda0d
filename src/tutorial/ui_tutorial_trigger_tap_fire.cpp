/*
 * Starts the big-gun tutorial when a collider tagged Enemy enters, then destroys its own object;
 * the IsDestroying test ignores enemies entering before it is gone.
 */
#include "tutorial/ui_tutorial_trigger_tap_fire.h"

#include "platform/collider_2d.h"
#include "platform/game_object.h"
#include "tutorial/tutorial_manager.h"

namespace korvanta {

void UITutorial_TriggerTapFire::OnTriggerEnter(Collider2D& other) {
    if (!other.CompareTag("Enemy") || gameObject().IsDestroying()) return;
    TutorialManager::Instance().TriggerTutorial(TutorialType::BIG_GUN_FIRE);
    GameObject::Destroy(&gameObject());
}

}  // namespace korvanta
