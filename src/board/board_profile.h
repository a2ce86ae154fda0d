#pragma once

namespace korvanta {

class PlayerProfile;

// The live player profile as the board reads it: the profile manager's, or none before the
// manager exists (the board then sees level 1 and nothing saved).
class BoardProfile {
public:
    static PlayerProfile* Get();
    // The profile's current level (wave), 1 without a profile.
    static int CurrentLevel();
};

}  // namespace korvanta
