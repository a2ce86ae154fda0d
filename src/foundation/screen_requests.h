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
    // A popup the game raises on its own (a won or lost wave, a slot that opens): the screens
    // show it when the player's finger is off the screen and the popup raised before it has
    // closed. With pausesGame the game is paused until it has closed. The turn it gives back
    // lives while the popup waits or is up; it has expired at once when no screen took it.
    static std::weak_ptr<PopupTurn> Raise(ScreenRequest request, bool pausesGame = false);

    static void ResetForTests();
};

}  // namespace korvanta
