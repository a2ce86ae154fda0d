#pragma once

#include <string>

#include "platform/graphic.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// A text in the game's font (DejaVu Sans), placed in its rectangle by its alignment; lines
// break at "\n" only. Size and outline width are in canvas units. Takes no hits unless
// m_RaycastTarget is set.
class Text : public Graphic {
public:
    enum class Alignment { UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
                           LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT };

    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Text>& type);

    Text() { m_RaycastTarget = false; }

    std::string m_Text;
    float m_FontSize = 40.0f;
    bool m_Bold = false;
    Alignment m_Alignment = Alignment::MIDDLE_CENTER;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    void DrawGraphic(const UIDrawContext& context) override;

private:
    bool m_Outline = false;
    Color m_OutlineColor{0.1f, 0.1f, 0.15f, 1.0f};
    float m_OutlineWidth = 3.0f;
};

}  // namespace korvanta
