/*
 * Computes the balance figures of each level from GameData's formulas and prints them as aligned
 * text or CSV. The constructor asks MakeRow for one row a level; GunDps and WaveHp supply the
 * values that depend on a gun, weapon or enemy record. A row's values have no names of their own:
 * they match ValueColumns by position alone, so both places must change together. A missing record
 * travels as an empty optional until ToText or ToCsv decides how to show it.
 */
#include "config/balance_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "foundation/utilss.h"

namespace korvanta {

namespace {

// Multiplies one kill's gold into the gold of a non-boss wave: 5 a kill gives 50.
constexpr int kNormalWaveEnemies = 10;
constexpr double kSecondsPerHour = 3600.0;
// Serves as a weapon id here: MakeRow looks the big gun's weapon up directly under this number.
constexpr int kBigGunID = 7;
constexpr int kFirstGun = 1;
constexpr int kLastGun = 6;
// A laser burns for kLaserBurnSeconds per shot and deals a fifth of its damage on every frame
// of contact, so its damage per shot depends on the frame rate.
constexpr double kLaserBurnSeconds = 1.5;
constexpr double kFramesPerSecond = 60.0;
// With the two values above, one laser shot counts as 1.5 x 60 / 5 = 18 full hits. The decimals
// matter: the integer division 1 / 5 would give 0.
constexpr double kLaserFrameShare = 1.0 / 5.0;

// The enemy of the wave supplies the base hit points and GetHP scales them to the level; without
// an enemy record there is no value.
std::optional<BigNumber> WaveHp(const GameData& data, int level) {
    const CharacterInfo* enemy = data.GetEnemyConfig(GameData::GetEnemyIDByWave(level));
    if (enemy == nullptr) {
        return std::nullopt;
    }
    return GameData::GetHP(level, enemy->hp);
}

// Small values keep their decimals (2.4); from 1000 on the game's own short form (1.5K).
std::string Short(const BigNumber& value) {
    if (value < BigNumber(1000.0)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3g", value.ToDouble());
        return text;
    }
    return value.ToString3();
}

// Builds the text from the logarithm, so a number too large for a double still prints: 1500 has
// log 3.176, hence exponent 3, mantissa 1.5 and "1.50000e+03". Missing, negative and non-finite
// values give an empty cell, zero gives "0".
std::string Scientific(const std::optional<BigNumber>& value) {
    if (!value) {
        return "";
    }
    const std::optional<double> log = BalanceTable::Log10(*value);
    if (!log) {
        return value->ToDouble() == 0.0 ? "0" : "";
    }
    // Rounding down, not toward zero, keeps the mantissa at 1 or more for values below 1: 0.5 has
    // log -0.301, so exponent -1 and mantissa 5.
    int exponent = static_cast<int>(std::floor(*log));
    double mantissa = std::pow(10.0, *log - exponent);
    if (mantissa >= 9.999995) {  // rounding would print 10.00000
        mantissa /= 10.0;
        ++exponent;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.5fe%+03d", mantissa, exponent);
    return text;
}

}  // namespace

// Judges a gun by the first weapon in its list. No gun record, no weapon in the list or no weapon
// record each give an empty result.
std::optional<BigNumber> BalanceTable::GunDps(const GameData& data, int gunID, int level) {
    const CharacterInfo* gun = data.GetGunConfig(gunID);
    if (gun == nullptr || gun->weapons.empty()) {
        return std::nullopt;
    }
    const PartInfo* weapon = data.GetWeaponConfig(gun->weapons.front());
    if (weapon == nullptr) {
        return std::nullopt;
    }
    const BigNumber damage = GameData::GetDamage(level, BigNumber(static_cast<double>(weapon->damage)),
                                                 GameData::GetRankBonusDamage(1));
    // A laser counts as a fixed number of full hits; other weapons count one hit for each bullet
    // fired at this level.
    const double hitsPerShot = weapon->IsLaser()
                                   ? kLaserBurnSeconds * kFramesPerSecond * kLaserFrameShare
                                   : static_cast<double>(weapon->GetBulletAmountByLevel(level));
    const double reload = weapon->GetAttackSpeedByLevel(level, false, 0.0f);
    // Two bullets every 0.5 seconds make a factor of 4, so 10 damage becomes 40 a second.
    return damage * BigNumber(hitsPerShot / reload);
}

// Built once, on first use: 8 fixed columns, then 6 of damage and 6 of prices, 20 in all. MakeRow
// must push its values in exactly this order.
const std::vector<std::string>& BalanceTable::ValueColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names = {"enemy_hp",         "boss_hp",       "gold_per_kill",
                                          "wave_gold",        "package_cost",  "big_gun_price",
                                          "big_gun_damage",   "offline_per_hour"};
        for (int gun = kFirstGun; gun <= kLastGun; ++gun) {
            names.push_back("gun" + std::to_string(gun) + "_dps");
        }
        for (int gun = kFirstGun; gun <= kLastGun; ++gun) {
            names.push_back("gun" + std::to_string(gun) + "_level_price");
        }
        return names;
    }();
    return columns;
}

