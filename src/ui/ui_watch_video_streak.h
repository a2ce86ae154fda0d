#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class GameObject;

// The five pieces of the day's boost-video streak and the claim button that pays a rare
// box once all five are lit. It refreshes when shown and then once a second.
class UIWatchVideoStreak : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIWatchVideoStreak>& type);
    static constexpr float kRefreshSeconds = 1.0f;

    std::vector<Ref<GameObject>> m_PieceWatchStreaks;
    Ref<Button> m_ButtonClaim;
    float m_UpdateTime = 0.0f;

    // Lights one piece per counted video; the claim button works only on a full streak.
    void UpdateStreak();
    // A rare box; the streak empties and stops counting until the next day.
    void OnClaimBox();

    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace korvanta
