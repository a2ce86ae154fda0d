#pragma once

#include "platform/camera_view.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/painter.h"
#include "platform/tintable.h"

namespace korvanta {

class RectTransform;
template <class T>
class ComponentTypeBuilder;

// What a UI element needs to draw itself.
struct UIDrawContext {
    const Painter& painter;
    const CameraView& camera;
    float opacity = 1.0f;  // of the canvas groups above it
};

// A visible UI element with a colour: images and texts. It fills its RectTransform (one is
// added when the object has none). Raycast targets take pointer hits.
class Graphic : public Behaviour, public Tintable {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Graphic>& type);

    Color m_Color = Color::White();
    bool m_RaycastTarget = true;

    RectTransform& rectTransform();
    Color GetTint() const override { return m_Color; }
    void SetTint(Color color) override { m_Color = color; }

    void OnCreated() override;
    // The colour to draw with: its own, tinted by a button on the same object, faded by the
    // canvas groups.
    Color DrawColor(float opacity) const;
    // The element's corners on the screen, in Quad order.
    Quad ScreenQuad(const CameraView& camera, Color color);
    virtual void DrawGraphic(const UIDrawContext& context) = 0;

private:
    RectTransform* m_Rect = nullptr;
};

}  // namespace korvanta
