#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class Canvas;
class GameObject;
class SpriteRenderer;

// The image controller of a character or a weapon part: the main sprite, every sprite and
// canvas drawn with it, and its animator (which may be missing).
class PartSprite : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PartSprite>& type);
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<GameObject> m_ImageObj;
    Ref<GameObject> m_ShadowObject;
    std::vector<Ref<Canvas>> m_Canvas;
    std::vector<Ref<SpriteRenderer>> m_SpriteRenderers;
    Ref<Animator> m_Animator;
    bool IsReadyToFlash = true;

    // Stops the image's running routines and makes it ready to flash.
    void Init();
    // Not ready to flash; the routines stop.
    void Reset();
    void SetLocalScale(Vec2 v);
    void SetSprite(std::string sp);
    void SetAnimatorLayer(int layerIndex, float weight);
    void SetActiveImage(bool isActive);
    void ShowImage(bool isShow);
    void SetOrder(int sortingOrder);
    void SetSortingLayer(const std::string& layerName);
    // Fires the trigger when there is an animation controller.
    void TriggerAnim(std::string_view triggerName);
    Animator* GetAnimator() const { return m_Animator.Get(); }
};

}  // namespace korvanta
