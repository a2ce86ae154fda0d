#pragma once

#include <chrono>
#include <functional>

#include "platform/files.h"
#include "platform/fixed_step.h"

namespace korvanta {

class Backend;
class FrameStats;
class PresentationSystem;
class WaveReporter;
struct LaunchOptions;

// Loads the first scene and runs frames until the frame limit, until the player quits or
// until the game asks to (Application::Quit). Every step of the game is one fixed frame
// time (--dt): headless back to back; in a window, and in the browser once a page frame for
// as long as the page is open (there Run never returns: see FrameDriver), as many steps as
// real time calls for, drawing the last, so all of them simulate the same game. The run ends as an app quit
// (every live behaviour hears it). Writes the screenshots the options ask for and reports
// the wave outcomes after every frame. A headless run draws only the frames it writes.
class GameLoop {
public:
    static constexpr const char* kFirstScene = "Loading";

    GameLoop(const LaunchOptions& options, Backend& backend, PresentationSystem& presentation,
             WaveReporter& reporter)
        : m_Options(options), m_Backend(backend), m_Presentation(presentation), m_Reporter(reporter) {}
    // The exit code of the run: 1 when a screenshot asked for could not be written (the run
    // stops at the first one, with one line on stderr).
    int Run();
    // What the run starts with instead of the first scene; false stops it (exit code 1).
    void SetStart(std::function<bool()> start) { m_Start = std::move(start); }
    // Every frame's wall time goes there; it is reported on stdout when the run ends (in the
    // browser, where the run never ends: every 10 seconds and whenever the page hides).
    void SetFrameStats(FrameStats* stats) { m_FrameStats = stats; }

private:
    using Clock = std::chrono::steady_clock;

    // A window that stalls (dragged, suspended) does not make the game jump ahead.
    static constexpr double kLongestRealFrame = 0.1;
    static constexpr std::chrono::seconds kFrameReportEvery{10};

    // One frame: the steps it calls for; false once the run is over.
    bool RunFrame();
    // One step of the game; false when the run is to end.
    bool RunStep(bool lastOfFrame);
    void TakeScreenshots(int frame);
    // In the browser: the frame times so far, every kFrameReportEvery.
    void ReportFrameStatsNowAndThen();
    // Headless: draw frame number `frame` only when a picture of it will be written; in a
    // window, the last step of a real frame.
    void ChooseDrawing(int frame, bool lastOfFrame);
    void WriteLastScreenshot(bool lastFrameDrawn);
    // Keeps the first failure of a screenshot; the run ends on it.
    void NoteScreenshot(const FileResult& saved);

    const LaunchOptions& m_Options;
    Backend& m_Backend;
    PresentationSystem& m_Presentation;
    WaveReporter& m_Reporter;
    std::function<bool()> m_Start;
    FrameStats* m_FrameStats = nullptr;
    Clock::time_point m_Last;
    Clock::time_point m_NextFrameReport;
    FixedStep m_Pace{0.0, kLongestRealFrame};  // of --dt, set as the run starts
    bool m_LastStepDrawn = false;
    int m_Frame = 0;
    std::string m_ScreenshotFailure;
};

}  // namespace korvanta
