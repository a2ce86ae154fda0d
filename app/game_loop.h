#pragma once

namespace korvanta {

class Backend;
struct LaunchOptions;

// Runs frames until the frame limit or until the player quits: headless at the fixed frame
// time, in a window at real time. Writes the screenshots the options ask for.
class GameLoop {
public:
    GameLoop(const LaunchOptions& options, Backend& backend) : m_Options(options), m_Backend(backend) {}
    // The exit code of the run.
    int Run();

private:
    void TakeScreenshots(int frame);

    const LaunchOptions& m_Options;
    Backend& m_Backend;
};

}  // namespace korvanta
