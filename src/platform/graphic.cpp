/*
 * Gives drawable UI elements their rectangle, final colour and screen corners, which subclasses
 * combine in DrawGraphic. The rectangle is looked up once, added if absent, and its pointer kept
 * for later calls.
 */
#include "platform/graphic.h"

#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace korvanta {

RectTransform& Graphic::rectTransform() {
    if (m_Rect == nullptr) {
        m_Rect = gameObject().GetComponent<RectTransform>();
        if (m_Rect == nullptr) m_Rect = gameObject().AddComponent<RectTransform>();
    }
    return *m_Rect;
}

void Graphic::OnCreated() { rectTransform(); }

// Opacity fades alpha alone: own alpha 0.8, button tint 0.5 and opacity 0.5 give 0.2.
Color Graphic::DrawColor(float opacity) const {
    Color c = m_Color;
    if (const Button* button = gameObject().GetComponent<Button>()) {
        const Color tint = button->CurrentTint();
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    c.a *= opacity;
    return c;
}

// Corners run lower left, lower right, upper right, upper left. Each is transformed separately, so
// rotation and scale carry through to the screen.
Quad Graphic::ScreenQuad(const CameraView& camera, Color color) {
    const Rect r = rectTransform().LocalRect();
    const Transform& t = transform();
    return Quad{{camera.WorldToScreen(t.TransformPoint({r.XMin(), r.YMin()})),
                 camera.WorldToScreen(t.TransformPoint({r.XMax(), r.YMin()})),
                 camera.WorldToScreen(t.TransformPoint({r.XMax(), r.YMax()})),
                 camera.WorldToScreen(t.TransformPoint({r.XMin(), r.YMax()}))},
                color};
}

void Graphic::Describe(ComponentTypeBuilder<Graphic>& type) {
    type.Field("m_Color", &Graphic::m_Color).Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
}

}  // namespace korvanta
