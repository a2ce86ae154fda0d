#pragma once

#include "platform/engine.h"

namespace korvanta {

class RenderDevice;

// Puts drawing and the UI into the frame loop: after input is read the pointer's clicks go
// to the UI (UIEvents), and the draw phase draws the scenes on the device (SceneRenderer),
// moving particles on by the frame's scaled time.
class PresentationSystem : public FrameSystem {
public:
    // Adds the system to the engine; nullptr draws nothing but still handles the UI.
    explicit PresentationSystem(RenderDevice* device);
    // Out of the engine; the picture catalogue lets go of the device.
    ~PresentationSystem() override;
    void RunPhase(FramePhase phase) override;
    // Whether the draw phase draws; a headless run draws only the frames it keeps.
    void SetDrawing(bool drawing) { m_Drawing = drawing; }
    // Draws the scene as it stands, outside the frame loop (the picture of a run's end).
    void DrawNow() const;

private:
    RenderDevice* m_Device;
    bool m_Drawing = true;
};

}  // namespace korvanta
