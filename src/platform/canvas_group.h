#pragma once

#include "platform/component.h"
#include "platform/tintable.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Fades a UI element and everything under it, and can turn its buttons off or let hits
// pass through. Nested groups multiply their opacity; any group that is not interactable
// or does not block hits counts for everything below it. Until m_NoTapsUntil (seconds of
// the frame clock) its buttons look as always but take no tap: the tap is swallowed.
class CanvasGroup : public Component, public Tintable {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<CanvasGroup>& type);

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    double m_NoTapsUntil = 0.0;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    Color GetTint() const override { return {1.0f, 1.0f, 1.0f, m_Alpha}; }
    void SetTint(Color color) override { m_Alpha = color.a; }
};

}  // namespace korvanta
