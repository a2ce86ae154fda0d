#pragma once

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;

// Moves the tutorial hand from a start point to an end point again and again: toward the
// end at m_MoveSpeed world units a second, a wait there, then back on the start.
class UIHandController : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIHandController>& type);
    static constexpr float kArrivedDistance = 0.1f;

    Vec2 m_StartPos{};
    Vec2 m_EndPos{};
    bool IsMoving = false;
    float m_WaitingTime = 1.0f;
    float m_CurrentWaitingTime = 1.0f;

    void SetMoveLoop(Vec2 startPos, Vec2 endPos, float waitingTime);
    void Stop() { IsMoving = false; }

    void OnFrame() override;

private:
    // Set by the template only.
    Ref<GameObject> m_Hand;
    float m_MoveSpeed = 4.0f;
};

}  // namespace korvanta
