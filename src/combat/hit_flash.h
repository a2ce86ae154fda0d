#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class SpriteRenderer;

// A character's white flash when it is hit: m_Overlay, the white silhouette of its picture,
// drawn over it and fading out over m_Duration seconds. Another hit starts it again. It
// starts hidden whenever the object comes back (pooled enemies come back clean).
class HitFlash : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<HitFlash>& type);
    Ref<SpriteRenderer> m_Overlay;
    float m_Duration = 0.12f;
    float m_Strength = 0.85f;  // the overlay's opacity at the moment of the hit

    void Flash();
    bool IsFlashing() const { return m_Left > 0.0f; }

    void OnEnabled() override;
    void OnFrame() override;

private:
    void ShowOpacity(float opacity) const;

    float m_Left = 0.0f;
};

}  // namespace korvanta
