/*
 * Joins the frame loop to the UI and the scene renderer: one object is added for two phases, and
 * RunPhase chooses the work by the phase it is given.
 */
#include "platform/presentation_system.h"

#include "platform/frame_clock.h"
#include "platform/picture_catalog.h"
#include "platform/scene_renderer.h"
#include "platform/ui_events.h"

namespace korvanta {

PresentationSystem::PresentationSystem(RenderDevice* device) : m_Device(device) {
    PictureCatalog::Instance().SetDevice(device);
    Engine::Instance().AddSystem(FramePhase::Input, *this);
    Engine::Instance().AddSystem(FramePhase::Draw, *this);
}

PresentationSystem::~PresentationSystem() { PictureCatalog::Instance().SetDevice(nullptr); }

void PresentationSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input) UIEvents::Instance().Update();
    // The m_Drawing switch is tested here only, so calling DrawNow directly draws regardless.
    if (phase == FramePhase::Draw && m_Drawing) DrawNow();
}

void PresentationSystem::DrawNow() const {
    if (m_Device != nullptr) SceneRenderer::DrawFrame(*m_Device, FrameClock::Instance().DeltaTime());
}

}  // namespace korvanta
