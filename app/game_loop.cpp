/*
 * Runs the game in fixed steps and turns the outcome into an exit code. Run hands RunFrame to the
 * FrameDriver; each call works out how many steps are due and passes them to RunStep, which
 * decides on drawing, runs the engine, moves the clocks of a headless run, then takes pictures and
 * calls the reporter. m_Frame counts finished steps and ties together the frame limit, the drawing
 * choice and the picture numbers. A failed picture stays in m_ScreenshotFailure, which ends the
 * run through RunStep.
 */
#include "game_loop.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/ads_sdk.h"
#include "platform/analytics_service.h"
#include "platform/engine.h"
#include "platform/fixed_step.h"
#include "platform/frame_clock.h"
#include "platform/frame_driver.h"
#include "platform/launch_options.h"
#include "platform/presentation_system.h"
#include "platform/scene_manager.h"
#include "platform/wall_clock.h"
#include "frame_stats.h"
#include "heap_counter.h"
#include "wave_reporter.h"

namespace korvanta {

int GameLoop::Run() {
    const bool started = m_Start ? m_Start() : SceneManager::Instance().LoadScene(kFirstScene);
    if (!started) return 1;
    Engine& engine = Engine::Instance();
    engine.SetBackend(&m_Backend);
    // Taken after the scene has loaded, so that the loading time does not count as part of the
    // first real frame.
    m_Last = Clock::now();
    m_Pace = FixedStep(m_Options.dt, kLongestRealFrame);
    // A headless run lives on game time: its device clock (boosts, refills) and the ads SDK
    // (loads, videos) move with the frames, so a run takes the same game time at any speed.
    if (m_Options.headless) WallClock::SetFixed(WallClock::Now());
    // A page never ends its run: its frame times are reported now and then and whenever it hides.
    if (m_FrameStats != nullptr && FrameDriver::IsPacedByHost()) {
        m_NextFrameReport = m_Last + kFrameReportEvery;
        FrameDriver::WhenHidden([this] { m_FrameStats->Report(std::cout); });
    }
    FrameDriver::Run([this] { return RunFrame(); });
    if (m_FrameStats != nullptr) m_FrameStats->Report(std::cout);
    engine.Quit();
    // Comes before the failure check below, so that a last picture that cannot be written also
    // gives exit code 1.
    WriteLastScreenshot(m_LastStepDrawn);
    engine.SetBackend(nullptr);
    if (m_ScreenshotFailure.empty()) return 0;
    std::cerr << "korvanta: " << m_ScreenshotFailure << "\n";
    return 1;
}

bool GameLoop::RunFrame() {
    if (m_Options.frames != 0 && m_Frame >= m_Options.frames) return false;
    int steps = 1;
    if (!m_Options.headless) {
        const Clock::time_point now = Clock::now();
        steps = m_Pace.Advance(std::chrono::duration<double>(now - m_Last).count());
        m_Last = now;
        if (steps == 0) {
            // No step is due yet. Without a host that paces the calls, sleeping here keeps the
            // loop from spinning; returning true keeps the run going.
            if (!FrameDriver::IsPacedByHost()) {
                std::this_thread::sleep_for(std::chrono::duration<double>(m_Pace.UntilNextStep()));
            }
            return true;
        }
    }
    for (int i = 0; i < steps; ++i) {
        // The frame limit can cut a real frame short. With a limit of 100, 98 steps done and 3
        // due, the second step is number 100: it counts as the last and is drawn, and the check
        // below drops the third.
        const bool lastOfFrame = i == steps - 1 || m_Frame + 1 == m_Options.frames;
        if (!RunStep(lastOfFrame)) return false;
        if (m_Options.frames != 0 && m_Frame >= m_Options.frames) return false;
    }
    return true;
}

bool GameLoop::RunStep(bool lastOfFrame) {
    // The step about to run is m_Frame + 1, because the counter only moves on after the engine has
    // run.
    ChooseDrawing(m_Frame + 1, lastOfFrame);
    const Clock::time_point begun = Clock::now();
    const double threadBegun = m_FrameStats != nullptr ? FrameStats::ThreadSeconds() : 0.0;
    const std::uint64_t allocationsBegun = HeapCounter::Allocations();
    const bool goOn = Engine::Instance().RunFrame(static_cast<float>(m_Options.dt));
    if (m_Options.headless) {
        // The device clock is moved by this step's unscaled time, while the two shared clocks are
        // handed the total game time.
        WallClock::Advance(FrameClock::Instance().UnscaledDeltaTime());
        AdsSdk::AdvanceSharedClock(FrameClock::Instance().Time());
        AnalyticsService::AdvanceSharedClock(FrameClock::Instance().Time());
    }
    if (m_FrameStats != nullptr) {
        m_FrameStats->Add(std::chrono::duration<double>(Clock::now() - begun).count(),
                          FrameStats::ThreadSeconds() - threadBegun);
        // Allocations count only once the reporter has reported something, which leaves out those
        // made while the game starts up.
        if (m_Reporter.Reported() > 0) m_FrameStats->AddAllocations(HeapCounter::Allocations() - allocationsBegun);
        ReportFrameStatsNowAndThen();
    }
    TakeScreenshots(++m_Frame);
    m_Reporter.AfterFrame();
    return goOn && !Application::IsQuitRequested() && m_ScreenshotFailure.empty();
}

void GameLoop::ReportFrameStatsNowAndThen() {
    if (!FrameDriver::IsPacedByHost()) return;
    const Clock::time_point now = Clock::now();
    if (now < m_NextFrameReport) return;
    m_FrameStats->Report(std::cout);
    // Counted from now and not from the missed due time, so a late report is not followed by a
    // quick second one.
    m_NextFrameReport = now + kFrameReportEvery;
}

void GameLoop::ChooseDrawing(int frame, bool lastOfFrame) {
    // A window draws the last step of each real frame; a headless run only what it writes.
    const bool kept = m_Options.headless
                          ? (m_Options.screenshotEvery > 0 && frame % m_Options.screenshotEvery == 0) ||
                                (!m_Options.screenshotPath.empty() && frame == m_Options.frames)
                          : lastOfFrame;
    m_Presentation.SetDrawing(kept);
    m_Backend.SetPresenting(kept);
    m_LastStepDrawn = kept;
}

// A run that ends on its own (waves, quit) has not drawn its last frame: draw it now.
void GameLoop::WriteLastScreenshot(bool lastFrameDrawn) {
    if (m_Options.screenshotPath.empty() || !m_ScreenshotFailure.empty()) return;
    if (!lastFrameDrawn) {
        // The last step ran with drawing and presenting off, so both are made up for here before
        // the picture is saved.
        m_Presentation.DrawNow();
        m_Backend.SetPresenting(true);
        m_Backend.Present();
    }
    NoteScreenshot(m_Backend.SaveScreenshot(m_Options.screenshotPath));
}

void GameLoop::NoteScreenshot(const FileResult& saved) {
    if (!saved.ok && m_ScreenshotFailure.empty()) m_ScreenshotFailure = saved.message;
}

void GameLoop::TakeScreenshots(int frame) {
    if (m_Options.screenshotEvery <= 0 || frame % m_Options.screenshotEvery != 0) return;
    // True only for the first picture: with one every 30 frames, at frame 30. If the folder cannot
    // be made, no picture is tried.
    if (frame == m_Options.screenshotEvery) {
        const FileResult made = Files::CreateFolder(m_Options.screenshotDir);
        NoteScreenshot(made);
        if (!made.ok) return;
    }
    char name[32];
    // Zero padding keeps the names in frame order: frame 30 becomes /frame_000030.png. Even a
    // ten-digit number needs only 22 of the 32 characters.
    std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
    NoteScreenshot(m_Backend.SaveScreenshot(m_Options.screenshotDir + name));
}

}  // namespace korvanta
