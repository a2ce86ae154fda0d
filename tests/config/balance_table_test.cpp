/*
 * Checks the table that lists the balance values level by level, together with its CSV, text and
 * chart forms. The fixture loads a small data set on purpose: with only some guns, weapons and
 * enemies present, the same table shows filled cells and empty ones. Filled cells are compared
 * with the GameData formulas they should come from, so these tests cover which inputs each column
 * uses, not the curves themselves.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/balance_chart.h"
#include "config/balance_table.h"
#include "platform/log.h"

namespace korvanta {
namespace {

class BalanceTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        Log::SetQuiet(true);
        // Only enemies 1 and 2 exist, which are those of waves 4 and 5. Weapon 7, with damage 4,
        // is the one behind the big gun column. Growth per level is left out, so reload and bullet
        // amount stay the same at each level.
        m_Data.SetDataTexts({
            {"Gun", R"([{"ID":1,"Weapons":"1"},{"ID":6,"Weapons":"6"}])"},
            {"Weapon", R"([{"ID":1,"Damage":10,"AttackSpeed":0.5,"BulletAmount":2},
                          {"ID":6,"Damage":10,"AttackSpeed":3,"ShootType":1},{"ID":7,"Damage":4}])"},
            {"Enemy", R"([{"ID":1,"HP":10},{"ID":2,"HP":20}])"},
            {"GunPrice", R"([{"ID":1,"Price":100},{"ID":6,"Price":1}])"},
        });
        m_Data.Load();
    }
    void TearDown() override { Log::ResetForTests(); }

    static int Column(const std::string& name) {
        const std::vector<std::string>& columns = BalanceTable::ValueColumns();
        return static_cast<int>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    }
    // The cell must hold a value, since the optional is read without a check; use it only where
    // the records exist. A column name that is not in the list ends up past the last index, and
    // at() throws.
    static double Value(const BalanceTable::Row& row, const std::string& column) {
        return row.values.at(static_cast<std::size_t>(Column(column)))->ToDouble();
    }

    GameData m_Data;
};

TEST_F(BalanceTableTest, RowsCarryTheFormulasOfTheirLevel) {
    const BalanceTable table(m_Data, 4, 5);
    ASSERT_EQ(table.Rows().size(), 2u);
    const BalanceTable::Row& four = table.Rows()[0];
    EXPECT_EQ(four.enemyID, 1);
    EXPECT_DOUBLE_EQ(Value(four, "enemy_hp"), GameData::GetHP(4, BigNumber(10.0)).ToDouble());
    // Wave 4 is followed by the boss of wave 5, which is enemy 2.
    EXPECT_DOUBLE_EQ(Value(four, "boss_hp"), GameData::GetHP(5, BigNumber(20.0)).ToDouble());
    // A plain wave pays for ten enemies, while the boss wave in the row after it pays for a single
    // kill.
    EXPECT_DOUBLE_EQ(Value(four, "wave_gold"), 10 * GameData::GetEnemyGoldEarn(4).ToDouble());
    EXPECT_DOUBLE_EQ(Value(table.Rows()[1], "wave_gold"), GameData::GetEnemyGoldEarn(5).ToDouble());
    EXPECT_DOUBLE_EQ(Value(four, "package_cost"), GameData::GetSpawnGunCost(4).ToDouble());
    EXPECT_DOUBLE_EQ(Value(four, "big_gun_damage"),
                     GameData::GetBigGunDamage(4, BigNumber(4.0), BigNumber(0.0)).ToDouble());
    EXPECT_DOUBLE_EQ(Value(four, "offline_per_hour"), GameData::GetOfflineIncome(4, 3600).ToDouble());
    EXPECT_DOUBLE_EQ(Value(four, "gun1_level_price"), GameData::GetUpgradeGunPrice(4, BigNumber(100.0)).ToDouble());
    // Two bullets every 0.5 s (reload 0.5 - 0 x level).
    EXPECT_NEAR(Value(four, "gun1_dps"), GameData::GetDamage(4, BigNumber(10.0), BigNumber(0.0)).ToDouble() * 4,
                1e-9);
    // A laser hits on each of 90 frames of its 1.5 s burn with a fifth of its damage, every 3 s.
    EXPECT_NEAR(Value(four, "gun6_dps"), GameData::GetDamage(4, BigNumber(10.0), BigNumber(0.0)).ToDouble() * 6,
                1e-9);
}

TEST_F(BalanceTableTest, ValuesOfMissingRecordsStayEmpty) {
    const BalanceTable table(m_Data, 2, 2);  // wave 2 is enemy 5, not in this table
    const BalanceTable::Row& row = table.Rows()[0];
    EXPECT_FALSE(row.values[static_cast<std::size_t>(Column("enemy_hp"))].has_value());
    EXPECT_FALSE(row.values[static_cast<std::size_t>(Column("gun2_dps"))].has_value());
    const std::string csv = table.ToCsv();
    // The leading line break ties the match to the start of a line: level 2, enemy 5, then an
    // empty cell. The enemy id is filled even so, because it follows from the wave and needs no
    // record.
    EXPECT_NE(csv.find("\n2,5,,"), std::string::npos) << csv;
    EXPECT_NE(table.ToText().find(" - "), std::string::npos);
}

TEST_F(BalanceTableTest, CsvHasAHeaderAndOneLinePerLevelInScientificNotation) {
    const BalanceTable table(m_Data, 1, 100);
    std::istringstream csv(table.ToCsv());
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) {
        lines.push_back(line);
    }
    // A header and the levels 1 to 100, both ends included, so the index of a line is also its
    // level.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0].rfind("level,enemy_id,enemy_hp,boss_hp,gold_per_kill,", 0), 0u);
    EXPECT_EQ(lines[1].rfind("1,4,,", 0), 0u) << lines[1];  // enemy 4 is missing here
    EXPECT_EQ(lines[4].rfind("4,1,2.94500e+01,", 0), 0u) << lines[4];  // 1.31^4 x 10
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(BalanceTableLogTest, Log10ReadsHugeValuesWithoutOverflow) {
    // The second argument counts steps of a thousand, so this is 10^600, far beyond what a double
    // can hold. The logarithm therefore has to come from the two parts: 0 + 3 x 200.
    EXPECT_DOUBLE_EQ(*BalanceTable::Log10(BigNumber(1.0, 200)), 600.0);
    EXPECT_NEAR(*BalanceTable::Log10(BigNumber(2.5, 1)), std::log10(2500.0), 1e-12);
    // Zero has no logarithm, so the result is empty instead of minus infinity.
    EXPECT_FALSE(BalanceTable::Log10(BigNumber(0.0)).has_value());
}

TEST_F(BalanceTableTest, ChartDrawsOneCurveWithLegendPerMainColumn) {
    const BalanceTable table(m_Data, 1, 30);
    const std::string svg = BalanceChart(table).ToSvg();
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    std::size_t curves = 0;
    // Starting one character further on each time keeps the search from finding the same curve
    // again.
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) {
        ++curves;
    }
    // One line per main column, although enemy_hp has values only in the waves of enemies 1 and 2:
    // gaps do not split a curve into several.
    EXPECT_EQ(curves, 8u);
    EXPECT_NE(svg.find(">enemy_hp</text>"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace korvanta
