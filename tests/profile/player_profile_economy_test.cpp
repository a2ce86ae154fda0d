/*
 * Checks the rules by which gold, gems, boxes, guns, skills and board cells change in play,
 * starting from a newly created profile. Many calls reach beyond the field they change: they raise
 * events on the event bus, run the board callback or add to the gold ledger, and the tests watch
 * those effects next to the returned values. The ledger and the callback are static and outlive a
 * single profile. Costs of a rank come from GameData, so the expected values follow the tables.
 * The last tests take GunData and SkillBuild on their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/box_type.h"
#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "platform/game_object.h"
#include "profile/gold_ledger.h"
#include "profile/kill_reward.h"
#include "profile/player_profile.h"
#include "profile_fixture.h"

namespace korvanta {
namespace {

// Counts the events the profile raises, through a real bus.
class EventCounter {
public:
    // The bus is created first, since listening needs it. The listeners hold this, so a counter
    // must stay where it is and alive for as long as its events can be raised.
    explicit EventCounter(std::vector<std::string> names) {
        GameObject::Create("Events")->AddComponent<EventManager>();
        for (const std::string& name : names) {
            EventManager::StartListening(name, EventListener([this, name] { ++m_Counts[name]; }));
        }
    }
    // Not const, because reading a name that was not raised yet inserts it with a count of 0.
    int operator[](const std::string& name) { return m_Counts[name]; }

private:
    std::map<std::string, int> m_Counts;
};

class PlayerProfileEconomyTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        profile.CreateNewProfile();
    }
    // GoogleTest builds a new fixture object for each test, so no change carries over to the next
    // one.
    PlayerProfile profile;
};

TEST_F(PlayerProfileEconomyTest, ANewPlayerStartsWithTwentyGoldABoxOfEachKindAndGunOne) {
    EXPECT_EQ(profile.GetGold(), BigNumber(20));
    EXPECT_EQ(profile.gold, "20");
    EXPECT_EQ(profile.GetGem(), 0);
    for (const BoxType box : {BoxType::COMMON, BoxType::RARE, BoxType::EPIC}) EXPECT_EQ(profile.GetRemainBox(box), 1);
    ASSERT_EQ(profile.gData.size(), 1u);
    // The arguments are id, rank, cards, level and prestige, in that order.
    EXPECT_EQ(profile.gData[0], GunData(1, 1, 0, 1, 0));
    EXPECT_EQ(profile.GetBigGunData(), GunData(7, 1, 0, 1, 0));
    EXPECT_EQ(profile.GetBigGunLevel(), 1);
    EXPECT_EQ(profile.GetSpawningLevel(), BigNumber(1));
    // Gun 1 is the only one owned, so each draw has to give it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(profile.GetRandomSpawnGun(), 1);
    EXPECT_TRUE(profile.IsGoodToGetFreeBox());
}

// The pacing tools read where the gold came from: every payment counts to the total, a kill's
// also to the kills; a box is told in waves of kill gold of the wave it was opened at.
TEST_F(PlayerProfileEconomyTest, TheLedgerTellsKillGoldFromEveryOtherPayment) {
    // The ledger is static and may still hold gold earned in earlier tests.
    GoldLedger::ResetForTests();
    KillReward::Pay(profile, 6);
    KillReward::Pay(profile, 5);  // a boss pays 20 kills
    profile.AddGold(BigNumber(100));
    profile.AddGold(BigNumber(-7));  // refused, not earned
    // The sum adds no boss factor of its own: what GetEnemyGoldEarn(5) tells is what the kill
    // pays.
    const double kills = (GameData::GetEnemyGoldEarn(6) + GameData::GetEnemyGoldEarn(5)).ToDouble();
    EXPECT_DOUBLE_EQ(GoldLedger::KillEarned().ToDouble(), kills);
    EXPECT_DOUBLE_EQ(GoldLedger::TotalEarned().ToDouble(), kills + 100.0);
    // Twelve waves' worth of kill gold at wave 30 is told as 12, and a box without gold as 0. The
    // first is compared with a tolerance because it went through a multiplication and a division.
    GoldLedger::BoxOpened(GoldLedger::WaveKillGold(30) * BigNumber(12), 30);
    GoldLedger::BoxOpened(BigNumber(), 31);
    const std::vector<double> boxes = GoldLedger::TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0], 12.0, 1e-9);
    EXPECT_EQ(boxes[1], 0.0);
    EXPECT_TRUE(GoldLedger::TakeBoxes().empty()) << "each box is told once";
}

TEST_F(PlayerProfileEconomyTest, GoldIgnoresNonPositiveAmountsAndNeverGoesBelowZero) {
    EXPECT_EQ(profile.AddGold(BigNumber(0)), BigNumber(20));
    EXPECT_EQ(profile.AddGold(BigNumber(-5)), BigNumber(20));
    EXPECT_EQ(profile.gold, "20");
    // The second argument counts steps of a thousand, so this is 1500. With the 20 held it makes
    // 1520, which covers 1519 but not 1521.
    profile.AddGold(BigNumber(1.5, 1));
    EXPECT_EQ(profile.GetGold(), BigNumber(1.52, 1));
    EXPECT_EQ(profile.gold, BigNumber(1.52, 1).ToString());
    EXPECT_TRUE(profile.IsEnoughGold(BigNumber(1519)));
    EXPECT_FALSE(profile.IsEnoughGold(BigNumber(1521)));
    profile.ConsumeGold(BigNumber(20));
    EXPECT_EQ(profile.GetGold(), BigNumber(1.5, 1));
    // A million is far more than the 1500 held. Gold is not refused here but drops to 0, and its
    // text follows.
    EXPECT_EQ(profile.ConsumeGold(BigNumber(1, 2)), BigNumber());
    EXPECT_EQ(profile.gold, "0");
}

TEST_F(PlayerProfileEconomyTest, GemsRaiseUpdateGemAndRefuseToGoNegative) {
    EventCounter events({"UpdateGem"});
    EXPECT_EQ(profile.AddGem(0, true), 0);
    EXPECT_EQ(events["UpdateGem"], 0);
    // With false the gems are added without raising the event.
    EXPECT_EQ(profile.AddGem(3, false), 3);
    EXPECT_EQ(events["UpdateGem"], 0);
    EXPECT_EQ(profile.AddGem(0, true), 3);
    // Asking for more than is held takes nothing, so 3 stays 3, where gold would have gone to 0.
    EXPECT_EQ(profile.ConsumeGem(5), 3);
    // Counts the two calls above together.
    EXPECT_EQ(events["UpdateGem"], 1);
    EXPECT_TRUE(profile.IsEnoughGem(3));
    EXPECT_EQ(profile.ConsumeGem(2), 1);
    EXPECT_EQ(events["UpdateGem"], 2);
    EXPECT_EQ(profile.AddGem(4, true), 5);
    EXPECT_EQ(events["UpdateGem"], 3);
}

TEST_F(PlayerProfileEconomyTest, BoxesCountByKind) {
    profile.AddBox(BoxType::RARE, 2);
    profile.AddBox(BoxType::EPIC, 5);
    profile.AddBox(static_cast<BoxType>(9), 4);  // no such kind: nothing changes
    // Each kind starts at one box, so 1 + 2 rare make 3 and 1 + 5 epic make 6. Common still being
    // 1 shows that the unknown kind was not added to it.
    EXPECT_EQ(profile.GetRemainBox(BoxType::COMMON), 1);
    EXPECT_EQ(profile.GetRemainBox(BoxType::RARE), 3);
    EXPECT_EQ(profile.GetRemainBox(BoxType::EPIC), 6);
    EXPECT_EQ(profile.GetRemainBox(static_cast<BoxType>(9)), 1);  // any other kind reads the common count
}

TEST_F(PlayerProfileEconomyTest, CardsForAnUnownedGunUnlockItAndMakeItDrawable) {
    profile.AddGunCard(4, 3);
    ASSERT_NE(profile.GetGunData(4), nullptr);
    // All three cards are still there, so unlocking the gun costs none.
    EXPECT_EQ(*profile.GetGunData(4), GunData(4, 1, 3, 1, 0));
    std::set<int> drawn;
    // Were both guns equally likely, 200 draws would miss one of them with a chance of about 2 in
    // 2^200, so the exact comparison below is steady.
    for (int i = 0; i < 200; ++i) drawn.insert(profile.GetRandomSpawnGun());
    EXPECT_EQ(drawn, (std::set<int>{1, 4}));
    profile.AddGunCard(4, 2);
    EXPECT_EQ(profile.GetGunData(4)->card, 5);
    EXPECT_EQ(profile.gData.size(), 2u);
    EXPECT_EQ(profile.GetGunData(9), nullptr);
}

TEST_F(PlayerProfileEconomyTest, LevelAndPrestigeRebuildTheMinimumLevelAndCallTheBoardCheck) {
    int checks = 0;
    // The callback is static and refers to a local variable, so it is valid only while this test
    // runs.
    PlayerProfile::SetCheckWeakerGunCallback([&checks] { ++checks; });
    EXPECT_EQ(profile.GetGunMinLevel(3), 1);  // not owned
    profile.GunLevelUp(1);
    profile.GunLevelUp(1);
    EXPECT_EQ(profile.GetGunMinLevel(1), 3);
    EXPECT_EQ(checks, 2);
    profile.UnlockGun(2);
    EXPECT_EQ(profile.GetGunMinLevel(2), 1);
    // Written directly to reach the cap of 25 without 22 more level-ups, each of which would add
    // to the count of checks.
    profile.gData[0].level = 25;
    profile.GunPrestige(1);
    EXPECT_EQ(*profile.GetGunData(1), GunData(1, 1, 0, 1, 1));
    // The minimum level was 3 and has to follow the prestige down to 1.
    EXPECT_EQ(profile.GetGunMinLevel(1), 1);
    // Unlocking gun 2 and the prestige add one call between them.
    EXPECT_EQ(checks, 3);
    profile.GunLevelUp(6);  // not owned: nothing happens
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(profile.GetGunData(6), nullptr);
}

TEST_F(PlayerProfileEconomyTest, RankUpPaysTheCardsOfTheRankHeld) {
    const int cost = GameData::GetCardToUpgradeRank(1);
    // Two cards above the cost of rank 1 remain after the rise, and they are too few for the next
    // rank.
    profile.AddGunCard(1, cost + 2);
    ASSERT_TRUE(profile.GetGunData(1)->IsGoodToRankUp());
    profile.GunRankUp(1);
    EXPECT_EQ(profile.GetGunData(1)->rank, 2);
    EXPECT_EQ(profile.GetGunData(1)->card, 2);
    EXPECT_FALSE(profile.GetGunData(1)->IsGoodToRankUp());
}

TEST_F(PlayerProfileEconomyTest, BigGunLevelsRaiseUpgradeBigGunAndCardsRankItUp) {
    EventCounter events({"UpgradeBigGun"});
    EXPECT_EQ(profile.LevelUpBigGun(), 2);
    EXPECT_EQ(events["UpgradeBigGun"], 1);
    // The spawning level rises from 1 to 2 together with the big gun's level.
    EXPECT_EQ(profile.GetSpawningLevel(), BigNumber(2));
    // Exactly the cost, so having just enough is accepted and leaves 0 cards.
    profile.AddBigGunCard(GameData::GetCardToUpgradeRank(1));
    profile.RankUpBigGun();
    EXPECT_EQ(events["UpgradeBigGun"], 2) << "the big gun on the board takes its new rank";
    EXPECT_EQ(profile.GetBigGunRank(), 2);
    EXPECT_EQ(profile.GetBigGunCard(), 0);
    EXPECT_EQ(profile.GetBigGunData().id, 7);
}

TEST_F(PlayerProfileEconomyTest, SkillsAreCreatedOnFirstLevelUp) {
    // Asking for a skill does not create it. The first level-up does and counts as a point, so two
    // calls give 2 of 10.
    EXPECT_EQ(profile.GetSkillBuild(3), nullptr);
    profile.LevelUpSkill(3);
    profile.LevelUpSkill(3);
    ASSERT_NE(profile.GetSkillBuild(3), nullptr);
    EXPECT_EQ(profile.GetSkillBuild(3)->GetPoint(), 2);
    EXPECT_EQ(profile.GetSkillBuild(3)->GetLevelProgressString(), "2/10");
    profile.AddSkillPoint();
    profile.AddSkillPoint();
    profile.ConsumeSkillPoint();
    // Two points added and one used leave 1, so the level-ups above did not draw on them.
    EXPECT_EQ(profile.GetSkillPoint(), 1);
}

TEST_F(PlayerProfileEconomyTest, BoardCellsLiveInTheMapAndTheListFollowsOnClear) {
    profile.SetCellData(5, 2, 3);
    profile.SetCellData(1, 1, 1);
    // The arguments are cell, gun and level. A second call for cell 5 replaces what it held.
    profile.SetCellData(5, 4, 6);
    EXPECT_TRUE(profile.boardData.empty());  // stale until a save or a clear
    ASSERT_NE(profile.GetCellData(5), nullptr);
    EXPECT_EQ(*profile.GetCellData(5), (CellData{5, 4, 6}));
    profile.ClearCellData(42);  // not on the board: the list is still rebuilt
    // The rebuilt list is in order of the cell number: cell 1 comes first although cell 5 was set
    // before it.
    EXPECT_EQ(profile.boardData, (std::vector<CellData>{{1, 1, 1}, {5, 4, 6}}));
    profile.ClearCellData(1);
    EXPECT_EQ(profile.boardData, (std::vector<CellData>{{5, 4, 6}}));
    EXPECT_EQ(profile.GetCellData(1), nullptr);
    EXPECT_EQ(profile.GetCellData().size(), 1u);
}

TEST_F(PlayerProfileEconomyTest, GunListIsACopy) {
    std::vector<GunData> copy = profile.GetGunDatas();
    copy[0].level = 9;
    EXPECT_EQ(profile.gData[0].level, 1);
}

TEST(GunDataTest, RulesOfRankLevelAndPrestige) {
    // Level 25 is the cap without a prestige, so the gun can only take one. Its first prestige
    // sets the level to 1 and raises the cap to 50, which turns both answers round.
    GunData gun(3, 1, 4, 25, 0);
    EXPECT_FALSE(gun.IsGoodToLevelUp());
    EXPECT_TRUE(gun.IsGoodToPrestige());
    EXPECT_FLOAT_EQ(gun.getLevelProgress(), 1.0f);
    EXPECT_EQ(gun.getLevelProgressString(), "25/25");
    gun.prestige();
    EXPECT_EQ(gun.level, 1);
    EXPECT_EQ(gun.pres, 1);
    EXPECT_EQ(gun.getPrestigeLevel(), 50);
    EXPECT_EQ(gun.getPrestigeBonusDamagePer(), 25);
    EXPECT_TRUE(gun.IsGoodToLevelUp());
    EXPECT_FALSE(gun.IsGoodToPrestige());
    gun.levelUp();
    EXPECT_EQ(gun.getLevelProgressString(), "2/50");
    const int cost = GameData::GetCardToUpgradeRank(1);
    // The 4 cards the gun was made with are still there, so neither prestige nor level-up uses
    // cards.
    EXPECT_EQ(gun.getRankProgressString(), "4/" + std::to_string(cost));
    EXPECT_FLOAT_EQ(gun.getRankProgress(), 4.0f / cost);
}

// The card bar fills exactly when the rank-up button may show: one card short is not full.
TEST(GunDataTest, CardBarIsFullExactlyWhenARankUpIsPossible) {
    for (const int rank : {1, 2, 3, 4, 5, 9}) {
        const int cost = GameData::GetCardToUpgradeRank(rank);
        // One card short, exact and above the cost. The text is not cut at the cost: with 3 cards
        // too many it shows the larger number first.
        for (const int card : {cost - 1, cost, cost + 3}) {
            SCOPED_TRACE(testing::Message() << "rank " << rank << ", cards " << card);
            const GunData gun(1, rank, card, 1, 0);
            EXPECT_EQ(gun.IsGoodToRankUp(), gun.getRankProgress() >= 1.0f);
            EXPECT_EQ(gun.getRankProgressString(), std::to_string(card) + "/" + std::to_string(cost));
        }
    }
}

TEST(SkillBuildTest, TenPointsIsTheMaximum) {
    // Skill 2 with 9 points, one short of the maximum, so a single level-up fills the bar.
    SkillBuild build(2, 9);
    EXPECT_FALSE(build.IsMax());
    build.LevelUp();
    EXPECT_TRUE(build.IsMax());
    EXPECT_FLOAT_EQ(build.GetLevelProgress(), 1.0f);
    EXPECT_EQ(build.GetLevelProgressString(), "10/10");
}

}  // namespace
}  // namespace korvanta
