#pragma once

namespace korvanta {

class PlayerProfile;

// The live player profile as the board sees it. The profile manager hands it over at
// start-up (tests hand over their own); nullptr until then, and the board then treats the
// player as being on level 1 with nothing saved.
class BoardProfile {
public:
    static PlayerProfile* Get();
    static void Set(PlayerProfile* profile);
    // The profile's current level (wave), 1 without a profile.
    static int CurrentLevel();
};

}  // namespace korvanta
