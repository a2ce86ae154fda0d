#pragma once

#include <string>
#include <string_view>

#include "platform/graphic.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A picture (or a plain colour rectangle when m_Sprite is empty) filling its rectangle.
// A filled image shows m_FillAmount of itself: health and loading bars, radial timers.
class Image : public Graphic {
public:
    enum class Fill { NONE, HORIZONTAL, RADIAL_360 };

    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Image>& type);

    std::string m_Sprite;
    Fill m_FillMethod = Fill::NONE;
    // Fits the picture inside the rectangle with its own proportions (icons in tiles).
    bool m_PreserveAspect = false;

    // Into the kept text: a picture name asked for again allocates nothing.
    void SetSprite(std::string_view name) { m_Sprite.assign(name); }
    const std::string& Sprite() const { return m_Sprite; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    void DrawGraphic(const UIDrawContext& context) override;

private:
    float m_FillAmount = 1.0f;
};

}  // namespace korvanta
