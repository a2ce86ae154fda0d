#pragma once

namespace korvanta {

class RenderDevice;

// The draw phase of a frame: clears to the main camera's background, draws every live
// renderer of the world back to front (sorting layer, order in layer, scene order), then the
// screen canvases.
class SceneRenderer {
public:
    // deltaTime moves particles on.
    static void DrawFrame(RenderDevice& device, float deltaTime);
};

}  // namespace korvanta
