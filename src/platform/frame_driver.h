#pragma once

#include <functional>

namespace korvanta {

// Runs the frame loop. In a window or headless it calls the step again and again until the
// step says stop, then returns. In the browser the page's animation frame calls the step
// once a frame and Run never returns: what the step uses must be owned by the step itself
// (it stays alive as long as the page), and the browser paces the frames.
class FrameDriver {
public:
    using Step = std::function<bool()>;
    static void Run(Step step);
    // True where the host shows frames at its own pace (the browser): no waiting between them.
    static bool IsPacedByHost();
    // What runs each time the host hides the game (in the browser: the page hidden or left);
    // a window or a headless run never hides it.
    static void WhenHidden(std::function<void()> hook);
};

}  // namespace korvanta
