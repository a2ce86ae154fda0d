#pragma once

#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// The rectangle of a UI element inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (min = max: a point, otherwise the
// element stretches with the parent); m_SizeDelta is what the element adds to the anchored
// area; the pivot (fractions of the element's own rectangle) is the point that sits at the
// anchor, offset by the anchored position. The element's Transform holds the result: its
// local position is the pivot's place in the parent's space, so tweens and code that move the
// object in world units keep working. When the parent's rectangle changes (the window is
// resized), the element follows its anchors and keeps its offset.
//
// With m_StackOnShow the element draws and takes hits above its siblings from the moment it
// is shown, the last shown on top (popups), whatever their order of creation.
class RectTransform : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<RectTransform>& type);

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{100.0f, 100.0f};
    bool m_StackOnShow = false;

    // The element's rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);  // keeps the anchors, changes the size delta
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Places the element in a parent rectangle (in the parent's local space). Called by the
    // canvas before drawing and by tests.
    void Layout(const Rect& parentRect);
    // The parent's rectangle this element was last laid out in.
    const Rect& ParentRect() const { return m_ParentRect; }

    // 0 for elements that do not stack; otherwise larger for the later shown.
    unsigned long long ShownStamp() const { return m_ShownStamp; }
    // A stacking element already shown goes above everything shown since.
    void BringToFront();

    // Whether a world point lies inside the element's rectangle (edges count as inside).
    bool ContainsWorldPoint(Vec2 world) const;

    // Shown elements are placed at once (parents are shown before their children), so their
    // world positions are right before the first frame is drawn.
    void OnEnabled() override;
    void LayoutInParent();

private:
    Vec2 AnchorReference(const Rect& parentRect) const;

    Rect m_ParentRect{-50.0f, -50.0f, 100.0f, 100.0f};
    Vec2 m_LastReference{};
    bool m_Placed = false;
    unsigned long long m_ShownStamp = 0;
};

}  // namespace korvanta
