#pragma once

#include "platform/camera_view.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// The orthographic camera of a scene: it looks at its object's position and shows
// m_OrthographicSize world units above and below it on the whole screen; on a screen
// narrower than 9 by 16 it shows more height, so the width of a 9 by 16 screen still fits:
// half above and half below, or all of it above with m_GrowUpward (the bottom edge stays
// where a 9 by 16 screen has it).
class Camera : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Camera>& type);

    float m_OrthographicSize = 5.0f;
    bool m_GrowUpward = false;
    Color m_BackgroundColor{0.13f, 0.15f, 0.21f, 1.0f};

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The live camera tagged "MainCamera", else the first live camera; nullptr when none.
    static Camera* Main();
    // The view of Main(), or a camera at the origin with the default size.
    static CameraView MainView();

    CameraView View() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return View().ScreenToWorld(screen); }
    Vec2 WorldToViewportPoint(Vec2 world) const { return View().WorldToViewport(world); }
    Vec2 ViewportToWorldPoint(Vec2 viewport) const { return View().ViewportToWorld(viewport); }
};

}  // namespace korvanta
