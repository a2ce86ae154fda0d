#include "platform/camera.h"

#include "platform/game_object.h"
#include "platform/screen.h"

namespace korvanta {

Camera* Camera::Main() {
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
    return CameraView{transform().Position(), m_OrthographicSize > 0.0f ? m_OrthographicSize : 5.0f, Screen::Size()};
}

}  // namespace korvanta
