#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"
#include "ui/ui_components.h"

namespace korvanta::testing {

// A main camera, the main canvas and the screen manager, as the main scene has them; popups
// made in code with the shared popup animations.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry& registry = ComponentRegistry::Instance();
        RegisterPlatformComponents(registry);
        RegisterUiComponents(registry);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        m_Canvas = GameObject::Create("MainCanvas");
        m_Canvas->AddComponent<Canvas>();
        m_Manager = GameObject::Create("GUIManager")->AddComponent<GUIManager>();
    }

    // A full-screen popup registered under id; hidden, as every new screen starts.
    template <class T = UICanvas>
    T* MakePopup(const std::string& name, UIID id, bool withAnimator = true) {
        GameObject* object = GameObject::Create(name, &m_Canvas->transform());
        object->SetActive(false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->m_AnchorMin = {0, 0};
        rect->m_AnchorMax = {1, 1};
        rect->m_SizeDelta = {0, 0};
        rect->m_StackOnShow = true;
        object->AddComponent<CanvasGroup>();
        Animator* animator = nullptr;
        if (withAnimator) {
            animator = object->AddComponent<Animator>();
            animator->SetControllerPath("Animations/Popup");
        }
        T* popup = object->AddComponent<T>();
        popup->m_ID = id;
        popup->m_Animator = animator;
        object->SetActive(true);  // created now: registers itself and hides
        return popup;
    }

    static void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(dt);
    }
    // Long enough for any appear or disappear animation to end.
    static void Settle() { Frames(30); }
    // A press and release on the button, a frame apart, as a quick tap lands (taps reach the
    // screens while a PresentationSystem stands).
    static void TapOn(const Button& button) {
        const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Vec2 screen = Camera::MainView().WorldToScreen(rect->transform().TransformPoint(rect->LocalRect().Center()));
        Input::Instance().PressAt(screen);
        Frames(1);
        Input::Instance().ReleaseAt(screen);
        Frames(1);
    }

    static float Alpha(const UICanvas& popup) { return popup.gameObject().GetComponent<CanvasGroup>()->alpha(); }
    static bool Visible(const UICanvas& popup) { return popup.gameObject().IsActiveInHierarchy() && Alpha(popup) > 0.99f; }

    GameObject* m_Canvas = nullptr;
    GUIManager* m_Manager = nullptr;
};

}  // namespace korvanta::testing
