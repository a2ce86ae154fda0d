/*
 * Runs the tutorial hand's loop: SetMoveLoop puts the hand on the start and arms the wait, then
 * OnFrame moves it, counts the wait down near the end point and puts it back. Stop leaves the hand
 * where it is.
 */
#include "tutorial/ui_hand_controller.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {

void UIHandController::SetMoveLoop(Vec2 startPos, Vec2 endPos, float waitingTime) {
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_WaitingTime = waitingTime;
    m_CurrentWaitingTime = waitingTime;
    if (GameObject* hand = m_Hand.Get()) hand->transform().SetPosition(startPos);
    IsMoving = true;
}

void UIHandController::OnFrame() {
    GameObject* hand = m_Hand.Get();
    if (!IsMoving || hand == nullptr) return;
    const float dt = FrameClock::Instance().DeltaTime();
    Transform& t = hand->transform();
    const Vec2 toEnd = m_EndPos - t.Position();
    const float distance = toEnd.Length();
    // The step is capped at the remaining distance so the hand can't overshoot: at speed 4 and a
    // 0.05 s frame it moves 0.2, but only 0.15 if that is what remains. The test above zero avoids
    // dividing by zero.
    if (distance > 0.0f) t.SetPosition(t.Position() + toEnd * (std::min(distance, m_MoveSpeed * dt) / distance));
    if ((m_EndPos - t.Position()).Length() >= kArrivedDistance) return;
    m_CurrentWaitingTime -= dt;
    if (m_CurrentWaitingTime > 0.0f) return;
    t.SetPosition(m_StartPos);
    m_CurrentWaitingTime = m_WaitingTime;
}

void UIHandController::Describe(ComponentTypeBuilder<UIHandController>& type) {
    type.Field("m_Hand", &UIHandController::m_Hand)
        .Field("m_MoveSpeed", &UIHandController::m_MoveSpeed);
}

}  // namespace korvanta
