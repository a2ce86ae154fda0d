#pragma once

#include <cstdint>
#include <vector>

#include "platform/math_types.h"
#include "platform/renderer.h"

namespace korvanta {

class GameObject;
class Graphic;
class Transform;
template <class T>
class ComponentTypeBuilder;

// The root of a tree of UI elements.
//
// A screen canvas is laid out for a portrait reference size (1080 x 1920 canvas units) and
// scaled to the window so the whole reference size fits; the canvas grows in the other
// direction, so anchors stretch to the real screen. It sits in front of the main camera in
// world units (its object's position and scale are set each frame), so UI elements have
// world positions like everything else. Screen canvases draw after the world, by
// m_SortingOrder, then scene order.
//
// A world canvas is attached to an object in the world (level labels, health bars, floating
// numbers): its rectangle is m_Size canvas units around its object, its object's transform
// takes it to world units, and it draws in the world with its sorting layer and order.
//
// Children draw in child order, except elements that stack on show (popups), which come
// after their siblings in the order they were shown. Hits go the other way round.
class Canvas : public Renderer {
public:
    enum class RenderMode { SCREEN_SPACE, WORLD_SPACE };

    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Canvas>& type);

    RenderMode m_RenderMode = RenderMode::SCREEN_SPACE;
    Vec2 m_ReferenceResolution{1080.0f, 1920.0f};
    int m_SortingOrder = 0;
    Vec2 m_Size{100.0f, 100.0f};  // world canvases

    Canvas() { m_SortingLayer = "UI"; }

    bool IsScreenSpace() const { return m_RenderMode == RenderMode::SCREEN_SPACE; }
    // The canvas's rectangle in its own local units (centred on its object).
    Rect CanvasRect() const;
    // Canvas units to screen pixels (screen canvases).
    float ScaleFactor() const { return m_ScaleFactor; }

    // Fits a screen canvas to the camera, then lays out every element.
    void Layout(const CameraView& camera);
    void Draw(const DrawContext& context) override;
    // A screen canvas fits itself to the main camera as soon as it is shown.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // Grows whenever a canvas shows or hides.
    static std::uint64_t ShownGeneration();
    // The UI elements under a world point that take hits, the topmost first, stopping at
    // the first element that blocks. Hidden parts and groups that let hits through are skipped.
    void Raycast(Vec2 world, std::vector<Graphic*>& hits) const;

    // The children of a UI element in drawing order.
    static std::vector<Transform*> DrawOrder(const Transform& parent);
    // The same, added to the end of out; what out held before stays as it was.
    static void AppendDrawOrder(const Transform& parent, std::vector<Transform*>& out);

private:
    void Fit(const CameraView& camera);
    void DrawTree(Transform& node, const DrawContext& context, float opacity) const;

    float m_ScaleFactor = 0.5f;
    Vec2 m_LastScreen{540.0f, 960.0f};
};

}  // namespace korvanta
