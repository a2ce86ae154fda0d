/*
 * Turns the pointer going down and up into button presses and clicks, and finds the graphic under
 * a screen point. Update asks ButtonAt, which asks Raycast and climbs from the hit graphic to a
 * button among its parents. Raycast walks a remembered list of live canvases, rebuilt when the
 * tree or shown generation moves on, and keeps its last answer for the same question within a
 * frame. The pressed button is held from pointer down to pointer up, which may be many frames
 * apart.
 */
#include "platform/ui_events.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object_world.h"
#include "platform/process_state.h"

namespace korvanta {

UIEvents& UIEvents::Instance() {
    static UIEvents events;
    // Static initialisation registers the reset once, however often Instance is called; the reset
    // also drops the remembered canvases and ray.
    static const bool registered = (RegisterProcessReset([] { events = UIEvents(); }), true);
    (void)registered;
    return events;
}

namespace {

// A stable sort with no buffer of its own, for the few canvases of a screen.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

}  // namespace

void UIEvents::CanvasesTopFirst(std::vector<Canvas*>& top) {
    // Kept from call to call, so that a frame in which the tree changes allocates nothing.
    static std::vector<Canvas*> found;
    static std::vector<Canvas*> screen;
    static std::vector<std::pair<SortKey, Canvas*>> world;
    found.clear();
    screen.clear();
    world.clear();
    GameObject::AppendObjectsOfType(found);
    int sequence = 0;
    for (Canvas* canvas : found) {
        if (!canvas->IsLive()) continue;
        if (canvas->IsScreenSpace()) screen.push_back(canvas);
        else world.emplace_back(canvas->Key(sequence), canvas);
        ++sequence;
    }
    InsertionSort(screen, [](const Canvas* a, const Canvas* b) { return a->m_SortingOrder < b->m_SortingOrder; });
    InsertionSort(world, [](const auto& a, const auto& b) { return a.first < b.first; });
    // Both lists are sorted lowest first and read backwards, so of two screen canvases with equal
    // order the one found later comes out on top. Orders 0, 5, 5 give the second 5, the first 5,
    // then 0.
    top.assign(screen.rbegin(), screen.rend());
    for (auto it = world.rbegin(); it != world.rend(); ++it) top.push_back(it->second);
}

UIEvents::TreeState UIEvents::CurrentTree() {
    return {ObjectWorld::Instance().TreeGeneration(), Canvas::ShownGeneration()};
}

Graphic* UIEvents::Raycast(Vec2 screen) const {
    const TreeState tree = CurrentTree();
    // The same press asked about again by the frame's behaviours, with nothing shown or
    // hidden since: the same answer.
    const bool inFrame = Engine::Instance().CurrentPhase() >= 0;
    const std::uint64_t activity = ObjectWorld::Instance().ActivityGeneration();
    const std::uint64_t frame = FrameClock::Instance().FrameCount();
    // A remembered miss is an answer too, so nullptr passes here. The activity generation is
    // compared as well because an object switched off since then must not be returned.
    if (inFrame && m_LastRay && m_LastRay->frame == frame && m_LastRay->tree == tree && m_LastRay->activity == activity &&
        m_LastRay->screen == screen && (m_LastRay->hit == nullptr || m_LastRay->hit.IsAlive())) {
        return m_LastRay->hit.Get();
    }
    // The canvas list outlives the frame: a moved pointer alone asks for a new ray, not a new walk
    // of the tree.
    if (!m_Canvases || m_Canvases->tree != tree) {
        if (!m_Canvases) m_Canvases.emplace(KnownCanvases{});
        m_Canvases->tree = tree;
        CanvasesTopFirst(m_Canvases->canvases);
    }
    const CameraView view = Camera::MainView();
    const Vec2 world = view.ScreenToWorld(screen);
    std::vector<Graphic*>& hits = m_Hits;
    hits.clear();
    Graphic* hit = nullptr;
    for (Canvas* canvas : m_Canvases->canvases) {
        // Laid out before it is asked, so the hit test sees rectangles that fit the current view.
        canvas->Layout(view);
        canvas->Raycast(world, hits);
        if (!hits.empty()) {
            hit = hits.front();
            break;
        }
    }
    m_LastRay = LastRay{frame, tree, activity, screen, hit};
    return hit;
}

void UIEvents::SetSelectedObject(GameObject* object) { m_Selected = object; }

bool UIEvents::IsPointerOverUI() const { return Raycast(Input::Instance().PointerPosition()) != nullptr; }

Button* UIEvents::ButtonAt(Vec2 screen) const {
    Graphic* hit = Raycast(screen);
    return hit != nullptr ? hit->gameObject().GetComponentInParent<Button>() : nullptr;
}

void UIEvents::Update() {
    const Input& input = Input::Instance();
    if (input.GetPointerDown()) {
        // A press still held from before is let go first, so two buttons never stay down together.
        if (Button* old = m_Pressed.Get()) old->SetPressed(false);
        Button* button = ButtonAt(input.PointerPosition());
        // A button that takes no taps counts as no button, which also clears the selection.
        if (button != nullptr && (!button->IsLive() || !button->TakesTaps())) button = nullptr;
        m_Pressed = button;
        m_Selected = button != nullptr ? &button->gameObject() : nullptr;
        if (button != nullptr) button->SetPressed(true);
    }
    // Handled after the press, so a tap that goes down and up within one frame still clicks.
    if (input.GetPointerUp()) {
        Button* pressed = m_Pressed.Get();
        // Cleared before Click runs, so whatever the click sets off finds no button held.
        m_Pressed = nullptr;
        if (pressed == nullptr) return;
        pressed->SetPressed(false);
        if (pressed->IsLive() && pressed->TakesTaps() && ButtonAt(input.PointerPosition()) == pressed) {
            pressed->Click();
        }
    }
}

void UIEvents::ResetForTests() {
    Instance().m_Pressed = nullptr;
    Instance().m_Selected = nullptr;
}

}  // namespace korvanta
