/*
 * Passes picture changes on to the platform objects a part refers to, skipping a reference that
 * resolves to nothing, so a part with pieces left out still works. Scale, picture and enabled
 * state go to the one main sprite, while order and sorting layer go to the lists. The main sprite
 * is therefore sorted with the part only if it is listed as well.
 */
#include "combat/part_sprite.h"

#include "platform/animator.h"
#include "platform/canvas.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace korvanta {

void PartSprite::Init() {
    StopAllRoutines();
    IsReadyToFlash = true;
}

void PartSprite::Reset() {
    IsReadyToFlash = false;
    StopAllRoutines();
}

void PartSprite::SetLocalScale(Vec2 v) {
    if (SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->transform().SetLocalScale(v);
}

// An empty name keeps the current picture.
void PartSprite::SetSprite(std::string sp) {
    if (SpriteRenderer* sprite = m_SpriteRenderer.Get(); sprite != nullptr && !sp.empty()) sprite->SetSprite(std::move(sp));
}

void PartSprite::SetAnimatorLayer(int /*layerIndex*/, float /*weight*/) {
    // The engine's animators have one layer; the weight of the others has nothing to change.
}

void PartSprite::SetActiveImage(bool isActive) {
    if (SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->SetEnabled(isActive);
}

void PartSprite::ShowImage(bool isShow) {
    // The image object is preferred; without one, only the main sprite's renderer is switched.
    if (GameObject* image = m_ImageObj.Get()) image->SetActive(isShow);
    else SetActiveImage(isShow);
}

// Listed sprites all end up with the same order, so differences between them are lost; canvases
// keep their own order.
void PartSprite::SetOrder(int sortingOrder) {
    for (const Ref<SpriteRenderer>& ref : m_SpriteRenderers) {
        if (SpriteRenderer* sprite = ref.Get()) sprite->m_OrderInLayer = sortingOrder;
    }
}

void PartSprite::SetSortingLayer(const std::string& layerName) {
    for (const Ref<SpriteRenderer>& ref : m_SpriteRenderers) {
        if (SpriteRenderer* sprite = ref.Get()) sprite->m_SortingLayer = layerName;
    }
    // Canvases move along with the sprites, otherwise they could be drawn on a different layer
    // from the part.
    for (const Ref<Canvas>& ref : m_Canvas) {
        if (Canvas* canvas = ref.Get()) canvas->m_SortingLayer = layerName;
    }
}

void PartSprite::TriggerAnim(std::string_view triggerName) {
    if (Animator* animator = m_Animator.Get()) animator->SetTrigger(triggerName);
}

void PartSprite::Describe(ComponentTypeBuilder<PartSprite>& type) {
    type.Field("m_SpriteRenderer", &PartSprite::m_SpriteRenderer)
        .Field("m_ImageObj", &PartSprite::m_ImageObj)
        .Field("m_ShadowObject", &PartSprite::m_ShadowObject)
        .Field("m_Canvas", &PartSprite::m_Canvas)
        .Field("m_SpriteRenderers", &PartSprite::m_SpriteRenderers)
        .Field("m_Animator", &PartSprite::m_Animator);
}

}  // namespace korvanta
