/*
 * Brings the fields of a loaded profile back into ranges the game can work with and reports every
 * change as one line of text. Repair does this through the local Repairs helper, whose methods
 * change a value in place and append to a shared list, so an empty list means that nothing was
 * changed. FirstRepairNeeded runs the same repair on a copy, which lets a caller judge a save
 * without altering it. FirstUnknownGun compares the owned guns with the configuration, and
 * ReadAmount turns amount texts into finite numbers.
 */
#include "profile/profile_field_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "config/game_data.h"
#include "platform/local_date_time.h"
#include "platform/wall_clock.h"
#include "profile/player_profile.h"
#include "profile/profile_json.h"

namespace korvanta {

namespace {

// No int lies above this, so with it as the maximum only the lower bound can take effect.
constexpr int kNoLimit = std::numeric_limits<int>::max();

class Repairs {
public:
    // Both bounds are themselves allowed. With bounds 0 and 5, a wStr of 9 becomes 5 and is
    // reported as above 5, while -2 becomes 0.
    void Within(int& value, int minimum, int maximum, const std::string& name) {
        if (value < minimum) {
            Set(value, minimum, name, "below");
        } else if (value > maximum) {
            Set(value, maximum, name, "above");
        }
    }

    // Gold never goes below 0.
    void Amount(std::string& text, const std::string& name) {
        const std::optional<BigNumber> amount = ProfileFieldCheck::ReadAmount(text);
        if (amount && *amount >= BigNumber()) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" is " + (amount ? "below 0" : "not an amount") +
                        "; set to 0");
        text = "0";
    }

    // A boost ending further ahead than any grant reaches was granted under a clock set
    // ahead and since set back: it keeps the longest run a grant can give.
    void BoostEnd(std::string& text, const std::string& name, const LocalDateTime& now) {
        const LocalDateTime latest = now.AddSeconds(PlayerProfile::kLongestBoostSeconds);
        const std::optional<LocalDateTime> end = LocalDateTime::Parse(text);
        // Only the far side is limited: a text that does not parse or an end already past stays as
        // it is. An end 30 hours ahead is cut to 24 hours ahead.
        if (!end || *end <= latest) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" lies beyond the longest boost; cut to " +
                        latest.ToText());
        text = latest.ToText();
    }

    // A day still to come was counted under a clock set ahead: it is taken as today, so the
    // day count goes on from here.
    void Day(std::string& text, const std::string& name, const LocalDateTime& now) {
        const LocalDateTime today = now.Date();
        const std::optional<LocalDateTime> day = LocalDateTime::Parse(text);
        // Only the dates are compared, so a time later today passes, while one tomorrow is
        // replaced by today's date.
        if (!day || day->Date() <= today) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" is a day still to come; taken as today");
        text = today.ToText();
    }

    // An empty date-time is allowed (it means "now" or "never"); an unreadable one becomes empty.
    void DateTime(std::string& text, const std::string& name) {
        if (text.empty() || LocalDateTime::Parse(text)) return;
        lines.push_back("profile field " + name + " = \"" + text + "\" is not a date-time; cleared");
        text.clear();
    }

    void Gun(GunData& gun, const std::string& name) {
        Within(gun.rank, 1, ProfileFieldCheck::kMaxRank, name + " rank");
        Within(gun.card, 0, kNoLimit, name + " card");
        Within(gun.pres, 0, ProfileFieldCheck::kMaxPrestige, name + " pres");
        // The level comes last because its upper bound depends on the gun's prestige, which has to
        // be in range before the bound is worked out.
        Within(gun.level, 1, gun.getPrestigeLevel(), name + " level");
    }

    std::vector<std::string> lines;

private:
    void Set(int& value, int bound, const std::string& name, const char* side) {
        // The line is built before the assignment, so it still shows the rejected value.
        lines.push_back("profile field " + name + " = " + std::to_string(value) + " is " + side + " " +
                        std::to_string(bound) + "; set to " + std::to_string(bound));
        value = bound;
    }
};

}  // namespace

