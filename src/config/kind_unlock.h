#pragma once

#include <string>
#include <vector>

#include "config/game_data.h"

namespace korvanta {

// What a new gun kind is worth when it unlocks: at the unlock wave, a player who spends on
// the cheapest level-up holds each kind near the level whose next price is one wave of kill
// gold (at most its first cap, 25). Damage per gold is the kind's damage per second there
// (poison doubles a hit; slow and blasts are not counted) over the gold its levels cost; the
// ratio sets it against the kind unlocked before it.
struct KindUnlock {
    int gun = 0;
    int wave = 0;
    int level = 0;
    int previousLevel = 0;
    double ratio = 0;  // damage per gold against the kind before it

    // Kinds 2-6, each with the one before it.
    static std::vector<KindUnlock> All(const GameData& data);
    // One line per kind, saying whether it falls within 0.5-3x.
    static std::vector<std::string> Lines(const GameData& data);
};

}  // namespace korvanta
