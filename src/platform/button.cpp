/*
 * Decides whether a button reacts and how it is tinted, and carries out its click. Both state
 * checks climb from the button's own object to the root, so a canvas group at any level can veto.
 */
#include "platform/button.h"

#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/sound.h"

namespace korvanta {

bool Button::IsInteractableInHierarchy() const {
    if (!m_Interactable) return false;
    for (const Transform* t = &transform(); t != nullptr; t = t->Parent()) {
        if (const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->m_Interactable) {
            return false;
        }
    }
    return true;
}

bool Button::TakesTaps() const {
    if (!IsInteractableInHierarchy()) return false;
    // A group's hold ends by itself once the frame clock reaches m_NoTapsUntil.
    const double now = FrameClock::Instance().Time();
    for (const Transform* t = &transform(); t != nullptr; t = t->Parent()) {
        if (const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>(); group && now < group->m_NoTapsUntil) {
            return false;
        }
    }
    return true;
}

Color Button::CurrentTint() const {
    // Asks only about interactability, not TakesTaps, so a button whose taps are held back keeps
    // its usual colour. Disabled wins over pressed.
    if (!IsInteractableInHierarchy()) return m_DisabledColor;
    return m_Pressed ? m_PressedColor : Color::White();
}

// Does not check TakesTaps itself, so a caller that must respect it has to ask first.
void Button::Click() {
    Sound::Play("button");
    // A listener may clear or replace the list: call a copy.
    const std::vector<std::function<void()>> listeners = m_Listeners;
    for (const auto& listener : listeners) listener();
    if (GameObject* target = m_OnClickTarget.Get(); target != nullptr && !m_OnClickMethod.empty()) {
        target->SendMessage(m_OnClickMethod);
    }
}

void Button::Describe(ComponentTypeBuilder<Button>& type) {
    type.Field("m_Interactable", &Button::m_Interactable)
        .Field("m_PressedColor", &Button::m_PressedColor)
        .Field("m_DisabledColor", &Button::m_DisabledColor)
        .Field("m_OnClickTarget", &Button::m_OnClickTarget)
        .Field("m_OnClickMethod", &Button::m_OnClickMethod);
}

}  // namespace korvanta
