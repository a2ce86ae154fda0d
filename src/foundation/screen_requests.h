#pragma once

#include <functional>

#include "foundation/screen_request.h"

namespace korvanta {

// The door from the game flow to the screens. The screen manager installs a handler that
// opens popups and calls the panel; a request nobody takes (no handler, or the handler has
// no such screen) is logged once per target and skipped, so a wave never waits on a screen
// that is not there.
class ScreenRequests {
public:
    // Returns true when the screen was there and took the request.
    using Handler = std::function<bool(const ScreenRequest&)>;

    static void SetHandler(Handler handler);
    // True when a screen took it.
    static bool Send(const ScreenRequest& request);
    // Shorthand for a request without values.
    static bool Send(const std::string& target) { return Send(ScreenRequest{target, NoValues{}, false}); }

    static void ResetForTests();
};

}  // namespace korvanta
