#pragma once

#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Shakes the camera on its object for a moment: the object swings around its place, less
// and less, and is back there when the shake ends. A new shake while one runs starts again
// at full strength. Only the swing is added to the position, so the camera may be moved
// meanwhile. The swing is a fixed pattern, so a seeded run stays the same.
class CameraShake : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<CameraShake>& type);

    float m_Strength = 0.08f;  // world units at the start
    float m_Duration = 0.25f;  // seconds

    void Shake();
    bool IsShaking() const { return m_Left > 0.0f; }

    // Shakes the main camera when it has a CameraShake; nothing otherwise.
    static void ShakeMain();

    void OnFrame() override;
    void OnDisabled() override;

private:
    void Stop();

    void Swing(Vec2 offset);

    Vec2 m_Swing;  // what the shake adds to the position now
    float m_Left = 0.0f;
};

}  // namespace korvanta
