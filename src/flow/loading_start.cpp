/*
 * Brings up the main scene behind the loading screen. A routine started on the first frame loads
 * it and holds back its activation until enough is loaded, while the bar grows each frame on
 * elapsed time alone and never asks the routine how far it is.
 */
#include "flow/loading_start.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"

namespace korvanta {

void LoadingStart::OnFirstFrame() { StartRoutine(LoadYourAsyncScene("MainScene")); }

Routine LoadingStart::LoadYourAsyncScene(std::string sceneName) {
    asyncLoad = SceneManager::Instance().LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    // Set before the first wait, so the new scene cannot activate while the routine is still
    // watching its progress.
    asyncLoad->SetAllowSceneActivation(false);
    co_await NextFrame();
    while (asyncLoad->Progress() < kActivationProgress && !asyncLoad->IsDone()) co_await NextFrame();
    // A main scene that cannot be built would hold the loading screen for ever.
    if (asyncLoad->IsDone() && !asyncLoad->Error().empty()) {
        GameManager::StopOnBrokenContent("the main scene does not load: " + asyncLoad->Error());
        co_return;
    }
    asyncLoad->SetAllowSceneActivation(true);
    if (Animator* animator = m_Animator.Get()) animator->SetTrigger("Disappear");
}

void LoadingStart::OnFrame() {
    RectTransform* bar = m_ImageLoadingProgress.Get();
    if (bar == nullptr) return;
    const Vec2 size = bar->Size();
    // A frame of 0.02 s adds 10 units, so an empty bar is full after one second; the min keeps a
    // long frame from pushing it past its full width.
    bar->SetSize({std::min(size.x + FrameClock::Instance().DeltaTime() * kBarSpeed, kBarFullWidth), size.y});
}

void LoadingStart::OnDisappearAnimationDone() { GameObject::Destroy(&gameObject()); }

void LoadingStart::Describe(ComponentTypeBuilder<LoadingStart>& type) {
    type.Field("m_ImageLoadingProgress", &LoadingStart::m_ImageLoadingProgress)
        .Field("m_Animator", &LoadingStart::m_Animator)
        .Method("OnDisappearAnimationDone", &LoadingStart::OnDisappearAnimationDone);
}

}  // namespace korvanta
