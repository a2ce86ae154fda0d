#pragma once

#include "platform/math_types.h"

namespace korvanta {

// The size of the game's output in pixels, as the last drawn frame saw it (540 x 960 until a
// frame is drawn). Cameras and canvases read it.
class Screen {
public:
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static void SetSize(Vec2 pixels);

    static void ResetForTests();
};

}  // namespace korvanta
