#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/game_data.h"
#include "foundation/big_number.h"

namespace korvanta {

// The designer's balance table: for each level (wave) the numbers that are tuned, straight
// from GameData's formulas and tables. A value whose record is missing stays empty.
class BalanceTable {
public:
    static constexpr int kMaxLevel = 1000;

    struct Row {
        int level = 0;
        int enemyID = 0;
        std::vector<std::optional<BigNumber>> values;  // one per ValueColumns() entry
    };

    // The value columns after "level" and "enemy_id".
    static const std::vector<std::string>& ValueColumns();

    // Levels from..to, both included (1 <= from <= to <= kMaxLevel; the caller checks).
    BalanceTable(const GameData& data, int from, int to);

    const std::vector<Row>& Rows() const { return m_Rows; }

    // Aligned columns with short number texts (1.5K), for reading in a terminal.
    std::string ToText() const;
    // A header line and one line per level; numbers in scientific notation so any size fits.
    std::string ToCsv() const;

    // Damage per second of a fresh gun (rank 1, no prestige) merged to that level: damage per
    // hit x hits per shot / reload. Poison ticks and area blasts come on top.
    static std::optional<BigNumber> GunDps(const GameData& data, int gunID, int level);

    // log10 of a positive value, read from its mantissa and exponent so that no size overflows;
    // nothing for zero or less.
    static std::optional<double> Log10(const BigNumber& value);

private:
    static Row MakeRow(const GameData& data, int level);

    std::vector<Row> m_Rows;
};

}  // namespace korvanta