std::optional<BigNumber> ProfileFieldCheck::ReadAmount(std::string_view text) {
    try {
        const BigNumber value = BigNumber::ParseFromCharacterFormat(text);
        // A text can parse and still give infinity or no number at all; such a value is refused
        // like an unreadable text.
        if (!std::isfinite(value.v)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> ProfileFieldCheck::Repair(PlayerProfile& profile) {
    Repairs fix;
    fix.Within(profile.wave, 1, kMaxLevel, "wave");
    fix.Within(profile.reLv, 1, kMaxLevel, "reLv");
    fix.Within(profile.bl, 1, kMaxLevel, "bl");
    fix.Within(profile.gem, 0, kNoLimit, "gem");
    fix.Within(profile.cmBx, 0, kNoLimit, "cmBx");
    fix.Within(profile.rrBx, 0, kNoLimit, "rrBx");
    fix.Within(profile.epBx, 0, kNoLimit, "epBx");
    // IsFullWatchVideoStreak asks for more than 4, so 5 is the lowest full streak and also the
    // highest count kept.
    fix.Within(profile.wStr, 0, 5, "wStr");
    fix.Within(profile.ps, 0, kNoLimit, "ps");
    fix.Within(profile.plc, 1, kMaxLevel, "plc");
    fix.Amount(profile.gold, "gold");
    fix.Amount(profile.OG, "OG");
    fix.DateTime(profile.X2AS, "X2AS");
    fix.DateTime(profile.X2GE, "X2GE");
    fix.DateTime(profile.atTap, "atTap");
    fix.DateTime(profile.wStrT, "wStrT");
    fix.DateTime(profile.LOT, "LOT");
    fix.DateTime(profile.plD, "plD");
    // One clock reading serves all the checks below, so they judge by the same moment. The
    // DateTime calls ran first, leaving these texts either empty or readable.
    const LocalDateTime now = WallClock::Now();
    fix.BoostEnd(profile.X2AS, "X2AS", now);
    fix.BoostEnd(profile.X2GE, "X2GE", now);
    fix.BoostEnd(profile.atTap, "atTap", now);
    fix.Day(profile.plD, "plD", now);
    fix.Day(profile.wStrT, "wStrT", now);
    for (SkillBuild& skill : profile.spb) {
        fix.Within(skill.point, 0, SkillBuild::kMaxPoint, "spb skill " + std::to_string(skill.id) + " point");
    }
    for (GunData& gun : profile.gData) fix.Gun(gun, "gData gun " + std::to_string(gun.id));
    fix.Gun(profile.bb, "bb");
    for (CellData& cell : profile.boardData) {
        fix.Within(cell.level, 1, kMaxLevel, "boardData cell " + std::to_string(cell.id) + " level");
    }
    // Done after the loop over gData, so this entry does not go through Gun. A repaired profile
    // thus owns at least one gun.
    if (profile.gData.empty()) {
        fix.lines.push_back("profile field gData is empty; the player owns gun 1");
        profile.gData.emplace_back(1, 1, 0, 1, 0);
    }
    return fix.lines;
}

std::string ProfileFieldCheck::FirstUnknownGun(const PlayerProfile& profile, const GameData& data) {
    for (const GunData& gun : profile.gData) {
        if (data.GetGunConfig(gun.id) == nullptr) {
            return "profile field gData gun " + std::to_string(gun.id) + " has no gun record";
        }
    }
    return "";
}

std::string ProfileFieldCheck::FirstRepairNeeded(const ProfileJsonRead& read) {
    // These come first because the affected values were already replaced by the empty record's
    // while reading, so Repair could not notice them.
    if (!read.problems.empty()) return read.problems.front();
    // Repair writes into its argument, and the caller's read must stay as it was.
    PlayerProfile copy = read.profile;
    const std::vector<std::string> repairs = Repair(copy);
    if (!repairs.empty()) return repairs.front();
    // Reached only when Repair changed nothing. Loading would still alter such a profile, as
    // CheckGunKinds unlocks the gun or drops the cell.
    for (const CellData& cell : read.profile.boardData) {
        const auto owned = std::any_of(read.profile.gData.begin(), read.profile.gData.end(),
                                       [&cell](const GunData& gun) { return gun.id == cell.gunID; });
        if (!owned) {
            return "board cell " + std::to_string(cell.id) + " holds gun " + std::to_string(cell.gunID) +
                   ", which gData does not own";
        }
    }
    return "";
}

}  // namespace korvanta
