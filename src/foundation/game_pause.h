#pragma once

#include <set>

namespace korvanta {

// The game's one pause as the lower layers read it. The pause belongs to whoever holds it:
// the game is paused while anybody holds it, and each holder lets go of its own hold only,
// so the end of one popup never resumes a game another popup stopped. While paused, state
// machines do not step and the laser does no damage; the frame clock keeps running. With
// nobody holding it the game is not paused.
class GamePause {
public:
    static bool IsPaused() { return !Holders().empty(); }
    // Holding twice is one hold.
    static void Hold(const void* holder) { Holders().insert(holder); }
    static void Release(const void* holder) { Holders().erase(holder); }
    static void ReleaseAll() { Holders().clear(); }
    static void ResetForTests() { ReleaseAll(); }

private:
    static std::set<const void*>& Holders();
};

}  // namespace korvanta
