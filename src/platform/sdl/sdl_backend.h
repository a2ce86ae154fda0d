#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_sound_output.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace korvanta {

struct SdlBackendOptions {
    // No window: SDL's offscreen video driver and software drawing.
    bool headless = false;
    int width = 540;
    int height = 960;
    // Keep a copy of every presented frame so SaveScreenshot can write it (always on headless).
    bool keepFrames = false;
    // False: a headless run that neither shows nor keeps its frames skips presenting them.
    bool presentFrames = true;
    FontFiles fonts;
    std::string title = "Korvanta";
};

// The SDL backends: a resizable, high-DPI aware portrait window with vsync and frame
// pacing, or the headless offscreen one. Input goes to Input with screen positions in
// output pixels from the lower-left corner; the mouse is finger 0, touches are fingers 1…;
// Escape and the system back key press back.
class SdlBackend : public Backend {
public:
    // nullptr and a one-line error when SDL cannot start.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& error);
    ~SdlBackend() override;

    bool PollInput() override;
    void Present() override;
    void SetPresenting(bool presenting) override { m_PresentFrames = presenting; }
    FileResult SaveScreenshot(const std::string& path) override;
    RenderDevice* Device() override { return m_Device.get(); }
    // Gives the window that size in SDL's units (headless: the frames drawn from the next one
    // on have that many pixels), as a player resizing the window does.
    void ResizeWindow(int width, int height);

    // A point of the window (SDL's units: from the upper-left corner, y down) as a screen
    // point: output pixels from the lower-left corner. On high-DPI screens the output has more
    // pixels than the window has units.
    static Vec2 WindowPointToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 outputSize);

private:
    SdlBackend() = default;
    bool Start(const SdlBackendOptions& options, std::string& error);
    void Handle(const SDL_Event& event);
    Vec2 WindowToScreen(float x, float y) const;
    Vec2 TouchToScreen(float x, float y) const;
    int FingerFor(std::int64_t touchFinger, bool create);
    void CaptureFrame();
    void PaceFrame();

    bool m_Headless = false;
    bool m_KeepFrames = false;
    bool m_PresentFrames = true;
    bool m_Vsync = false;
    bool m_QuitAsked = false;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> m_Device;
    // The effects of a windowed run; none headless or without an audio device.
    std::unique_ptr<SdlSoundOutput> m_Sound;
    SDL_Surface* m_LastFrame = nullptr;
    std::map<std::int64_t, int> m_Fingers;
    std::uint64_t m_LastPresentTicks = 0;
};

}  // namespace korvanta
