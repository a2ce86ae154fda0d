/*
 * Moves the camera's object by a fading offset each frame until the time left runs out. Shake only
 * sets that time; OnFrame does the moving, and Stop takes the last offset away again.
 */
#include "platform/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace korvanta {

void CameraShake::Shake() { m_Left = m_Duration; }

void CameraShake::ShakeMain() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    if (CameraShake* shake = camera->gameObject().GetComponent<CameraShake>()) shake->Shake();
}

void CameraShake::OnFrame() {
    if (!IsShaking()) return;
    m_Left = std::max(m_Left - FrameClock::Instance().DeltaTime(), 0.0f);
    if (m_Left <= 0.0f || m_Duration <= 0.0f) {
        Stop();
        return;
    }
    // With a duration of 0.25 and 0.2 seconds left, fade is 0.8, so a strength of 0.08 swings by
    // at most 0.064 on each axis.
    const float fade = m_Left / m_Duration;
    const float t = (m_Duration - m_Left) * 60.0f;
    const Vec2 swing{std::sin(t * 1.9f), std::cos(t * 2.7f)};
    Swing(swing * (m_Strength * fade));
}

void CameraShake::OnDisabled() {
    if (IsShaking()) Stop();
}

void CameraShake::Stop() {
    m_Left = 0.0f;
    Swing({0.0f, 0.0f});
}

void CameraShake::Swing(Vec2 offset) {
    // Takes off the previous offset before adding the new one; otherwise the offsets would pile up
    // and the camera would drift.
    transform().SetLocalPosition(transform().LocalPosition() - m_Swing + offset);
    m_Swing = offset;
}

void CameraShake::Describe(ComponentTypeBuilder<CameraShake>& type) {
    type.Field("m_Strength", &CameraShake::m_Strength)
        .Field("m_Duration", &CameraShake::m_Duration);
}

}  // namespace korvanta
