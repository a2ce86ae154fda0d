#pragma once

namespace korvanta {

class Backend;
struct LaunchOptions;

// Loads the first scene and runs frames until the frame limit, until the player quits or
// until the game asks to (Application::Quit): headless at the fixed frame time, in a window
// at real time. The run ends as an app quit
// (every live behaviour hears it). Writes the screenshots the options ask for.
class GameLoop {
public:
    static constexpr const char* kFirstScene = "Loading";

    GameLoop(const LaunchOptions& options, Backend& backend) : m_Options(options), m_Backend(backend) {}
    // The exit code of the run.
    int Run();

private:
    void RunFrames();
    void TakeScreenshots(int frame);

    const LaunchOptions& m_Options;
    Backend& m_Backend;
};

}  // namespace korvanta
