#pragma once

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class RectTransform;
class SceneLoad;

// The loading screen of the first scene: its bar fills at 500 units a second up to 500
// units, whatever the real progress, while "MainScene" loads in the background next to this
// scene. Once the load is nearly done it lets the main scene activate and plays
// "Disappear", whose end calls OnDisappearAnimationDone to remove the loading screen.
class LoadingStart : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<LoadingStart>& type);
    static constexpr float kBarSpeed = 500.0f;
    static constexpr float kBarFullWidth = 500.0f;
    static constexpr float kActivationProgress = 0.9f;

    Ref<RectTransform> m_ImageLoadingProgress;
    Ref<Animator> m_Animator;
    std::shared_ptr<SceneLoad> asyncLoad;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisappearAnimationDone();

private:
    Routine LoadYourAsyncScene(std::string sceneName);
};

}  // namespace korvanta
