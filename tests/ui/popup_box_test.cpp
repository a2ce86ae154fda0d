/*
 * Opens and buys boxes through the popups' own handlers and checks what the player ends up owning.
 * Opening a box moves from the list popup to the opening popup, whose Setup takes the box and
 * grants its rewards at once; the taps that follow only turn the cards over. Most tests therefore
 * compare a snapshot of the player's goods taken right after the opening with one taken at the
 * end. Handlers are often called twice in a row, to show that a quick second tap has no further
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/game_data.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/text.h"
#include "popup_fixture.h"
#include "foundation/screen_request.h"
#include "ui/popup_box.h"
#include "ui/popup_level_up.h"
#include "ui/popup_open_box.h"
#include "ui/ui_box.h"
#include "ui/ui_buy_box.h"
#include "ui/ui_reward_card.h"

namespace korvanta {
namespace {

// What a box can give, as one comparable text.
std::string Wealth() {
    // Because the text covers gold, gems, the three box counts and the cards of each gun in the
    // profile, a comparison of two snapshots also notices a newly added gun. It is meant for
    // equality checks, not for parsing.
    const PlayerProfile& p = *ProfileManager::MyProfile();
    std::string text = p.GetGold().ToString() + " gold, " + std::to_string(p.gem) + " gems, boxes " +
                       std::to_string(p.cmBx) + "/" + std::to_string(p.rrBx) + "/" + std::to_string(p.epBx) +
                       ", big gun cards " + std::to_string(p.bb.card);
    for (const GunData& gun : p.gData) text += ", gun " + std::to_string(gun.id) + ": " + std::to_string(gun.card);
    return text;
}

// Fetches both box popups once and starts each test without gems or boxes, so a test states
// exactly what the player holds. The fixture's own SetUp must run first, since it builds the
// profile and the screen manager used here.
class PopupBoxTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        m_Box = Popup<PopupBox>(UIID::POPUP_BOX);
        m_Open = Popup<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
        ASSERT_TRUE(m_Box && m_Open);
        Profile().gem = 0;
        Profile().cmBx = Profile().rrBx = Profile().epBx = 0;
    }
    void ShowBoxList() {
        // Setup comes before showing, and the settle lets the opening movement finish before a
        // test touches a row.
        m_Box->Setup();
        m_Manager->ShowUIPopup(m_Box, true);
        Settle();
    }
    // Taps the open button and lets the card settle.
    void Tap(int frames = 70) {
        m_Open->OnOpenBox();
        Frames(frames);
    }
    // Counts the cards in the row only. The card being revealed is shown separately and joins the
    // row at the next tap, so this number runs one behind the opened count.
    int VisibleMiniCards() const {
        int shown = 0;
        for (auto* card : m_Open->m_RewardCardParent->GetComponentsInChildren<UIRewardCard>()) shown += card != nullptr;
        return shown;
    }

    PopupBox* m_Box = nullptr;
    PopupOpenBox* m_Open = nullptr;
};

TEST_F(PopupBoxTest, RewardsAreGrantedAtTheOpeningAndTheTapsOnlyRevealThem) {
    Profile().epBx = 1;
    ShowBoxList();
    const std::string before = Wealth();
    m_Box->m_UIEpicBox->OnOpen();
    Settle();
    ASSERT_EQ(m_Open->m_TotalReward, 5);
    // Taken before the first reveal. The equal comparison at the end proves that none of the later
    // taps paid anything.
    const std::string granted = Wealth();
    EXPECT_NE(granted, before);
    EXPECT_EQ(Profile().epBx, 0);
    EXPECT_EQ(m_Box->m_UIEpicBox->m_TextRemainingBox->text(), "0");  // "UpdateRemainingBox"
    EXPECT_FALSE(m_Box->m_UIEpicBox->m_ButtonOpen->interactable());
    EXPECT_EQ(m_Open->m_ImageBox->Sprite(), "packages/box_epic_closed");

    // Quick double taps reveal one card each; nothing more is granted on the way.
    for (int k = 0; k < 5; ++k) {
        // The second call arrives while the card of the first is still turning and must be
        // ignored. After round k, k + 1 cards are opened, k stand in the row and 4 - k remain: in
        // the third round that is 3, 2 and 2.
        m_Open->OnOpenBox();
        m_Open->OnOpenBox();
        Frames(70);
        EXPECT_EQ(m_Open->m_TotalOpenedReward, k + 1);
        EXPECT_EQ(VisibleMiniCards(), k);
        EXPECT_EQ(m_Open->m_TextTotalReward->text(), std::to_string(4 - k));
    }
    EXPECT_EQ(m_Open->m_ImageBox->Sprite(), "packages/box_epic_open");
    Tap();  // the last card joins the row
    EXPECT_EQ(VisibleMiniCards(), 5);
    int done = 0;
    // The listener is added before the closing taps. Of the two that follow, the first closes the
    // popup and the second must not report the box as done again.
    EventManager::StartListening("OpenBoxDone", EventListener([&done] { ++done; }));
    Tap();  // closes
    Tap();
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(m_Open->gameObject().IsActiveSelf());
    EXPECT_EQ(Wealth(), granted);
}

TEST_F(PopupBoxTest, ClosingEarlyLosesNothingAndTheBoxIsDoneOnce) {
    Profile().cmBx = 1;
    ShowBoxList();
    m_Box->m_UICommonBox->OnOpen();
    // Read with no frame run and no card revealed, so the rewards must already have been granted
    // inside OnOpen itself.
    const std::string granted = Wealth();
    int done = 0;
    EventManager::StartListening("OpenBoxDone", EventListener([&done] { ++done; }));
    Settle();
    Tap();
    // Closing with cards still unrevealed costs nothing, and the repeated close must not raise the
    // event a second time.
    m_Open->OnClose();
    m_Open->OnClose();
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Wealth(), granted);
    EXPECT_TRUE(m_Box->gameObject().IsActiveSelf());  // the list is under it again
}

TEST_F(PopupBoxTest, OpeningNeedsABoxAndActsOncePerTap) {
    ShowBoxList();
    const std::string before = Wealth();
    m_Box->m_UIRareBox->OnOpen();  // none owned: the button is off, and the handler checks again
    EXPECT_FALSE(m_Open->gameObject().IsActiveSelf());
    // Setup refuses by returning false when no box is owned, without pushing the count below zero.
    // This guards callers that do not go through the row's button.
    EXPECT_FALSE(m_Open->Setup(BoxType::RARE, false, false));
    EXPECT_EQ(Profile().rrBx, 0);
    EXPECT_EQ(Wealth(), before);

    Profile().rrBx = 2;
    m_Box->m_UIRareBox->OnOpen();
    // Two boxes are owned, so stock alone would allow a second opening. The count stopping at 1
    // instead of 0 shows that the repeat itself was refused.
    m_Box->m_UIRareBox->OnOpen();  // a second quick tap
    EXPECT_EQ(Profile().rrBx, 1);
    EXPECT_EQ(m_Open->m_TotalReward, 3);
}

TEST_F(PopupBoxTest, ABossBoxAddsTheLevelsRewardsToItsDraws) {
    Profile().wave = 6;  // the boss of wave 5 was just beaten
    ShowBoxList();
    ASSERT_NE(GameData::Instance().GetBoxRewardConfigByLevel(5), nullptr);
    // The gun may not be in the profile yet, in which case its count starts from 0.
    const int gunCards = Profile().GetGunData(2) != nullptr ? Profile().GetGunData(2)->card : 0;
    ASSERT_TRUE(m_Open->Setup(BoxType::RARE, true, true));
    // A rare box has three draws, and the reward configured for level 5 makes four. The level's
    // reward stands first in the list.
    EXPECT_EQ(m_Open->m_TotalReward, 4);
    EXPECT_EQ(m_Open->m_Rewards.front().item, Item::GUN_CARD);
    EXPECT_EQ(m_Open->m_Rewards.front().id2, 2);
    ASSERT_NE(Profile().GetGunData(2), nullptr);
    // At least one more rather than exactly one, because a random draw may hand out cards of the
    // same gun.
    EXPECT_GE(Profile().GetGunData(2)->card, gunCards + 1);
    EXPECT_EQ(Profile().rrBx, 0);  // a bonus box takes no owned box

    ASSERT_TRUE(m_Open->Setup(BoxType::EPIC, true, true));
    EXPECT_EQ(m_Open->m_TotalReward, 5);  // epic boxes hold only their draws
}

TEST_F(PopupBoxTest, BoxGoldIsScaledAndCardsShowTheirGun) {
    Random::Shared().Seed(7);
    ItemPackage gold(Item::GOLD, BigNumber(2));
    // The amount in the package is a multiplier of the wave's base gold, so 2 becomes twice the
    // base. The card is then expected to print that product unchanged.
    const BigNumber base = GameData::GetBaseBoxGold(Profile().wave);
    gold.amount = base * gold.amount;
    UIRewardCard* card = m_Open->m_UIMainReward.Get();
    card->Setup(gold, std::nullopt);
    EXPECT_EQ(card->m_TextAmount->text(), "+" + gold.amount.ToString3());
    EXPECT_EQ(card->m_ImageBG->Sprite(), "ui/card_bg_item");
    EXPECT_FALSE(card->m_New->IsActiveSelf());

    ItemPackage first(Item::GUN_CARD, BigNumber(1));
    first.id2 = 5;
    // The package has to be processed before the card is set up, since the profile's entry for gun
    // 5 is dereferenced on the next line.
    ProfileManager::Instance()->ProcessItemPackage(first);  // the first card of gun 5 unlocks it
    card->Setup(first, *Profile().GetGunData(5));
    EXPECT_EQ(card->m_ImageBG->Sprite(), "ui/card_bg_card");
    EXPECT_EQ(card->m_ImageReward->Sprite(), "guns/gun_5_1");
    EXPECT_TRUE(card->m_New->IsActiveSelf());
    Profile().GetGunData(5)->rank = 7;  // above the last picture drawn
    Profile().GetGunData(5)->card = 3;
    card->Setup(first, *Profile().GetGunData(5));
    // Rank 7 has no picture of its own, so the card falls back to the fourth. The "new" mark is
    // gone as well, now that the gun is no longer at its first card.
    EXPECT_EQ(card->m_ImageReward->Sprite(), "guns/gun_5_4");
    EXPECT_FALSE(card->m_New->IsActiveSelf());
}

TEST_F(PopupBoxTest, BuyingTakesTheGemsFirstAndRefreshesTheRows) {
    Profile().gem = 200;
    ShowBoxList();
    EXPECT_TRUE(m_Box->m_UIBuyRareBox->m_ButtonBuy->interactable());
    EXPECT_TRUE(m_Box->m_UIBuyCommonBox->m_ButtonBuy->interactable());
    EXPECT_FALSE(m_Box->m_UIBuyEpicBox->m_ButtonBuy->interactable());
    EXPECT_EQ(m_Box->m_UIBuyEpicBox->m_TextBoxPrice->text(), "500");

    m_Box->m_UIBuyEpicBox->OnBuyBox();  // not enough gems: nothing
    // Calls the popup's handler directly, past the row's check, to prove that it compares the
    // price with the gems itself.
    m_Box->OnBuyEpicBox(500);           // nor when the handler is reached some other way
    EXPECT_EQ(Profile().epBx, 0);
    EXPECT_EQ(Profile().gem, 200);

    m_Box->m_UIBuyRareBox->OnBuyBox();  // exactly enough
    // The first purchase took all 200 gems, so this one must leave the gems at 0 and the box count
    // at 1.
    m_Box->m_UIBuyRareBox->OnBuyBox();  // a second quick tap finds no gems
    EXPECT_EQ(Profile().gem, 0);
    EXPECT_EQ(Profile().rrBx, 1);
    EXPECT_EQ(m_Box->m_UIRareBox->m_TextRemainingBox->text(), "1");
    EXPECT_TRUE(m_Box->m_UIRareBox->m_ButtonOpen->interactable());
    // A purchase in one row updates the others too: the common box could be bought before, and is
    // now disabled with its price in the inactive colour.
    for (const UIBuyBox* row : {m_Box->m_UIBuyCommonBox.Get(), m_Box->m_UIBuyRareBox.Get(), m_Box->m_UIBuyEpicBox.Get()}) {
        EXPECT_FALSE(row->m_ButtonBuy->interactable());
        EXPECT_EQ(row->m_TextBoxPrice->m_Color, row->m_InactiveColor);
    }
}

TEST_F(PopupBoxTest, TheFlowsBossBoxAndLevelUpRequestsSetThePopupsUp) {
    Profile().wave = 6;
    // The request's payload reaches Setup before the popup is shown. The result matches a direct
    // bonus opening at wave 6: three draws plus the level's reward, with no owned box taken.
    ASSERT_TRUE(m_Manager->HandleScreenRequest(ScreenRequest{"POPUP_OPEN_BOX", OpenBoxRequest{BoxType::RARE, true, true}, false}));
    EXPECT_EQ(m_Open->m_SelectedBoxType, BoxType::RARE);
    EXPECT_EQ(m_Open->m_TotalReward, 4);
    EXPECT_EQ(Profile().rrBx, 0);
    EXPECT_EQ(m_Manager->GetCurrentPopup(), m_Open);

    ASSERT_TRUE(m_Manager->HandleScreenRequest(ScreenRequest{"POPUP_LEVELUP", GoldAmount{BigNumber(2.5, 1)}, false}));
    auto* levelUp = Popup<PopupLevelUp>(UIID::POPUP_LEVELUP);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->m_TextGold->text(), BigNumber(2.5, 1).ToString3());
}

}  // namespace
}  // namespace korvanta
