/*
 * Lays out, draws and hit-tests a tree of UI elements. Draw fits a screen canvas to the camera,
 * places the rectangles from the root down, then draws each element before its children, so
 * children cover their parents. Raycast goes through the drawing order backwards and tests the
 * rectangles as they were last laid out. All of these walks leave out a nested canvas and what is
 * below it. Drawing and hit tests share one static list of children, which ties them to a single
 * thread.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/grid_layout.h"
#include "platform/particle_emitter.h"
#include "platform/rect_transform.h"

namespace korvanta {

namespace {

// An element that is a canvas of its own is drawn by itself, not by its parent canvas.
bool IsOwnCanvas(const Transform& node) { return node.gameObject().GetComponent<Canvas>() != nullptr; }

// Parents are placed before their children, since LocalRect of the parent is what a child is laid
// out in. A child without a RectTransform hands the rectangle it was given on to its own children.
void LayoutTree(Transform& node, const Rect& rect) {
    if (const GridLayout* grid = node.gameObject().GetComponent<GridLayout>()) {
        if (auto* self = node.gameObject().GetComponent<RectTransform>()) grid->Arrange(*self);
    }
    for (Transform* child : node.Children()) {
        if (!child->gameObject().IsActiveSelf() || IsOwnCanvas(*child)) continue;
        auto* childRect = child->gameObject().GetComponent<RectTransform>();
        if (childRect != nullptr) childRect->Layout(rect);
        LayoutTree(*child, childRect != nullptr ? childRect->LocalRect() : rect);
    }
}

}  // namespace

Rect Canvas::CanvasRect() const {
    if (!IsScreenSpace()) return {-m_Size.x * 0.5f, -m_Size.y * 0.5f, m_Size.x, m_Size.y};
    const Vec2 size = m_LastScreen / m_ScaleFactor;
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

void Canvas::Fit(const CameraView& camera) {
    m_LastScreen = camera.screenSize;
    // The smaller ratio wins: a 540 by 1200 screen with a 1080 by 1920 reference has ratios 0.5
    // and 0.625, so the factor is 0.5 and CanvasRect gives 1080 by 2400 units.
    m_ScaleFactor = std::min(camera.screenSize.x / m_ReferenceResolution.x, camera.screenSize.y / m_ReferenceResolution.y);
    // A screen of zero size gives a factor of 0, by which CanvasRect would divide.
    if (m_ScaleFactor <= 0.0f) m_ScaleFactor = 1.0f;
    // With 960 pixels over 10 world units there are 96 pixels per unit, so a factor of 0.5 makes
    // one canvas unit about 0.0052 world units.
    const float worldPerUnit = m_ScaleFactor / camera.PixelsPerUnit();
    transform().SetPosition(camera.center);
    transform().SetRotation(0.0f);
    transform().SetLocalScale({worldPerUnit, worldPerUnit});
}

void Canvas::Layout(const CameraView& camera) {
    // Has to come before CanvasRect, which reads the screen size and factor that Fit stores.
    if (IsScreenSpace()) Fit(camera);
    LayoutTree(transform(), CanvasRect());
}

std::vector<Transform*> Canvas::DrawOrder(const Transform& parent) {
    std::vector<Transform*> order;
    AppendDrawOrder(parent, order);
    return order;
}

void Canvas::AppendDrawOrder(const Transform& parent, std::vector<Transform*>& out) {
    const auto stamp = [](const Transform* t) {
        const auto* rect = t->gameObject().GetComponent<RectTransform>();
        return rect != nullptr ? rect->ShownStamp() : 0ull;
    };
    const std::size_t first = out.size();
    out.insert(out.end(), parent.Children().begin(), parent.Children().end());
    // Children are nearly always in order already: an insertion sort, stable and with no
    // buffer of its own.
    for (std::size_t i = first + 1; i < out.size(); ++i) {
        // The strict comparison keeps equal stamps in child order, and the bound at first leaves
        // the caller's earlier entries alone: stamps 0, 7, 0, 3 end up as 0, 0, 3, 7.
        for (std::size_t j = i; j > first && stamp(out[j]) < stamp(out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
}

namespace {

// The children of every level of a walk down a UI tree, one level after another, kept from
// walk to walk so that a frame's walks allocate nothing.
std::vector<Transform*>& WalkOrder() {
    static std::vector<Transform*> order;
    return order;
}

// Calls visit(child) for the children of node in drawing order (backwards: the top first)
// until it returns true; returns whether one did.
template <class Visit>
bool VisitInDrawOrder(const Transform& node, bool topFirst, Visit&& visit) {
    std::vector<Transform*>& order = WalkOrder();
    const std::size_t first = order.size();
    Canvas::AppendDrawOrder(node, order);
    const std::size_t count = order.size() - first;
    bool stopped = false;
    for (std::size_t k = 0; k < count && !stopped; ++k) {
        // Indices, not iterators: the walks below add to the same vector.
        stopped = visit(order[first + (topFirst ? count - 1 - k : k)]);
    }
    // Drops this level only. A nested walk does the same before it returns, so the outer level's
    // entries are still in place for its next step.
    order.resize(first);
    return stopped;
}

}  // namespace

void Canvas::DrawTree(Transform& node, const DrawContext& context, float opacity) const {
    GameObject& object = node.gameObject();
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) opacity *= group->m_Alpha;
    // Ends the whole branch, so emitters under a group with an opacity of 0 are not advanced here
    // either and go on from where they stood.
    if (opacity <= 0.0f) return;
    const UIDrawContext ui{context.painter, context.camera, opacity};
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && graphic->IsLive()) {
            graphic->DrawGraphic(ui);
        } else if (auto* particles = dynamic_cast<ParticleEmitter*>(component.get());
                   particles != nullptr && particles->IsLive()) {
            particles->Advance(context.deltaTime);
            particles->DrawParticles(context, opacity);
        }
    }
    VisitInDrawOrder(node, false, [&](Transform* child) {
        if (child->gameObject().IsActiveInHierarchy() && !IsOwnCanvas(*child)) DrawTree(*child, context, opacity);
        return false;
    });
}

namespace {
// One counter for all canvases. It may rise more than once for the same canvas, so compare it with
// a remembered value for a difference and don't read it as a number of canvases.
std::uint64_t g_ShownGeneration = 0;
}  // namespace

std::uint64_t Canvas::ShownGeneration() { return g_ShownGeneration; }

void Canvas::OnEnabled() {
    ++g_ShownGeneration;
    if (IsScreenSpace()) Fit(Camera::MainView());
}

void Canvas::OnDisabled() { ++g_ShownGeneration; }

void Canvas::OnDestroyed() { ++g_ShownGeneration; }

void Canvas::Draw(const DrawContext& context) {
    Layout(context.camera);
    DrawTree(transform(), context, 1.0f);
}

namespace {

// Walks a tree top-first; returns true once a blocking element was hit.
bool RaycastTree(const Transform& node, Vec2 world, std::vector<Graphic*>& hits) {
    const GameObject& object = node.gameObject();
    // Only the blocking flag counts here, not m_Alpha: a group faded to 0 still takes hits while
    // it blocks.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group != nullptr && !group->m_BlocksRaycasts) {
        return false;
    }
    const bool hitBelow = VisitInDrawOrder(node, true, [&](Transform* child) {
        return child->gameObject().IsActiveInHierarchy() && !IsOwnCanvas(*child) && RaycastTree(*child, world, hits);
    });
    if (hitBelow) return true;
    if (object.GetComponent<Graphic>() == nullptr) return false;  // the remembered answer spares the walk
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // A graphic that is no raycast target is passed over, so the hit can reach an element
        // drawn beneath it.
        if (graphic == nullptr || !graphic->IsLive() || !graphic->m_RaycastTarget) continue;
        if (graphic->rectTransform().ContainsWorldPoint(world)) {
            hits.push_back(graphic);
            return true;
        }
    }
    return false;
}

}  // namespace

void Canvas::Raycast(Vec2 world, std::vector<Graphic*>& hits) const {
    if (!IsLive()) return;
    // Adds at most one graphic to hits and does not clear what the list already held.
    RaycastTree(transform(), world, hits);
}

void Canvas::Describe(ComponentTypeBuilder<Canvas>& type) {
    type.Inherit<Renderer>()
        .Enum("m_RenderMode", &Canvas::m_RenderMode,
              {{"SCREEN_SPACE", RenderMode::SCREEN_SPACE}, {"WORLD_SPACE", RenderMode::WORLD_SPACE}})
        .Field("m_ReferenceResolution", &Canvas::m_ReferenceResolution)
        .Field("m_SortingOrder", &Canvas::m_SortingOrder)
        .Field("m_Size", &Canvas::m_Size);
}

}  // namespace korvanta
