#include "profile/profile_field_check.h"

#include <cmath>
#include <stdexcept>

#include "platform/local_date_time.h"
#include "profile/player_profile.h"

namespace korvanta {

namespace {

class Repairs {
public:
    void AtLeast(int& value, int minimum, const std::string& name) {
        if (value >= minimum) return;
        lines.push_back("profile field " + name + " = " + std::to_string(value) + " is below " +
                        std::to_string(minimum) + "; set to " + std::to_string(minimum));
        value = minimum;
    }

    void Amount(std::string& text, const std::string& name) {
        if (ProfileFieldCheck::ReadAmount(text)) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" is not an amount; set to 0");
        text = "0";
    }

    // An empty date-time is allowed (it means "now" or "never"); an unreadable one becomes empty.
    void DateTime(std::string& text, const std::string& name) {
        if (text.empty() || LocalDateTime::Parse(text)) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" is not a date-time; cleared");
        text.clear();
    }

    std::vector<std::string> lines;
};

}  // namespace

std::optional<BigNumber> ProfileFieldCheck::ReadAmount(std::string_view text) {
    try {
        const BigNumber value = BigNumber::ParseFromCharacterFormat(text);
        if (!std::isfinite(value.v)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> ProfileFieldCheck::Repair(PlayerProfile& profile) {
    Repairs fix;
    fix.AtLeast(profile.wave, 1, "wave");
    fix.AtLeast(profile.reLv, 1, "reLv");
    fix.AtLeast(profile.bl, 1, "bl");
    fix.AtLeast(profile.gem, 0, "gem");
    fix.AtLeast(profile.cmBx, 0, "cmBx");
    fix.AtLeast(profile.rrBx, 0, "rrBx");
    fix.AtLeast(profile.epBx, 0, "epBx");
    fix.Amount(profile.gold, "gold");
    fix.Amount(profile.OG, "OG");
    fix.DateTime(profile.X2AS, "X2AS");
    fix.DateTime(profile.X2GE, "X2GE");
    fix.DateTime(profile.atTap, "atTap");
    fix.DateTime(profile.wStrT, "wStrT");
    fix.DateTime(profile.LOT, "LOT");
    fix.DateTime(profile.plD, "plD");
    for (GunData& gun : profile.gData) {
        const std::string name = "gData gun " + std::to_string(gun.id);
        fix.AtLeast(gun.rank, 1, name + " rank");
        fix.AtLeast(gun.level, 1, name + " level");
    }
    fix.AtLeast(profile.bb.rank, 1, "bb rank");
    fix.AtLeast(profile.bb.level, 1, "bb level");
    for (CellData& cell : profile.boardData) fix.AtLeast(cell.level, 1, "boardData cell " + std::to_string(cell.id) + " level");
    if (profile.gData.empty()) {
        fix.lines.push_back("profile field gData is empty; the player owns gun 1");
        profile.gData.emplace_back(1, 1, 0, 1, 0);
    }
    return fix.lines;
}

}  // namespace korvanta
