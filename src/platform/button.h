#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class GameObject;
template <class T>
class ComponentTypeBuilder;

// A UI element that clicks when the pointer is released over it after being pressed on it.
// While held down it tints its object's graphic with m_PressedColor; when not interactable
// (itself or through a canvas group) it tints with m_DisabledColor and never clicks.
// A click calls the listeners added in code, then the method m_OnClickMethod on
// m_OnClickTarget (by name, through the component registry).
class Button : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Button>& type);

    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_DisabledColor{0.6f, 0.6f, 0.6f, 0.85f};

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Interactable itself and under every canvas group above it.
    bool IsInteractableInHierarchy() const;
    // Interactable in its hierarchy, and no canvas group above it holds taps back just now.
    bool TakesTaps() const;
    void AddListener(std::function<void()> listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

    bool IsPressed() const { return m_Pressed; }
    Color CurrentTint() const;

    // Called by UIEvents.
    void SetPressed(bool pressed) { m_Pressed = pressed; }
    void Click();

    void OnDisabled() override { m_Pressed = false; }

private:
    bool m_Interactable = true;
    Ref<GameObject> m_OnClickTarget;
    std::string m_OnClickMethod;
    std::vector<std::function<void()>> m_Listeners;
    bool m_Pressed = false;
};

}  // namespace korvanta
