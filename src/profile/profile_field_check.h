#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/big_number.h"

namespace korvanta {

class GameData;
class PlayerProfile;
struct ProfileJsonRead;

// The checks a profile read from a save goes through before it is used, field by field,
// without changing the save's layout: a field out of its range or unreadable takes its
// default or the nearest bound, so a damaged field never costs the player the whole profile.
class ProfileFieldCheck {
public:
    // Waves, the record and other counts of levels reached.
    static constexpr int kMaxLevel = 1000000;
    // Card ranks: the gun tables give abilities up to rank 4 and the pictures go to rank 5;
    // every rank above costs 10 cards, so a thousand leaves plenty of room.
    static constexpr int kMaxRank = 1000;
    // Prestiges: every one raises a gun's level cap by 25, which stays within kMaxLevel.
    static constexpr int kMaxPrestige = (kMaxLevel - 25) / 25;

    // Repairs the fields in place; one line for each field that was changed.
    static std::vector<std::string> Repair(PlayerProfile& profile);
    // What loading the read profile would change, as one line: the first value read with
    // the wrong type, the first field out of range, or a board cell holding a gun that is
    // not owned; "" when the profile loads exactly as written.
    static std::string FirstRepairNeeded(const ProfileJsonRead& read);
    // The first owned gun kind (gData) the configuration has no record of, as one line; "".
    static std::string FirstUnknownGun(const PlayerProfile& profile, const GameData& data);
    // An amount text of the profile (gold, offline gold); nullopt when it does not read or
    // is not finite.
    static std::optional<BigNumber> ReadAmount(std::string_view text);
};

}  // namespace korvanta
