#pragma once

namespace korvanta {

// The running application. Quit asks the frame loop to end after the current frame; the run
// then ends as an app quit (every live behaviour hears it), as when the player closes the
// window. A headless run with --waves N ends this way once N waves are done. The request is
// forgotten by ResetAllProcessState.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
};

}  // namespace korvanta