// Nothing is checked here; a from above to simply leaves the table without rows.
BalanceTable::BalanceTable(const GameData& data, int from, int to) {
    for (int level = from; level <= to; ++level) {
        m_Rows.push_back(MakeRow(data, level));
    }
}

// Each level is read three ways: the wave of that number (its enemies, their gold), the big
// gun at that level (package price, big-gun price and tap damage) and every gun kind at that
// level (damage per second and the gold to raise it one more level).
BalanceTable::Row BalanceTable::MakeRow(const GameData& data, int level) {
    Row row;
    row.level = level;
    row.enemyID = GameData::GetEnemyIDByWave(level);
    // A boss wave is a level that is its own next milestone.
    const bool bossWave = level == Utilss::GetNextMilestone(level);
    const BigNumber gold = GameData::GetEnemyGoldEarn(level);
    const PartInfo* bigGunWeapon = data.GetWeaponConfig(kBigGunID);

    row.values.push_back(WaveHp(data, level));
    // The boss ahead is the one of the next milestone, so on a boss wave this equals the value
    // before it.
    row.values.push_back(WaveHp(data, Utilss::GetNextMilestone(level)));
    row.values.push_back(gold);
    // A boss wave pays for one kill, another wave for ten.
    row.values.push_back(gold * BigNumber(bossWave ? 1.0 : static_cast<double>(kNormalWaveEnemies)));
    row.values.push_back(GameData::GetSpawnGunCost(level));
    row.values.push_back(GameData::GetUpgradeBigGunPrice(level));
    // The explicit optional gives both branches a common type; a plain BigNumber beside nullopt
    // would not compile.
    row.values.push_back(bigGunWeapon == nullptr
                             ? std::nullopt
                             : std::optional<BigNumber>(GameData::GetBigGunDamage(
                                   level, BigNumber(static_cast<double>(bigGunWeapon->damage)),
                                   GameData::GetRankBonusDamage(1))));
    row.values.push_back(GameData::GetOfflineIncome(level, kSecondsPerHour));
    for (int gun = kFirstGun; gun <= kLastGun; ++gun) {
        row.values.push_back(GunDps(data, gun, level));
    }
    // A second loop, not one shared with the damage values, because the price columns come after
    // all the damage columns.
    for (int gun = kFirstGun; gun <= kLastGun; ++gun) {
        row.values.push_back(data.GetGunConfig(gun) == nullptr
                                 ? std::nullopt
                                 : std::optional<BigNumber>(GameData::GetUpgradeGunPrice(
                                       level, BigNumber(static_cast<double>(data.GetGunPrice(gun))))));
    }
    return row;
}

std::optional<double> BalanceTable::Log10(const BigNumber& value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is turned
    // away along with zero and negatives.
    if (!(value.v > 0.0) || !std::isfinite(value.v)) {
        return std::nullopt;
    }
    // The value is v x 1000^m, so each step of m adds 3: v = 1.5 and m = 2 give 0.176 + 6 = 6.176.
    return std::log10(value.v) + 3.0 * value.m;
}

// Formats all cells before printing, since a column's width is known only once its longest text
// has been seen.
std::string BalanceTable::ToText() const {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> header = {"level", "enemy"};
    header.insert(header.end(), ValueColumns().begin(), ValueColumns().end());
    cells.push_back(header);
    for (const Row& row : m_Rows) {
        std::vector<std::string> line = {std::to_string(row.level), std::to_string(row.enemyID)};
        for (const std::optional<BigNumber>& value : row.values) {
            line.push_back(value ? Short(*value) : "-");
        }
        cells.push_back(line);
    }
    // One width for each header cell; a row with more values than ValueColumns has names would
    // index past the end.
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& line : cells) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], line[i].size());
        }
    }
    std::ostringstream out;
    for (const auto& line : cells) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Pads on the left so numbers line up at their right edge: "1.5K" in a column 6 wide
            // gets two spaces. The subtraction cannot wrap, as the width is the column's maximum.
            out << (i == 0 ? "" : "  ") << std::string(widths[i] - line[i].size(), ' ') << line[i];
        }
        out << '\n';
    }
    return out.str();
}

std::string BalanceTable::ToCsv() const {
    std::ostringstream out;
    out << "level,enemy_id";
    for (const std::string& column : ValueColumns()) {
        out << ',' << column;
    }
    out << '\n';
    for (const Row& row : m_Rows) {
        out << row.level << ',' << row.enemyID;
        for (const std::optional<BigNumber>& value : row.values) {
            // A missing value leaves its cell empty but keeps the comma, so later columns stay in
            // place.
            out << ',' << Scientific(value);
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace korvanta
