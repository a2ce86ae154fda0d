#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/game_data.h"
#include "config/kind_unlock.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace korvanta {
namespace {

class ShippedTablesTest : public ::testing::Test {
protected:
    // The log is cleared before loading, so the lines the first test reads come from this load.
    void SetUp() override {
        Log::ResetForTests();
        Log::SetQuiet(true);
        Resources::ResetForTests();
        m_Data.LoadDataTextsFromResources();
        m_Data.Load();
    }
    void TearDown() override {
        Resources::ResetForTests();
        Log::ResetForTests();
    }

    GameData m_Data;
};

TEST_F(ShippedTablesTest, LoadWithoutASingleError) {
    for (const std::string& line : Log::RecentLines()) {
        // "Err" covers both error prefixes, "Erro" for records and "Errr" for list items.
        EXPECT_NE(line.rfind("Err", 0), 0u) << line;
    }
    EXPECT_EQ(m_Data.EmptyTableReport(), "");
}

TEST_F(ShippedTablesTest, TextsThatCannotBeReadAreNamedAndLeaveTheirTablesEmpty) {
    // The fixture has already loaded the real tables, so the test changes the root, clears the log
    // and loads into a second GameData. TearDown resets Resources, which keeps the bad root away
    // from later tests.
    Resources::Instance().SetRoot("/nonexistent-korvanta-assets");
    Log::ResetForTests();
    Log::SetQuiet(true);
    GameData data;
    data.LoadDataTextsFromResources();
    data.Load();
    int unreadable = 0;
    for (const std::string& line : Log::RecentLines()) {
        // The condition is a bool added as 0 or 1, so this counts the lines that meet both parts.
        unreadable += line.rfind("Erro  Configuration text \"", 0) == 0 && line.find("cannot be read") != std::string::npos;
    }
    EXPECT_EQ(unreadable, 8);
    EXPECT_EQ(data.EmptyTableReport(),
              "Configuration tables missing, unreadable or empty: \"Gun\", \"Weapon\", \"Enemy\", \"NormalBox\", "
              "\"RareBox\", \"EpicBox\", \"GunPrice\", \"Skill\"");
}

TEST_F(ShippedTablesTest, EveryGunTheGameNamesHasItsWeaponAndPrice) {
    for (const int id : m_Data.GetActiveGunIDs()) {
        SCOPED_TRACE(id);
        const CharacterInfo* gun = m_Data.GetGunConfig(id);
        ASSERT_NE(gun, nullptr);
        // Must stop the test here: other code takes the first weapon of a gun without asking
        // whether there is one.
        ASSERT_FALSE(gun->weapons.empty());
        for (const int weapon : gun->weapons) {
            EXPECT_NE(m_Data.GetWeaponConfig(weapon), nullptr);
        }
        EXPECT_GT(m_Data.GetGunPrice(id), 0);
    }
    // The big gun reads gun 7 and weapon 7.
    ASSERT_NE(m_Data.GetGunConfig(7), nullptr);
    ASSERT_NE(m_Data.GetWeaponConfig(7), nullptr);
    EXPECT_GT(m_Data.GetWeaponConfig(7)->damage, 0);
}

// Each new kind is a step at its unlock, neither a dead card nor a new game: at equal gold it
// gives 0.5-3 times the damage per gold of the kind before it.
TEST_F(ShippedTablesTest, EveryKindAtItsUnlockIsWorthAStepOverTheOneBefore) {
    const std::vector<KindUnlock> kinds = KindUnlock::All(m_Data);
    ASSERT_EQ(kinds.size(), 5u);
    for (const KindUnlock& kind : kinds) {
        SCOPED_TRACE(kind.gun);
        EXPECT_GE(kind.ratio, 0.5);
        EXPECT_LE(kind.ratio, 3.0);
    }
}

// A box's gold is a gift of a few waves of kills, not the whole economy: every gold row pays
// 1-6 box gold units (each 1.7-5 waves of kill gold).
TEST_F(ShippedTablesTest, BoxGoldRowsPayAFewWavesOfKills) {
    for (const auto& rows : {m_Data.GetCommonBoxRewards(), m_Data.GetRareBoxRewards(), m_Data.GetEpicBoxRewards()}) {
        for (const BoxRewardPackage& row : rows) {
            if (row.itemPack.item != Item::GOLD) continue;
            SCOPED_TRACE(row.id);
            EXPECT_GE(row.itemPack.amount.ToDouble(), 1.0);
            EXPECT_LE(row.itemPack.amount.ToDouble(), 6.0);
        }
    }
}

TEST_F(ShippedTablesTest, EveryEnemyOfTheRotationExistsAndWalks) {
    for (int wave = 1; wave <= 6; ++wave) {
        // The id comes from the same wave-to-enemy rule the game offers, so a change of the
        // rotation is followed without editing this test.
        const CharacterInfo* enemy = m_Data.GetEnemyConfig(GameData::GetEnemyIDByWave(wave));
        ASSERT_NE(enemy, nullptr) << wave;
        EXPECT_GT(enemy->hp.ToDouble(), 0.0);
        EXPECT_GT(enemy->speed, 0.0f);
    }
}

// Every shoot pattern and bullet effect the combat offers is used by some gun.
TEST_F(ShippedTablesTest, GunsCoverBulletsLaserSlowPoisonAndAreaDamage) {
    // Each flag stays set once one gun has the trait, so the guns only have to cover the list
    // together.
    bool bullets = false, laser = false, slow = false, poison = false, area = false, multi = false;
    for (const int id : m_Data.GetActiveGunIDs()) {
        // Only the first weapon of each gun is looked at, and its gun and weapon records are taken
        // to exist.
        const PartInfo* w = m_Data.GetWeaponConfig(m_Data.GetGunConfig(id)->weapons.front());
        bullets = bullets || w->shootType == 0;
        laser = laser || w->shootType == 1;
        slow = slow || w->slowRate > 0;
        poison = poison || w->damageOverTime > 0;
        area = area || w->bulletAoeDamage > 0;
        multi = multi || w->bulletAmount > 1;
        // A search range above the drop range would pick enemies only to drop them.
        EXPECT_LE(w->GetAttackRangeByLevel(50), w->attackRange) << id;
        EXPECT_GT(w->GetAttackSpeedByLevel(50, false, 0.0f), 0.05f) << id;
    }
    EXPECT_TRUE(bullets && laser && slow && poison && area && multi);
}

TEST_F(ShippedTablesTest, BoxesHoldEnoughRowsForTheirDrawsAndOnlyValidRewards) {
    // Each box is paired with the number of draws made from it.
    const std::pair<std::vector<BoxRewardPackage>, std::size_t> boxes[] = {
        {m_Data.GetCommonBoxRewards(), 2}, {m_Data.GetRareBoxRewards(), 3}, {m_Data.GetEpicBoxRewards(), 5}};
    for (const auto& [rows, draws] : boxes) {
        // Strictly more rows than draws: the common box needs at least 3, the rare box 4 and the
        // epic box 6.
        EXPECT_GT(rows.size(), draws);
        for (const BoxRewardPackage& row : rows) {
            EXPECT_GT(row.chance, 0) << row.id;
            EXPECT_GT(row.itemPack.amount.ToDouble(), 0.0) << row.id;
            // A box row has no gun id, so cards from boxes are random cards.
            EXPECT_NE(row.itemPack.item, Item::GUN_CARD) << row.id;
        }
    }
}

TEST_F(ShippedTablesTest, GunsUnlockAtTheBossWavesThatGiveTheirFirstCard) {
    EXPECT_EQ(m_Data.GetUnlockGunLevel(1), 1);
    for (const int level : {5, 10, 20, 50, 100}) {
        const BoxRewardConfig* reward = m_Data.GetBoxRewardConfigByLevel(level);
        ASSERT_NE(reward, nullptr);
        // Ties a table built in code to one read from text. The box of wave 5 gives a card of gun
        // 2, for example, so gun 2 must have unlock level 5 in "GunPrice".
        EXPECT_EQ(m_Data.GetUnlockGunLevel(reward->rewards[0].id2), level);
    }
}

}  // namespace
}  // namespace korvanta
