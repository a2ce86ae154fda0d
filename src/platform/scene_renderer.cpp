/*
 * Collects the live renderers once per frame, splits them into world renderers and screen-space
 * canvases, sorts both lists and draws the world list first. The screen size is stored before the
 * camera view is computed, because cameras read it. Renderers below a canvas are left out here.
 */
#include "platform/scene_renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/painter.h"
#include "platform/render_device.h"
#include "platform/screen.h"

namespace korvanta {

namespace {

// Renderers below a canvas (particles in the UI) are drawn by that canvas.
bool InsideCanvas(const Renderer& renderer) {
    // The search starts at the parent, so a top-level canvas does not count as lying inside
    // itself.
    const Transform* parent = renderer.transform().Parent();
    return parent != nullptr && parent->gameObject().GetComponentInParent<Canvas>() != nullptr;
}

}  // namespace

void SceneRenderer::DrawFrame(RenderDevice& device, float deltaTime) {
    Screen::SetSize(device.OutputSize());
    const Camera* camera = Camera::Main();
    const CameraView view = Camera::MainView();
    // Without a main camera the frame is still cleared, to a fixed dark colour.
    device.BeginFrame(camera != nullptr ? camera->m_BackgroundColor : Color{0.13f, 0.15f, 0.21f, 1.0f});
    const Painter painter(device);
    const DrawContext context{painter, view, deltaTime};

    std::vector<std::pair<SortKey, Renderer*>> world;
    std::vector<std::pair<int, Canvas*>> screen;
    // Counts the accepted renderers in the order they were found and feeds that position into each
    // sort key.
    int sequence = 0;
    for (Renderer* renderer : GameObject::FindObjectsOfType<Renderer>()) {
        if (!renderer->IsLive() || InsideCanvas(*renderer)) continue;
        auto* canvas = dynamic_cast<Canvas*>(renderer);
        if (canvas != nullptr && canvas->IsScreenSpace()) screen.emplace_back(canvas->m_SortingOrder, canvas);
        else world.emplace_back(renderer->Key(sequence), renderer);
        ++sequence;
    }
    std::stable_sort(world.begin(), world.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sort is stable, so canvases with an equal sorting order keep the order in which they
    // were found.
    std::stable_sort(screen.begin(), screen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, renderer] : world) renderer->Draw(context);
    for (const auto& [order, canvas] : screen) canvas->Draw(context);
}

}  // namespace korvanta
