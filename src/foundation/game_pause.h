#pragma once

namespace korvanta {

// The game's one pause as the lower layers read it. The game controller decides it and
// tells it here; while it is set, state machines do not step and the laser does no damage.
// The frame clock keeps running. With no game controller the game is not paused.
class GamePause {
public:
    static bool IsPaused() { return s_Paused; }
    static void Set(bool paused) { s_Paused = paused; }
    static void ResetForTests() { s_Paused = false; }

private:
    static bool s_Paused;
};

}  // namespace korvanta
