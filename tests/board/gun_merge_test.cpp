/*
 * Moves pieces around a running board and checks after each action that the cells and the profile
 * agree. OnBoard() gives kind/level plus G for a gun or P for a package, while Saved() gives the
 * same pair without the letter, so a case that compares both catches a piece that moved without
 * its saved entry. Put() places a piece through the base fixture, and the cases then drop, merge,
 * swap, recycle or upgrade it. Cells from kFirstSlot up are waiting slots and hold packages; the
 * low numbers used here are gun points and hold guns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "profile/profile_field_check.h"
#include "board/gun.h"
#include "board/gun_take_cell.h"
#include "board/way_cell.h"
#include "combat/character_gun_fire_state.h"
#include "combat/weapon_part.h"
#include "foundation/message_types.h"
#include "foundation/telegram.h"
#include "foundation/event_listener.h"
#include "foundation/event_manager.h"
#include "gun_fixture.h"
#include "platform/sprite_renderer.h"

namespace korvanta {
namespace {

using Board_ = std::map<int, std::string>;

// The board is already running when a test body starts, so changes a test makes to the profile
// reach a live board and not its start-up.
class GunMergeTest : public GunBoardTest {
protected:
    void SetUp() override {
        GunBoardTest::SetUp();
        StartBoard();
    }
};

TEST_F(GunMergeTest, APackageOnAGunPointBecomesAGunAndBackOnASlotAPackage) {
    BaseGun* package = Put(3, 2, kFirstSlot);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->GetIngameType(), IngameType::GUN_PACKAGE);
    // The old pointer is not used after this call: the piece on cell 4 is a gun listed in m_Guns,
    // and m_GunPackages is empty. Later steps look the piece up by its cell.
    EXPECT_TRUE(package->TakeCell(CellOf(4)));
    EXPECT_EQ(OnBoard(), (Board_{{4, "3/2G"}}));
    EXPECT_EQ(Saved(), (Board_{{4, "3/2"}}));
    EXPECT_EQ(m_Manager->m_Guns.size(), 1u);
    EXPECT_TRUE(m_Manager->m_GunPackages.empty());

    EXPECT_TRUE(PieceOn(4)->TakeCell(CellOf(kFirstSlot + 3)));
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot + 3, "3/2P"}}));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot + 3, "3/2"}}));
    EXPECT_TRUE(m_Manager->m_Guns.empty());
    EXPECT_EQ(m_Manager->m_GunPackages.size(), 1u);
}

// The piece lying on the target decides where the result stays, and the target cell decides its
// form. Dropping the 1/2 gun from cell 2 on the 1/2 package in the first slot leaves a 1/3 package
// there and nothing on cell 2.
TEST_F(GunMergeTest, DroppingOnAnEqualPieceLeavesOneOfTheNextLevelWhereTheOtherLay) {
    struct Case {
        const char* name;
        int dropped;  // cell of the piece that is dropped
        int target;   // cell of the piece lying there
        Board_ before;
        Board_ after;
    };
    for (const Case& c : {Case{"package on package", kFirstSlot + 1, kFirstSlot, {}, {{kFirstSlot, "1/3P"}}},
                          Case{"package on gun", kFirstSlot, 2, {}, {{2, "1/3G"}}},
                          Case{"gun on package", 2, kFirstSlot, {}, {{kFirstSlot, "1/3P"}}},
                          Case{"gun on gun", 2, 5, {}, {{5, "1/3G"}}}}) {
        SCOPED_TRACE(c.name);
        // Recalling takes the pieces off the board but leaves the profile as it is, so the saved
        // entries of the previous row need clearing separately.
        m_Manager->RecallAllGun();
        // The loop walks a copy of the map, because clearing entries while iterating over the
        // profile's own map could invalidate the iterator.
        for (const auto& [id, data] : std::map<int, CellData>(m_Profile->GetCellData())) m_Profile->ClearCellData(id);
        Put(1, 2, c.dropped);
        Put(1, 2, c.target);
        int merges = 0;
        // The counter captures a local of this pass, so it has to stop listening before the pass
        // ends.
        EventListener counter([&merges] { ++merges; });
        EventManager::StartListening("MergeDone", counter);
        EXPECT_TRUE(GunTakeCell(*PieceOn(c.dropped), CellOf(c.target)));
        EventManager::StopListening("MergeDone", counter);
        EXPECT_EQ(merges, 1);
        EXPECT_EQ(OnBoard(), c.after);
        // The saved entry has no form letter, so every row expects the same text and only the cell
        // number comes from the row.
        EXPECT_EQ(Saved(), (Board_{{c.after.begin()->first, "1/3"}}));
        EXPECT_EQ(m_Manager->m_Guns.size() + m_Manager->m_GunPackages.size(), 1u);
        // The merged piece waits for its merge animation, then is ready again.
        EXPECT_FALSE(PieceOn(c.target)->IsReady());
        RunFrames(30);
        EXPECT_TRUE(PieceOn(c.target)->IsReady());
    }
}

// A swap changes the form of both pieces. The 4/5 gun from cell 0 ends as a package in the slot,
// and the 1/2 package from the slot ends as a gun on cell 0.
TEST_F(GunMergeTest, UnequalPiecesSwapCellsAndARoadCellRefusesTheDrop) {
    Put(1, 2, kFirstSlot);
    Put(4, 5, 0);  // becomes a gun
    EXPECT_TRUE(GunTakeCell(*PieceOn(0), CellOf(kFirstSlot)));
    EXPECT_EQ(OnBoard(), (Board_{{0, "1/2G"}, {kFirstSlot, "4/5P"}}));
    EXPECT_EQ(Saved(), (Board_{{0, "1/2"}, {kFirstSlot, "4/5"}}));

    Cell* road = m_Board->m_Ways[3].Get();
    // A refused drop returns false and leaves the piece on the cell it came from, which the last
    // check confirms for the road and the big gun's cell together.
    EXPECT_FALSE(GunTakeCell(*PieceOn(0), road));
    EXPECT_FALSE(GunTakeCell(*PieceOn(0), CellOf(kBigGunCell)));
    EXPECT_EQ(OnBoard(), (Board_{{0, "1/2G"}, {kFirstSlot, "4/5P"}}));
}

TEST_F(GunMergeTest, AFreshPieceWithoutACellDoesNotSwapAndLosesNothing) {
    Put(2, 1, kFirstSlot);
    // This package belongs to no cell yet. A swap would have no place to send the 2/1 piece, so
    // the call has to fail and leave that piece and its entry alone.
    BaseGun* loose = m_Manager->SpawnGunPackage(5, 1);
    EXPECT_FALSE(loose->TakeCell(CellOf(kFirstSlot)));
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "2/1P"}}));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "2/1"}}));
}

// One package and one gun are recycled, so both lists of the manager have to end up empty along
// with the cells and the profile.
TEST_F(GunMergeTest, RecyclingAPieceClearsItsCellAndItsSavedEntry) {
    Put(2, 4, kFirstSlot + 2);
    Put(3, 1, 6);
    PieceOn(kFirstSlot + 2)->Deactive();
    PieceOn(6)->Deactive();
    EXPECT_TRUE(OnBoard().empty());
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(m_Manager->m_Guns.empty());
    EXPECT_TRUE(m_Manager->m_GunPackages.empty());
    EXPECT_EQ(m_Board->GetFreeWaitingCell(), CellOf(kFirstSlot));
}

TEST_F(GunMergeTest, PackagesMergeByThemselvesOnlyFromLevelSixAndNotTheGuns) {
    // The profile's wave is the level that the automatic merge looks at. At 5 it stays off, even
    // over 120 frames with two equal packages waiting.
    m_Profile->wave = 5;
    Put(2, 3, kFirstSlot);
    Put(2, 3, kFirstSlot + 1);
    Put(2, 3, 0);
    Put(2, 3, 1);
    RunFrames(120);
    EXPECT_EQ(OnBoard(), (Board_{{0, "2/3G"}, {1, "2/3G"}, {kFirstSlot, "2/3P"}, {kFirstSlot + 1, "2/3P"}}));
    EXPECT_FALSE(GameManager::Instance()->IsAutoMatch());

    m_Profile->wave = 6;
    RunFrames(2);  // the first check runs on the first frame the flag is on
    EXPECT_TRUE(GameManager::Instance()->IsAutoMatch());
    // Only the packages joined: two of 2/3 became one 2/4 in the slot of the one put down first.
    // The equal guns on cells 0 and 1 remain separate.
    EXPECT_EQ(OnBoard(), (Board_{{0, "2/3G"}, {1, "2/3G"}, {kFirstSlot, "2/4P"}}));
    EXPECT_EQ(Saved(), (Board_{{0, "2/3"}, {1, "2/3"}, {kFirstSlot, "2/4"}}));

    // The flag stays on when the level drops again.
    m_Profile->wave = 4;
    // This package equals the merged 2/4, so a flag that is still on turns the two into a 2/5
    // although the wave is now 4.
    Put(2, 4, kFirstSlot + 4);
    RunFrames(40);
    EXPECT_EQ(OnBoard(), (Board_{{0, "2/3G"}, {1, "2/3G"}, {kFirstSlot, "2/5P"}}));
}

// Spawn order counts here, not slot order. The packages in slots +3 and +1 came first and merge on
// +3; the one in the first slot came last and stays. The remaining 1/2 and 1/3 differ, so 60 more
// frames change nothing.
TEST_F(GunMergeTest, ThreeEqualPackagesMergeTheFirstTwoInSpawnOrderOnly) {
    m_Profile->wave = 30;
    Put(1, 2, kFirstSlot + 3);
    Put(1, 2, kFirstSlot + 1);
    Put(1, 2, kFirstSlot);
    RunFrames(2);
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "1/2P"}, {kFirstSlot + 3, "1/3P"}}));
    RunFrames(60);
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "1/2P"}, {kFirstSlot + 3, "1/3P"}}));
}

TEST_F(GunMergeTest, APieceInTheHandIsLeftAloneByTheAutomaticMerge) {
    m_Profile->wave = 30;
    Put(1, 2, kFirstSlot);
    // At wave 30 these two would merge; the cleared ready flag on one of them is enough to keep
    // both.
    Put(1, 2, kFirstSlot + 1)->bIsReady = false;  // held by the player
    RunFrames(60);
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "1/2P"}, {kFirstSlot + 1, "1/2P"}}));
}

TEST_F(GunMergeTest, AKindUpgradeRaisesOnlyTheWeakerPiecesAndAPrestigeSendsThemAllToOne) {
    Put(3, 4, kFirstSlot);
    Put(3, 6, 2);
    Put(2, 1, kFirstSlot + 1);
    // Four steps take the kind from 1 to 5. The 3/4 piece is then raised to 3/5, the 3/6 piece is
    // already above that and keeps its level, and the kind 2 piece is not touched.
    for (int i = 0; i < 4; ++i) m_Profile->GunLevelUp(3);  // level 1 to 5
    m_Manager->CheckAndLevelUpWeakerGun();
    EXPECT_EQ(OnBoard(), (Board_{{2, "3/6G"}, {kFirstSlot, "3/5P"}, {kFirstSlot + 1, "2/1P"}}));
    EXPECT_EQ(Saved(), (Board_{{2, "3/6"}, {kFirstSlot, "3/5"}, {kFirstSlot + 1, "2/1"}}));

    for (int i = 0; i < 20; ++i) m_Profile->GunLevelUp(3);  // to the cap of 25
    // The profile is changed first and the pieces follow through the manager. Unlike the upgrade,
    // this lowers pieces too: 3/6 and 3/5 both go to 3/1.
    m_Profile->GunPrestige(3);
    m_Manager->PrestigeGuns(3);
    EXPECT_EQ(OnBoard(), (Board_{{2, "3/1G"}, {kFirstSlot, "3/1P"}, {kFirstSlot + 1, "2/1P"}}));
    EXPECT_EQ(Saved(), (Board_{{2, "3/1"}, {kFirstSlot, "3/1"}, {kFirstSlot + 1, "2/1"}}));
    EXPECT_EQ(PieceOn(2)->GetBonusDamage(), 25);
}

TEST_F(GunMergeTest, ARankAboveThePicturesShowsTheHighestPictureAndKeepsTheRank) {
    Put(1, 1, kFirstSlot);
    Put(1, 1, 0);
    // The rank is written straight into the profile, so the pieces learn of it only through
    // UpdateGunRank. They keep 7 as their rank, and only the picture names stop at 4.
    m_Profile->GetGunData(1)->rank = 7;
    m_Manager->UpdateGunRank(1);
    const auto* package = PieceOn(kFirstSlot);
    EXPECT_EQ(package->m_GunRank, 7);
    EXPECT_EQ(package->GetGunSprite(), "guns/gun_1_4");
    EXPECT_EQ(PieceOn(0)->GetGunSprite(), "guns/gun_1_4");
    const auto* border = package->gameObject().FindChild("Border")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(border->Sprite(), "packages/package_border_4");
}

TEST_F(GunMergeTest, AKindTheTablesDoNotKnowOrThePlayerDoesNotOwnSpawnsNothing) {
    EXPECT_EQ(m_Manager->SpawnGunPackage(42, 1), nullptr);
    EXPECT_EQ(m_Manager->SpawnGun(42, 1), nullptr);
    EXPECT_TRUE(m_Manager->m_GunPackages.empty());
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

// Each pass builds a level 2 package by merging two of level 1 in the slot, then moves it to the
// gun point with the kind's own number. The first slot is free again for the second pass.
TEST_F(GunMergeTest, AGunOnAPointCarriesItsWeaponsAtItsLevelAndTakesDoubleSpeedOnce) {
    for (int gunID : {1, 6}) {
        SCOPED_TRACE("gun " + std::to_string(gunID));
        Put(gunID, 1, kFirstSlot);
        m_Manager->MergeGun(PieceOn(kFirstSlot), m_Manager->SpawnGunPackage(gunID, 1));
        ASSERT_TRUE(PieceOn(kFirstSlot)->TakeCell(CellOf(gunID)));
        // The cast yields null if the piece did not turn into a gun, which stops the test before
        // its weapon is read.
        auto* gun = dynamic_cast<Gun*>(PieceOn(gunID));
        ASSERT_NE(gun, nullptr);
        ASSERT_EQ(gun->m_MainParts.size(), 1u);
        const WeaponPart* weapon = gun->m_MainParts[0].Get();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->m_Level, 2);
        EXPECT_GT(weapon->m_AttackRange, 3.0f);
        EXPECT_EQ(gun->m_StateMachine.CurrentState(), CharacterGunFireState::Instance());

        Telegram msg;
        msg.Msg = MessageTypes::Msg_DoubleSpeed;
        EXPECT_TRUE(gun->HandleMessage(msg));
        // The message is accepted a second time but does not stack: the speed buff stays at 100
        // and does not become 200.
        EXPECT_TRUE(gun->HandleMessage(msg));
        EXPECT_TRUE(gun->m_DoubleSpeedFx->IsActiveSelf());
        EXPECT_FLOAT_EQ(gun->GetAllAttackSpeedBuff(), 100.0f);
        msg.Msg = MessageTypes::Msg_Win;
        EXPECT_FALSE(gun->HandleMessage(msg));
    }
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

// What the player's hand falls back on when placing fails.
TEST_F(GunMergeTest, TryMergeAbsorbsAnEqualPieceAndRefusesAnyOther) {
    Put(2, 3, kFirstSlot);
    BaseGun* equal = Put(2, 3, kFirstSlot + 1);
    BaseGun* other = Put(2, 4, kFirstSlot + 2);
    // The refusal has to be tried first. After the next merge the piece in this slot is itself a
    // 2/4, and the other piece would then be its equal.
    EXPECT_FALSE(CellOf(kFirstSlot)->TryMerge(other));
    EXPECT_TRUE(CellOf(kFirstSlot)->TryMerge(equal));
    EXPECT_EQ(OnBoard(), (Board_{{kFirstSlot, "2/4P"}, {kFirstSlot + 2, "2/4P"}}));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "2/4"}, {kFirstSlot + 2, "2/4"}}));
    EXPECT_EQ(m_Manager->GetFreeGun(), PieceOn(kFirstSlot));
}

// Reaching the top by a merge is allowed, going past it is not: two pieces of top - 1 become one
// of top, and two of top stay as they are, each with its own saved entry.
TEST_F(GunMergeTest, PiecesAtTheHighestSavedLevelMergeNoFurther) {
    constexpr int top = ProfileFieldCheck::kMaxLevel;
    Put(2, top - 1, kFirstSlot);
    EXPECT_TRUE(CellOf(kFirstSlot)->TryMerge(Put(2, top - 1, kFirstSlot + 1)));
    BaseGun* second = Put(2, top, kFirstSlot + 2);
    EXPECT_FALSE(CellOf(kFirstSlot)->TryMerge(second));
    EXPECT_EQ(Saved(), (Board_{{kFirstSlot, "2/" + std::to_string(top)}, {kFirstSlot + 2, "2/" + std::to_string(top)}}));
}

}  // namespace
}  // namespace korvanta
