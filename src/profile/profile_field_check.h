#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/big_number.h"

namespace korvanta {

class PlayerProfile;

// The checks a profile read from a save goes through before it is used, field by field,
// without changing the save's layout: a field out of its range or unreadable takes its
// default, so a damaged field never costs the player the whole profile.
class ProfileFieldCheck {
public:
    // Repairs the fields in place; one line for each field that was changed.
    static std::vector<std::string> Repair(PlayerProfile& profile);
    // An amount text of the profile (gold, offline gold); nullopt when it does not read or
    // is not finite.
    static std::optional<BigNumber> ReadAmount(std::string_view text);
};

}  // namespace korvanta
