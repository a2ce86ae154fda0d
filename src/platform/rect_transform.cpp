/*
 * Turns anchors, pivot and size delta into a position held by the Transform and a rectangle around
 * the pivot. Layout stores the parent rectangle and the reference point computed from it; the size
 * and anchored-position methods read those stored values, not the live parent. Their answers
 * therefore belong to the last layout, and a changed parent counts only after the next one.
 */
#include "platform/rect_transform.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"

namespace korvanta {

namespace {

// Incremented before use, so the first stamp is 1 and 0 stays free for elements that do not stack.
unsigned long long g_ShowCounter = 0;

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Vec2 RectTransform::Size() const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10, the width is 200 * 0.5 +
    // 10 = 110.
    return {m_ParentRect.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            m_ParentRect.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Solves Size() for the delta against the stored parent rectangle, so an element with
    // stretching anchors still changes size when the parent does.
    m_SizeDelta = {size.x - m_ParentRect.width * (m_AnchorMax.x - m_AnchorMin.x),
                   size.y - m_ParentRect.height * (m_AnchorMax.y - m_AnchorMin.y)};
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // Where the pivot sits when the anchored position is zero: the anchored area's own
    // pivot point, less what the size delta adds around it.
    const Vec2 areaMin = Lerp({parentRect.XMin(), parentRect.YMin()}, {parentRect.XMax(), parentRect.YMax()}, m_AnchorMin);
    const Vec2 areaMax = Lerp({parentRect.XMin(), parentRect.YMin()}, {parentRect.XMax(), parentRect.YMax()}, m_AnchorMax);
    // For a parent from -50 to 50, anchors 0 and 1 and pivot 0.25, the reference is -25.
    return Lerp(areaMin, areaMax, m_Pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    return transform().LocalPosition() - (m_Placed ? m_LastReference : Vec2{});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().SetLocalPosition((m_Placed ? m_LastReference : Vec2{}) + position);
}

void RectTransform::Layout(const Rect& parentRect) {
    m_ParentRect = parentRect;
    const Vec2 reference = AnchorReference(parentRect);
    // The first layout reads the template's local position as the anchored position.
    const Vec2 moved = m_Placed ? reference - m_LastReference : reference;
    // Adding only the shift of the reference keeps the offset: a reference going from -50 to -100
    // moves the element by -50.
    if (moved.x != 0.0f || moved.y != 0.0f) transform().SetLocalPosition(transform().LocalPosition() + moved);
    m_LastReference = reference;
    m_Placed = true;
}

// An element scaled flat on either axis (a closed drop-down) covers nothing.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Vec2 scale = transform().LossyScale();
    // Tested before the inverse transform, since a zero scale cannot be inverted; fabs lets
    // mirrored elements through.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    return LocalRect().Contains(transform().InverseTransformPoint(world));
}

void RectTransform::OnEnabled() {
    BringToFront();
    LayoutInParent();
}

void RectTransform::BringToFront() {
    if (m_StackOnShow) m_ShownStamp = ++g_ShowCounter;
}

void RectTransform::LayoutInParent() {
    const Transform* parent = transform().Parent();
    if (parent == nullptr) return;
    if (const Canvas* canvas = parent->gameObject().GetComponent<Canvas>()) {
        Layout(canvas->CanvasRect());
    } else if (const RectTransform* rect = parent->gameObject().GetComponent<RectTransform>()) {
        // The parent's own size comes from its last layout, so the parent has to be laid out
        // first.
        Layout(rect->LocalRect());
    }
}

void RectTransform::Describe(ComponentTypeBuilder<RectTransform>& type) {
    type.Field("m_AnchorMin", &RectTransform::m_AnchorMin)
        .Field("m_AnchorMax", &RectTransform::m_AnchorMax)
        .Field("m_Pivot", &RectTransform::m_Pivot)
        .Field("m_SizeDelta", &RectTransform::m_SizeDelta)
        .Field("m_StackOnShow", &RectTransform::m_StackOnShow);
}

}  // namespace korvanta
