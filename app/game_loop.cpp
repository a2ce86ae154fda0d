#include "game_loop.h"

#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/launch_options.h"
#include "platform/log.h"

namespace korvanta {

int GameLoop::Run() {
    int frame = 0;
    while (m_Options.frames == 0 || frame < m_Options.frames) {
        if (!m_Backend.PollInput()) break;
        m_Backend.Present();
        ++frame;
        TakeScreenshots(frame);
    }
    if (!m_Options.screenshotPath.empty()) {
        const FileResult saved = m_Backend.SaveScreenshot(m_Options.screenshotPath);
        if (!saved.ok) Log::Write(saved.message);
    }
    return 0;
}

void GameLoop::TakeScreenshots(int frame) {
    if (m_Options.screenshotEvery <= 0 || frame % m_Options.screenshotEvery != 0) return;
    if (frame == m_Options.screenshotEvery) {
        const FileResult made = Files::CreateFolder(m_Options.screenshotDir);
        if (!made.ok) Log::Write(made.message);
    }
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
    const FileResult saved = m_Backend.SaveScreenshot(m_Options.screenshotDir + name);
    if (!saved.ok) Log::Write(saved.message);
}

}  // namespace korvanta
