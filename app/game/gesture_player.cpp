/*
 * Turns taps and drags into Input calls at screen positions. Button checks share one path: the
 * middle is projected to the screen, then a raycast tells whether a press there would land on the
 * button. Taps finish at once, while drags wait in m_Steps, so the owner must call PlayNextStep
 * every frame until it returns false.
 */
#include "game/gesture_player.h"

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui_events.h"

namespace korvanta {

Vec2 GesturePlayer::ScreenOfWorld(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

bool GesturePlayer::ButtonScreenPoint(const Button& button, Vec2& screen) {
    const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    // The point is written before the cover check, so it is filled in even when a covered button
    // makes the method return false.
    screen = ScreenOfWorld(rect->transform().TransformPoint(rect->LocalRect().Center()));
    const Graphic* hit = UIEvents::Instance().Raycast(screen);
    // The ray may hit a label or icon inside the button, so the walk goes up the parents until it
    // meets the button itself.
    for (const Transform* node = hit != nullptr ? &hit->transform() : nullptr; node != nullptr; node = node->Parent()) {
        if (&node->gameObject() == &button.gameObject()) return true;
    }
    return false;
}

bool GesturePlayer::IsReachable(const Button& button, Vec2& screen) {
    return button.gameObject().IsActiveInHierarchy() && button.IsInteractableInHierarchy() &&
           ButtonScreenPoint(button, screen);
}

void GesturePlayer::Tap(Vec2 screen) {
    Input& input = Input::Instance();
    input.PressAt(screen);
    input.ReleaseAt(screen);
}

void GesturePlayer::Drag(Vec2 fromWorld, Vec2 toWorld) {
    // Both ends are projected now; a camera that moves during the drag does not shift the later
    // steps.
    const Vec2 from = ScreenOfWorld(fromWorld);
    const Vec2 to = ScreenOfWorld(toWorld);
    m_Steps.push_back({StepKind::PRESS, from});
    m_Steps.push_back({StepKind::MOVE, from + (to - from) * 0.5f});
    m_Steps.push_back({StepKind::MOVE, to});
    m_Steps.push_back({StepKind::RELEASE, to});
    PlayNextStep();
}

bool GesturePlayer::PlayNextStep() {
    if (m_Steps.empty()) return false;
    // Copied, because pop_front destroys the element.
    const Step step = m_Steps.front();
    m_Steps.pop_front();
    Input& input = Input::Instance();
    switch (step.kind) {
        case StepKind::PRESS: input.PressAt(step.screen); break;
        case StepKind::MOVE: input.MoveTo(step.screen); break;
        case StepKind::RELEASE: input.ReleaseAt(step.screen); break;
    }
    return true;
}

}  // namespace korvanta
