#include "platform/camera.h"

#include <algorithm>
#include <vector>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/screen.h"

namespace korvanta {

namespace {

// Every camera in existence: bullets ask for the main camera each frame, and a scene
// holds thousands of objects but one camera.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() {
    std::vector<Camera*>& cameras = AllCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    // The scene walk below meets only cameras whose root is not being destroyed; when one of
    // those is tagged, or only one is live, it is the answer without the walk.
    Camera* only = nullptr;
    Camera* tagged = nullptr;
    int live = 0;
    int taggedCount = 0;
    for (Camera* camera : AllCameras()) {
        if (!camera->IsLive() || camera->transform().Root()->gameObject().IsDestroying()) continue;
        only = camera;
        ++live;
        if (camera->gameObject().CompareTag("MainCamera")) {
            tagged = camera;
            ++taggedCount;
        }
    }
    if (live == 0) return nullptr;
    if (taggedCount == 1) return tagged;
    if (live == 1) return only;
    // Several live cameras and no one tagged camera: the scene's order decides which comes first.
    Camera* first = nullptr;
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>()) {
        if (!camera->IsLive()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

CameraView Camera::MainView() {
    if (const Camera* camera = Main()) return camera->View();
    CameraView view;
    view.screenSize = Screen::Size();
    return view;
}

CameraView Camera::View() const {
    const float size = m_OrthographicSize > 0.0f ? m_OrthographicSize : 5.0f;
    const Vec2 screen = Screen::Size();
    // The levels are laid out for a portrait screen of 9 by 16: a narrower one (most
    // phones) shows more above and below instead of cutting the sides of the board.
    constexpr float kLaidOutAspect = 9.0f / 16.0f;
    const float aspect = screen.x / std::max(screen.y, 1.0f);
    const float shown = aspect < kLaidOutAspect ? size * kLaidOutAspect / aspect : size;
    const Vec2 center = transform().Position() + Vec2{0.0f, m_GrowUpward ? shown - size : 0.0f};
    return CameraView{center, shown, screen};
}

void Camera::Describe(ComponentTypeBuilder<Camera>& type) {
    type.Field("m_OrthographicSize", &Camera::m_OrthographicSize)
        .Field("m_GrowUpward", &Camera::m_GrowUpward)
        .Field("m_BackgroundColor", &Camera::m_BackgroundColor);
}

}  // namespace korvanta
