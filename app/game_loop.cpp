#include "game_loop.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/fixed_step.h"
#include "platform/frame_clock.h"
#include "platform/launch_options.h"
#include "platform/log.h"
#include "platform/presentation_system.h"
#include "platform/scene_manager.h"
#include "platform/wall_clock.h"
#include "frame_stats.h"
#include "wave_reporter.h"

namespace korvanta {

namespace {
// A window that stalls (dragged, suspended) does not make the game jump ahead.
constexpr double kLongestRealFrame = 0.1;
}  // namespace

int GameLoop::Run() {
    const bool started = m_Start ? m_Start() : SceneManager::Instance().LoadScene(kFirstScene);
    if (!started) return 1;
    Engine& engine = Engine::Instance();
    engine.SetBackend(&m_Backend);
    const int frames = RunFrames();
    if (m_FrameStats != nullptr) m_FrameStats->Report(std::cout);
    engine.Quit();
    WriteLastScreenshot(!m_Options.headless || frames == m_Options.frames);
    engine.SetBackend(nullptr);
    return 0;
}

int GameLoop::RunFrames() {
    using Clock = std::chrono::steady_clock;
    FixedStep pace(m_Options.dt, kLongestRealFrame);
    Clock::time_point last = Clock::now();
    // A headless run lives on game time: its device clock (boosts, refills) and the ads SDK
    // (loads, videos) move with the frames, so a run takes the same game time at any speed.
    if (m_Options.headless) WallClock::SetFixed(WallClock::Now());
    int frame = 0;
    while (m_Options.frames == 0 || frame < m_Options.frames) {
        int steps = 1;
        if (!m_Options.headless) {
            const Clock::time_point now = Clock::now();
            steps = pace.Advance(std::chrono::duration<double>(now - last).count());
            last = now;
            if (steps == 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(pace.UntilNextStep()));
                continue;
            }
        }
        for (int i = 0; i < steps; ++i) {
            const bool lastOfFrame = i == steps - 1 || frame + 1 == m_Options.frames;
            if (!RunStep(++frame, lastOfFrame) || frame == m_Options.frames) return frame;
        }
    }
    return frame;
}

bool GameLoop::RunStep(int frame, bool lastOfFrame) {
    using Clock = std::chrono::steady_clock;
    ChooseDrawing(frame, lastOfFrame);
    const Clock::time_point begun = Clock::now();
    const double threadBegun = m_FrameStats != nullptr ? FrameStats::ThreadSeconds() : 0.0;
    const bool goOn = Engine::Instance().RunFrame(static_cast<float>(m_Options.dt));
    if (m_Options.headless) {
        WallClock::Advance(FrameClock::Instance().UnscaledDeltaTime());
        AdsSdk::AdvanceSharedClock(FrameClock::Instance().Time());
    }
    if (m_FrameStats != nullptr) {
        m_FrameStats->Add(std::chrono::duration<double>(Clock::now() - begun).count(),
                          FrameStats::ThreadSeconds() - threadBegun);
    }
    TakeScreenshots(frame);
    m_Reporter.AfterFrame();
    return goOn && !Application::IsQuitRequested();
}

void GameLoop::ChooseDrawing(int frame, bool lastOfFrame) {
    // A window draws the last step of each real frame; a headless run only what it writes.
    const bool kept = m_Options.headless
                          ? (m_Options.screenshotEvery > 0 && frame % m_Options.screenshotEvery == 0) ||
                                (!m_Options.screenshotPath.empty() && frame == m_Options.frames)
                          : lastOfFrame;
    m_Presentation.SetDrawing(kept);
    m_Backend.SetPresenting(kept);
}

// A run that ends on its own (waves, quit) has not drawn its last frame: draw it now.
void GameLoop::WriteLastScreenshot(bool lastFrameDrawn) {
    if (m_Options.screenshotPath.empty()) return;
    if (!lastFrameDrawn) {
        m_Presentation.DrawNow();
        m_Backend.SetPresenting(true);
        m_Backend.Present();
    }
    const FileResult saved = m_Backend.SaveScreenshot(m_Options.screenshotPath);
    if (!saved.ok) Log::Warn(saved.message);
}

void GameLoop::TakeScreenshots(int frame) {
    if (m_Options.screenshotEvery <= 0 || frame % m_Options.screenshotEvery != 0) return;
    if (frame == m_Options.screenshotEvery) {
        const FileResult made = Files::CreateFolder(m_Options.screenshotDir);
        if (!made.ok) Log::Warn(made.message);
    }
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
    const FileResult saved = m_Backend.SaveScreenshot(m_Options.screenshotDir + name);
    if (!saved.ok) Log::Warn(saved.message);
}

}  // namespace korvanta
