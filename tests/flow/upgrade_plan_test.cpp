/*
 * Checks which single step the upgrade plan picks in a given situation. Each case takes the same
 * base situation, changes a few fields, and compares the step returned with the expected one.
 * Together the cases fix an order: free boosts, then boxes, then ranks, then level-ups by damage
 * per gold, with a boost video only when no level-up can be paid. A prestige goes ahead of a
 * level-up, but needs a video that is due and enough gold to buy the levels back. An empty step
 * means there is nothing to do now.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/box_type.h"
#include "game/upgrade_plan.h"

namespace korvanta {
namespace {

using Kind = UpgradeStep::Kind;
using Gun = UpgradeSituation::Gun;

// A gun kind below its caps whose pieces fire firepower damage a second.
Gun GunKind(int id, double price, double firepower) {
    // The values are positional: id, price, whether it can level up, two more flags, whether it
    // stands at its prestige cap, and the price of buying the levels back. A new field in the
    // middle of Gun would shift them.
    Gun gun{id, BigNumber(price), true, false, false, BigNumber()};
    gun.firepower = firepower;
    return gun;
}

// A player with 1000 gold, guns 1 and 2 below their caps (gun 1's next level at 300, gun 2's
// at 500, both firing 100 a second), the big gun's next level at 800 (its taps 100 a
// second), nothing free left and no box.
UpgradeSituation Base() {
    // In damage per gold the choices start at 100 / 300 = 0.33 for gun 1, 100 / 500 = 0.2 for gun
    // 2 and 100 / 800 = 0.125 for the big gun, so gun 1 wins unless a case changes something. No
    // video is due until a case says so.
    UpgradeSituation s;
    s.gold = BigNumber(1000);
    s.guns = {GunKind(1, 300, 100), GunKind(2, 500, 100)};
    s.bigGunReachable = true;
    s.bigGunPrice = BigNumber(800);
    s.bigGunFirepower = 100;
    return s;
}

// Gun id at its prestige cap, firing firepower, its levels bought back for buyBack.
Gun AtPrestigeCap(int id, double firepower, double buyBack) {
    Gun gun{id, BigNumber(500), false, false, true, BigNumber(buyBack)};
    gun.firepower = firepower;
    return gun;
}

// The change is a plain function pointer, so the lambdas in the cases must not capture anything.
// The name is shown on failure only; the test names are built from the index because these
// sentences are not valid test names.
struct PlanCase {
    std::string name;
    void (*change)(UpgradeSituation&);
    UpgradeStep expected;
};

class UpgradePlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(UpgradePlanTest, PicksWhatADecentPlayerDoesNext) {
    UpgradeSituation situation = Base();
    GetParam().change(situation);
    EXPECT_EQ(UpgradePlan::Next(situation), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Situations, UpgradePlanTest,
    ::testing::Values(
        PlanCase{"the most damage per gold, all else equal the cheapest", [](UpgradeSituation&) {}, {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"a kind that fires far more is levelled first though dearer",
                 [](UpgradeSituation& s) { s.guns[1].firepower = 1000; }, {Kind::LEVEL_UP_GUN, 2}},
        PlanCase{"a kind with nothing on the board waits behind one that fires",
                 [](UpgradeSituation& s) {
                     // Gun 1 is still the cheapest at 300 but adds 0 damage for it, while gun 2
                     // gives 0.2 per gold.
                     s.guns[0].firepower = 0;
                     s.bigGunFirepower = 0;
                 },
                 {Kind::LEVEL_UP_GUN, 2}},
        PlanCase{"the big gun when its cap holds the kinds that fire most",
                 [](UpgradeSituation& s) {
                     // On its own taps the big gun gives only 0.125 per gold, less than gun 2's
                     // 0.2. It wins because the 1000 of the gun it holds back count for it: 1000 /
                     // 800 is already 1.25.
                     s.guns[0].canLevelUp = false;
                     s.guns[0].heldByBigGun = true;
                     s.guns[0].firepower = 1000;
                 },
                 {Kind::LEVEL_UP_BIG_GUN, 0}},
        PlanCase{"a gun at its cap is passed over",
                 [](UpgradeSituation& s) { s.guns[0].canLevelUp = false; }, {Kind::LEVEL_UP_GUN, 2}},
        PlanCase{"the big gun when it is cheapest, which raises the guns' cap",
                 [](UpgradeSituation& s) {
                     s.guns[0].canLevelUp = false;
                     s.guns[1].canLevelUp = false;
                 },
                 {Kind::LEVEL_UP_BIG_GUN, 0}},
        PlanCase{"the big gun only once its area shows",
                 [](UpgradeSituation& s) {
                     // The 1000 gold would pay the big gun's 800, so only its being out of reach
                     // leaves the plan empty.
                     s.guns.clear();
                     s.bigGunReachable = false;
                 },
                 {}},
        PlanCase{"nothing while the cheapest is beyond the gold (gold is saved for it)",
                 [](UpgradeSituation& s) { s.gold = BigNumber(299); }, {}},
        PlanCase{"a price of exactly the gold is paid", [](UpgradeSituation& s) { s.gold = BigNumber(300); },
                 {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"a free level (gun 1's first) with no gold",
                 [](UpgradeSituation& s) {
                     // A price of 0 is within a purse of 0, and must be handled although damage
                     // per gold has no finite value there.
                     s.gold = BigNumber(0);
                     s.guns[0].levelUpPrice = BigNumber(0);
                 },
                 {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"big prices compare by value, not by mantissa",
                 [](UpgradeSituation& s) {
                     // Normalised, 2.0e9 is (2, 3) and 9.0e6 is (9, 2): by mantissa alone gun 1
                     // would look cheaper. The firepower is equal, so the lowest price, gun 2's,
                     // decides.
                     s.gold = BigNumber(5.0e9);
                     s.guns[0].levelUpPrice = BigNumber(2.0e9);
                     s.guns[1].levelUpPrice = BigNumber(9.0e6);
                     s.bigGunPrice = BigNumber(3.0e7);
                 },
                 {Kind::LEVEL_UP_GUN, 2}},
        PlanCase{"ranks the cards pay for before spending gold",
                 [](UpgradeSituation& s) { s.guns[1].canRankUp = true; }, {Kind::RANK_UP_GUN, 2}},
        PlanCase{"the big gun's rank when its cards are there",
                 [](UpgradeSituation& s) { s.bigGunCanRankUp = true; }, {Kind::RANK_UP_BIG_GUN, 0}},
        PlanCase{"boxes before ranks, the best box first",
                 [](UpgradeSituation& s) {
                     // The counts run from the common box to the epic one, so two common boxes
                     // wait behind the single epic.
                     s.guns[0].canRankUp = true;
                     s.boxes = {2, 0, 1};
                 },
                 {Kind::OPEN_BOX, static_cast<int>(BoxType::EPIC)}},
        PlanCase{"a common box when it is the only one",
                 [](UpgradeSituation& s) { s.boxes = {1, 0, 0}; }, {Kind::OPEN_BOX, static_cast<int>(BoxType::COMMON)}},
        PlanCase{"the free boosts first of all",
                 [](UpgradeSituation& s) {
                     // Everything free is on offer at once, which shows double speed ahead of
                     // double gold and both ahead of the boxes.
                     s.boxes = {1, 1, 1};
                     s.freeDoubleGold = true;
                     s.freeDoubleSpeed = true;
                 },
                 {Kind::FREE_DOUBLE_SPEED, 0}},
        PlanCase{"free double gold once double speed was taken",
                 [](UpgradeSituation& s) { s.freeDoubleGold = true; }, {Kind::FREE_DOUBLE_GOLD, 0}},
        PlanCase{"no profile, no plan", [](UpgradeSituation& s) { s = UpgradeSituation{}; }, {}},
        PlanCase{"a gun at its prestige cap is prestiged, with a video, once the gold buys its levels back",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     // The buy-back price equals the 1000 gold exactly, and that is enough; the
                     // case with 1001 below is one short.
                     s.guns[1] = AtPrestigeCap(2, 100, 1000);
                 },
                 {Kind::PRESTIGE_GUN, 2}},
        PlanCase{"of two kinds at their prestige cap, the one the prestige adds most to, whatever its id",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     s.guns = {AtPrestigeCap(1, 100, 10), AtPrestigeCap(2, 400, 10)};
                     // Gun 2 fires 400 at 200 %, so 200 at 100 %, and 25 points more add 50. Gun 1
                     // gains 25 on its 100.
                     s.guns[1].prestigeBonus = 100;  // 25 points on 200 % still add more than on 100 %
                 },
                 {Kind::PRESTIGE_GUN, 2}},
        PlanCase{"no prestige while the gold cannot buy the levels back",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     s.guns[1] = AtPrestigeCap(2, 100, 1001);
                 },
                 {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"no prestige and no boost video while no video is due",
                 [](UpgradeSituation& s) {
                     // One gold buys the levels back, so the missing video is all that stops the
                     // prestige.
                     s.guns[1] = AtPrestigeCap(2, 100, 1);
                     s.boosts[0].offered = true;
                 },
                 {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"the level-ups the gold affords come before a boost video",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     s.boosts[0].offered = true;
                 },
                 {Kind::LEVEL_UP_GUN, 1}},
        PlanCase{"with nothing to buy, a boost that ran out is renewed with a video; running ones and hidden buttons are passed",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     // 100 gold is below all three prices (300, 500 and 800), so no level-up gets
                     // in the way.
                     s.gold = BigNumber(100);
                     // Each pair is offered, then running. The first still runs, the second has no
                     // button, and the third is offered and has run out, so it is the one renewed.
                     s.boosts = {UpgradeSituation::BoostState{true, true}, UpgradeSituation::BoostState{false, false},
                                 UpgradeSituation::BoostState{true, false}};
                 },
                 {Kind::WATCH_AUTO_TAP, 0}},
        PlanCase{"what costs nothing still comes before a video",
                 [](UpgradeSituation& s) {
                     s.videoDue = true;
                     s.boosts[0].offered = true;
                     s.boxes = {1, 0, 0};
                 },
                 {Kind::OPEN_BOX, static_cast<int>(BoxType::COMMON)}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace korvanta
