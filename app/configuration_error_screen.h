#pragma once

#include <string>

namespace korvanta {

class Backend;

// In a window, a configuration that stops the game is shown on a screen of its own until
// the player closes the window (or frameLimit frames have run, when it is not 0). A headless
// run has only the log line. A screenshot path, when given, gets the screen's last frame.
void ShowConfigurationError(Backend& backend, const std::string& report, int frameLimit,
                            const std::string& screenshotPath);

}  // namespace korvanta
