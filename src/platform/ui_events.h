#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/camera_view.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class Button;
class Canvas;
class GameObject;
class Graphic;

// The pointer's dealings with the UI, once a frame after input is read: a press on a button
// holds it down (and selects it), a release over the same button clicks it. Canvases are
// asked from the top down: screen canvases by sorting order (highest first), then world
// canvases.
class UIEvents {
public:
    static UIEvents& Instance();

    // Reads this frame's pointer from Input and presses, clicks or releases buttons.
    void Update();

    // The topmost UI element that takes hits at a screen point, or nullptr.
    Graphic* Raycast(Vec2 screen) const;
    bool IsPointerOverUI() const;
    bool IsPointerOverUI(Vec2 screen) const { return Raycast(screen) != nullptr; }
    // The button last pressed, until the pointer goes down somewhere else.
    GameObject* SelectedObject() const { return m_Selected.Get(); }
    bool IsUIElementSelected() const { return SelectedObject() != nullptr; }
    void SetSelectedObject(GameObject* object);

    // Live canvases, topmost first, into top (what it held is replaced).
    static void CanvasesTopFirst(std::vector<Canvas*>& top);

    static void ResetForTests();

private:
    Button* ButtonAt(Vec2 screen) const;
    // What a walk of the canvases depends on: the tree's shape and which canvases show (the
    // game sets no sorting order or render mode after a canvas is shown).
    struct TreeState {
        std::uint64_t tree = 0;
        std::uint64_t shown = 0;
        friend bool operator==(const TreeState&, const TreeState&) = default;
    };
    static TreeState CurrentTree();

    Ref<Button> m_Pressed;
    Ref<GameObject> m_Selected;
    // The player, the big gun and the buttons all ask about the same press in one frame.
    struct KnownCanvases {
        TreeState tree;
        std::vector<Canvas*> canvases;
    };
    struct LastRay {
        std::uint64_t frame = 0;
        TreeState tree;
        std::uint64_t activity = 0;
        Vec2 screen;
        Ref<Graphic> hit;
    };
    mutable std::optional<KnownCanvases> m_Canvases;
    mutable std::vector<Graphic*> m_Hits;  // kept from ray to ray
    mutable std::optional<LastRay> m_LastRay;
};

}  // namespace korvanta
