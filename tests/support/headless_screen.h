#pragma once

#include <memory>
#include <string>

#include "platform/presentation_system.h"
#include "platform/sdl/sdl_backend.h"

namespace korvanta::testing {

// A headless window of a given size for tests that look at pixels. Drawn means the frame
// loop draws into it every frame (the engine's backend and a presentation system);
// otherwise only the picture catalogue uses its device. Undone in order when it goes.
class HeadlessScreen {
public:
    enum class Use { Pictures, Drawn };

    // nullptr, with the reason in error, when SDL cannot start.
    static std::unique_ptr<HeadlessScreen> Open(int width, int height, Use use, std::string& error);
    ~HeadlessScreen();

    SdlBackend& backend() const { return *m_Backend; }
    RenderDevice& device() const { return *m_Backend->Device(); }

private:
    HeadlessScreen(std::unique_ptr<SdlBackend> backend, Use use);

    std::unique_ptr<SdlBackend> m_Backend;
    std::unique_ptr<PresentationSystem> m_System;
};

}  // namespace korvanta::testing
