/*
 * Drives the in-game panel through a real scene and checks what the player would see: gold text,
 * buttons, wave strip, banners, fight mode and boss bar. A test builds the panel with StartPanel,
 * changes the profile or raises an event, and then reads the named scene objects back by path.
 * Some changes show at once and others need a frame or a full settle, so the number of frames run
 * before a check is part of what is tested. The profile, the event bus and the log are shared
 * state, which is why expected values are often read just before the action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/boss.h"
#include "config/character_info.h"
#include "config/game_data.h"
#include "config/sprite_manager.h"
#include "foundation/screen_requests.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"
#include "ads/reward_ads_manager.h"
#include "platform/random.h"
#include "ui/popup_bonus.h"
#include "ui/ui_boss_health.h"
#include "ui/ui_level.h"
#include "panel_fixture.h"

namespace korvanta {
namespace {

using PanelIngameTest = testing::PanelFixture;

// The picture catalogue with what the first two worlds send.
void CatalogueTwoWorlds() {
    // The three lists run in parallel by world: index 0 is the slime world and index 1 the scarab
    // world. Expectations elsewhere in the file rely on there being exactly two entries, for
    // instance when wave 61 still shows the scarab.
    auto* catalogue = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    catalogue->m_WorldEnemySprites = {"enemies/slime", "enemies/scarab"};
    catalogue->m_WorldBossSprites = {"enemies/king_slime", "enemies/giant_scarab"};
    catalogue->m_WorldBossNames = {"King Slime", "Giant Scarab"};
    catalogue->Init();
}

// Counts lines, not occurrences: a line that contains the text twice still adds one. It sees only
// what the log keeps as recent.
int CountLogged(const std::string& part) {
    int n = 0;
    for (const std::string& line : Log::RecentLines()) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// Counts one named event on the bus.
struct EventCounter {
    // The listener captures this, so a counter must stay at the address where it was built.
    // Counting starts at construction, which means the counter has to exist before the action it
    // measures.
    explicit EventCounter(const char* name)
        : listener([this] { ++count; }) { EventManager::StartListening(name, listener); }
    int count = 0;
    EventListener listener;
};

// Checks the label against the profile and also against figures worked out here, so a label and a
// profile that were wrong together would still be caught at the kill step.
TEST_F(PanelIngameTest, GoldTextFollowsToString3AfterAKillAndAPurchase) {
    PanelIngame& panel = StartPanel();
    const std::string gold = "TopBar/Gold/Amount";
    EXPECT_EQ(TextOf(gold), Profile().GetGold().ToString3());

    ProfileManager::Instance()->AddGold(BigNumber(1.25, 2), true);  // a kill pays 1.25 M
    Frames(1);
    EXPECT_EQ(TextOf(gold), Profile().GetGold().ToString3());
    // This pins the starting gold as well: the sum only matches if the fresh profile held 20
    // before the kill was paid.
    EXPECT_EQ(TextOf(gold), BigNumber(1.25, 2).add(BigNumber(20)).ToString3());

    int placed = 0;
    // The comma expression counts the call and then returns true, which tells the panel that the
    // package found a place. Without a spawner that accepts, the purchase would not go through.
    PanelIngame::SetPackageSpawner([&placed] { return ++placed, true; });
    EventCounter bought("BuyGunPackage");
    const BigNumber before = Profile().GetGold();
    // The price is read before the tap, because the gold check needs the amount that was charged.
    // The last expectation then shows that the cost label still reads this same price after one
    // purchase.
    const BigNumber cost = PanelIngame::NextPackageCost();
    Tap(*panel.m_ButtonBuyMore);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(bought.count, 1);
    EXPECT_EQ(Profile().GetGold().ToString3(), before.subtract(cost).ToString3());
    EXPECT_EQ(TextOf(gold), Profile().GetGold().ToString3());
    EXPECT_EQ(TextOf("PanelBuyAndRecycle/ButtonBuyMore/Cost"), cost.ToString3());
}

// The spawner is asked before any gold is taken, so a refusal needs no refund: gold, label and
// event count all stay as they were and one log line is the only trace.
TEST_F(PanelIngameTest, BuyingWithNoFreeWaitingSlotOnlyLeavesAMessage) {
    PanelIngame& panel = StartPanel();
    ProfileManager::Instance()->AddGold(BigNumber(1, 3), true);
    Frames(1);
    int asked = 0;
    // Returning false stands for a board with no room, while the counter still proves that the
    // panel asked.
    PanelIngame::SetPackageSpawner([&asked] { return ++asked, false; });
    EventCounter bought("BuyGunPackage");
    const BigNumber before = Profile().GetGold();
    const std::string goldText = TextOf("TopBar/Gold/Amount");

    Tap(*panel.m_ButtonBuyMore);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Profile().GetGold(), before) << "nothing charged";
    EXPECT_EQ(bought.count, 0);
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), goldText);
    EXPECT_TRUE(m_Manager->CurrentOpenedPopup().empty()) << "no popup either";
    EXPECT_EQ(CountLogged("every waiting slot is taken"), 1);

    // Emptying the purse shows the order of the two checks. Gold is tested first, so the spawner's
    // count stays at 1 instead of rising to 2.
    Profile().ConsumeGold(Profile().GetGold());
    Tap(*panel.m_ButtonBuyMore);
    EXPECT_EQ(asked, 1) << "with too little gold nothing is even tried";
}

// No frame is run between a profile change and the check on the button, so visibility has to
// follow the profile's calls directly rather than a later update.
TEST_F(PanelIngameTest, FightBossButtonShowsExactlyWhileThePlayerIsHeldBeforeABoss) {
    StartPanel(12);
    const std::string button = "TopBar/ButtonFightBoss";
    EXPECT_FALSE(Shown(button));
    // The wave is set by hand to a boss wave, so WaveDown(1) lands on 14 and marks the player as
    // held. WaveUp then leaves the wave at 14, since a held player moves on only after
    // UnStuckBoss.
    Profile().wave = 15;
    Profile().WaveDown(1);  // the boss wave is lost: held on the wave before it
    EXPECT_TRUE(Profile().IsStuckBoss());
    EXPECT_TRUE(Shown(button));
    Profile().WaveUp();
    EXPECT_EQ(Profile().wave, 14);
    EXPECT_TRUE(Shown(button)) << "still held";
    Profile().UnStuckBoss();
    EXPECT_FALSE(Shown(button));
}

// Each case starts a new panel at a given wave and then raises LevelUp on it. Wave 5 is the
// telling one: the mode button is hidden at the start but appears after the event, whereas at wave
// 3 the event changes nothing. The bottom bar depends on the starting wave alone and must not
// react to LevelUp.
TEST_F(PanelIngameTest, TheButtonsShowAsTheWavesGoBy) {
    struct Case {
        int wave;
        bool buyArea, bottomBar, modeButtons, modeButtonsAfterLevelUp;
    };
    for (const Case c : {Case{1, false, false, false, false}, Case{2, true, false, false, false},
                         Case{3, true, true, false, false}, Case{5, true, true, false, true},
                         Case{8, true, true, true, true}}) {
        SCOPED_TRACE(c.wave);
        StartPanel(c.wave);
        EXPECT_EQ(Shown("PanelBuyAndRecycle"), c.buyArea);
        EXPECT_EQ(Shown("PanelBottom"), c.bottomBar);
        EXPECT_EQ(Shown("ButtonUIChangeState"), c.modeButtons);
        EXPECT_EQ(Shown("LeftBar/Content/ButtonAutoTap"), c.modeButtons);
        EventManager::TriggerEvent("LevelUp");
        EXPECT_EQ(Shown("ButtonUIChangeState"), c.modeButtonsAfterLevelUp);
        EXPECT_EQ(Shown("PanelBottom"), c.bottomBar);
        // The old panel goes, and a frame passes, before the next StartPanel, so the paths looked
        // up in the next case belong to its own panel.
        GameObject::Destroy(&m_Panel->gameObject());
        Frames(1);
    }
}

// Each wave of the strip shows the enemy it sends: the world's enemy, its boss on a boss
// wave, and the next world's from the wave the spawner takes them for.
TEST_F(PanelIngameTest, TheWaveStripShowsThePreviousCurrentAndNextWave) {
    CatalogueTwoWorlds();
    struct Case {
        int wave;
        bool firstShown;
        std::vector<std::string> numbers;
        std::vector<bool> boss;
        std::vector<std::string> enemies;
    };
    // In the first case wave 0 counts as a boss wave, being a multiple of five, yet its slot is
    // hidden and its picture is left empty here. Wave 20 is still drawn with the second world's
    // boss, and wave 61, far past both worlds, stays with the last one.
    for (const Case& c : {Case{1, false, {"Wave 0", "Wave 1", "Wave 2"}, {true, false, false}, {"", "enemies/slime", "enemies/slime"}},
                          Case{5, true, {"Wave 4", "Wave 5", "Wave 6"}, {false, true, false},
                               {"enemies/slime", "enemies/king_slime", "enemies/slime"}},
                          Case{11, true, {"Wave 10", "Wave 11", "Wave 12"}, {true, false, false},
                               {"enemies/king_slime", "enemies/slime", "enemies/slime"}},
                          Case{21, true, {"Wave 20", "Wave 21", "Wave 22"}, {true, false, false},
                               {"enemies/giant_scarab", "enemies/scarab", "enemies/scarab"}},
                          Case{61, true, {"Wave 60", "Wave 61", "Wave 62"}, {true, false, false},
                               {"enemies/giant_scarab", "enemies/scarab", "enemies/scarab"}}}) {
        SCOPED_TRACE(c.wave);
        PanelIngame& panel = StartPanel(c.wave);
        EXPECT_EQ(Shown("TopBar/WaveStrip/Level_0"), c.firstShown);
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            const std::string path = "TopBar/WaveStrip/Level_" + std::to_string(i);
            EXPECT_EQ(TextOf(path + "/Number"), c.numbers[at]);
            EXPECT_EQ(Find(path + "/BossPack").IsActiveSelf(), c.boss[at]);
            EXPECT_EQ(Find(path + "/NormalPack").IsActiveSelf(), !c.boss[at]);
            // Slot 1 is the current wave. Its neighbours on both sides are locked, including the
            // one already passed.
            EXPECT_EQ(panel.m_UILevels[at]->IsLock, i != 1) << "only the current wave is open";
            // The picture of a hidden first slot is not compared, because there is no wave before
            // wave 1 to draw.
            if (c.firstShown || i > 0) {
                EXPECT_EQ(Find(path + "/Enemy").GetComponent<Image>()->Sprite(), c.enemies[at]);
            }
        }
        GameObject::Destroy(&m_Panel->gameObject());
        Frames(1);
    }
}

// Toggles there and back, so both directions are covered: state, overlay, icon, bar position and
// exactly one event for each switch.
TEST_F(PanelIngameTest, FightModeHidesTheBarsAndShowsTheOverlay) {
    PanelIngame& panel = StartPanel();
    EventCounter on("ActiveFightMode");
    EventCounter off("DeactiveFightMode");
    GameObject& bottomContent = Find("PanelBottom/Content");
    EXPECT_FALSE(Shown("FightOverlay"));

    panel.OnChangeUIState();
    // The bars slide, so their position means something only after settling. On the way back the
    // bar must end on exactly 0, since the comparison allows no rounding drift.
    Settle();
    EXPECT_EQ(panel.m_UIState, UIState::FIGHT);
    EXPECT_TRUE(Shown("FightOverlay"));
    EXPECT_EQ(panel.m_ImageChangeUIState->Sprite(), "icons/icon_fight");
    EXPECT_LT(bottomContent.transform().LocalPosition().y, -200.0f) << "the bottom bar has moved away";
    EXPECT_EQ(on.count, 1);

    panel.OnChangeUIState();
    Settle();
    EXPECT_EQ(panel.m_UIState, UIState::NORMAL);
    EXPECT_FALSE(Shown("FightOverlay"));
    EXPECT_EQ(panel.m_ImageChangeUIState->Sprite(), "icons/icon_build");
    EXPECT_EQ(bottomContent.transform().LocalPosition().y, 0.0f);
    EXPECT_EQ(off.count, 1);
}

TEST_F(PanelIngameTest, TheOpenPopupRaisesItsBottomBarButton) {
    PanelIngame& panel = StartPanel();
    panel.UpdateButtonState(UIID::POPUP_DOUBLE_GOLD);
    // The order here has to match m_ImageButtons, because the loop uses one index for both. The
    // double-gold button is index 1.
    const std::vector<Button*> buttons{panel.m_ButtonGunCard.Get(), panel.m_ButtonX2Gold.Get(),
                                       panel.m_ButtonX2GunSpeed.Get(), panel.m_ButtonBox.Get()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The raised button sits at -35 and the others rest at -70. It also stops taking taps, as
        // its popup is already open.
        EXPECT_EQ(panel.m_ImageButtons[static_cast<std::size_t>(i)]->transform().LocalPosition().y, i == 1 ? -35.0f : -70.0f);
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->interactable(), i != 1);
    }
    // The panel's own id matches none of the four buttons, so this call lowers them all and makes
    // them tappable again.
    panel.UpdateButtonState(UIID::PANEL_INGAME);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.m_ImageButtons[static_cast<std::size_t>(i)]->transform().LocalPosition().y, -70.0f);
        EXPECT_TRUE(buttons[static_cast<std::size_t>(i)]->interactable());
    }
}

// Requests carry a name and a typed payload, and the result of Send says whether something handled
// them. An unknown name has to return false instead of being swallowed.
TEST_F(PanelIngameTest, TheFlowReachesTheBannerAndThePopupsThroughItsRequests) {
    StartPanel();
    EXPECT_TRUE(ScreenRequests::Send(ScreenRequest{"ActiveStartWave", StartWaveBanner{7, true}, false}));
    EXPECT_EQ(TextOf("StartWave/Label"), "Wave 7");
    // Twenty frames are enough for the banner to fade in, and the next 180 cover its stay and its
    // fade to exactly zero.
    Frames(20);
    EXPECT_GT(Find("StartWave").GetComponent<CanvasGroup>()->alpha(), 0.9f) << "the banner shows";
    Frames(180);
    EXPECT_EQ(Find("StartWave").GetComponent<CanvasGroup>()->alpha(), 0.0f) << "and goes again";

    EXPECT_TRUE(ScreenRequests::Send(ScreenRequest{"POPUP_NO_ADS", NoValues{}, false}));
    ASSERT_NE(m_Manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(m_Manager->GetCurrentPopup()->ID(), UIID::POPUP_NO_ADS);
    EXPECT_FALSE(ScreenRequests::Send("NoSuchCall"));
}

TEST_F(PanelIngameTest, AutoTapDisablesItsButtonAndShowsTheTimeLeft) {
    PanelIngame& panel = StartPanel();
    EXPECT_TRUE(panel.m_ButtonAutoTap->interactable());
    EXPECT_FALSE(Shown("LeftBar/Content/AutoTapTime"));
    Profile().AddAutoTapTime(90);
    // The panel notices the added time on its next frame. The label is compared with the profile's
    // own text at that moment, not with a fixed string, so the time used up by the frame does not
    // matter.
    Frames(1);
    EXPECT_FALSE(panel.m_ButtonAutoTap->interactable());
    EXPECT_TRUE(Shown("LeftBar/Content/AutoTapTime"));
    EXPECT_EQ(TextOf("LeftBar/Content/AutoTapTime"), Profile().GetAutoTapRemainTime());
}

TEST_F(PanelIngameTest, TheHudButtonsSetTheirPopupsUpAndShowThem) {
    PanelIngame& panel = StartPanel();
    Tap(*panel.m_ButtonBox);
    ASSERT_NE(m_Manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(m_Manager->GetCurrentPopup()->ID(), UIID::POPUP_BOX);
    m_Manager->GetCurrentPopup()->OnClose();
    Settle();

    // Two offers already passed over make the panel ask for the bonus of a third pass, hence the 3
    // in the expected call.
    RewardAdsManager::Instance().m_IgnoreRewardTime = 2;
    // The bonus involves a random draw. Seeding with 42 here and again before the expected value
    // is computed makes both draws equal; any extra draw in between the seed and the bonus would
    // break the match.
    Random::Shared().Seed(42);
    panel.OnShowBonusGoldPopup();
    auto* bonus = dynamic_cast<PopupBonus*>(m_Manager->GetCurrentPopup());
    ASSERT_NE(bonus, nullptr);
    Random::Shared().Seed(42);
    EXPECT_EQ(bonus->m_Gold, GameData::GetBonusGold(3, Profile().wave)) << "the bonus for one more pass";
}

// Each banner names the wave and shows the enemy it sends.
TEST_F(PanelIngameTest, ABossWaveIsAnnouncedByTheWarningBannerInsteadOfTheLevelBanner) {
    // The pictures have to be in the catalogue before the banners look up their enemies.
    CatalogueTwoWorlds();
    PanelIngame& panel = StartPanel(9);
    const auto enemyOn = [this](const std::string& banner) { return Find(banner + "/Enemy").GetComponent<Image>()->Sprite(); };
    panel.ActiveStartWave(9, true);
    EXPECT_EQ(TextOf("StartWave/Label"), "Wave 9");
    EXPECT_EQ(enemyOn("StartWave"), "enemies/slime");
    panel.ActiveStartWave(10, true);
    EXPECT_EQ(TextOf("BossWarning/Label"), "Boss wave 10");
    EXPECT_EQ(enemyOn("BossWarning"), "enemies/king_slime");
    EXPECT_EQ(TextOf("StartWave/Label"), "Wave 9") << "the plain banner stays down before a boss";
    // Wave 21 goes back to the plain banner and already takes the second world's enemy.
    panel.ActiveStartWave(21, true);
    EXPECT_EQ(TextOf("StartWave/Label"), "Wave 21");
    EXPECT_EQ(enemyOn("StartWave"), "enemies/scarab");
}

// Follows one boss with 400 hit points through the bar: full, 300 left for 75 %, then half a point
// left, and finally gone.
TEST_F(PanelIngameTest, TheBossBarShowsTheWalkingBossesHitPointsAndGoesWithIt) {
    CatalogueTwoWorlds();
    StartPanel(10);
    EXPECT_FALSE(Shown("BossHealth/Bar"));
    GameObject* object = GameObject::Create("Boss");
    Boss* boss = object->AddComponent<Boss>();
    boss->m_EnemyType = EnemyType::BOSS;
    CharacterInfo info;
    // The stats carry the name "Slime" on purpose, so that the bar's "King Slime" can only have
    // come from the catalogue.
    info.init(1, "Slime", BigNumber(1), BigNumber(0), "enemy_1");
    boss->InitCharacterInfo(info);
    boss->InitSpecification(BigNumber(400), BigNumber(0), 0.0f, 0.0f, 0.0f, 10, 1);
    boss->RegisterInScene();
    Frames(20);  // a look for the boss comes every quarter second
    ASSERT_TRUE(Shown("BossHealth/Bar"));
    EXPECT_EQ(TextOf("BossHealth/Bar/Name"), "King Slime") << "the world's boss, whatever its stats are called";
    EXPECT_EQ(TextOf("BossHealth/Bar/Hp"), "100 %");

    boss->Damaged(BigNumber(100), Color{1, 1, 1, 1}, "");
    Frames(1);
    EXPECT_EQ(TextOf("BossHealth/Bar/Hp"), "75 %");
    EXPECT_FLOAT_EQ(Find("BossHealth/Bar/Fill").GetComponent<Image>()->fillAmount(), 0.75f);
    // This leaves 0.5 of 400, or 0.125 %, which plain rounding would print as 0 %.
    boss->Damaged(BigNumber(299.5), Color{1, 1, 1, 1}, "");
    Frames(1);
    EXPECT_EQ(TextOf("BossHealth/Bar/Hp"), "1 %") << "a boss still standing never shows 0 %";

    object->SetActive(false);  // back to its pool
    // One frame is enough to hide the bar. It does not wait for the next quarter-second look.
    Frames(1);
    EXPECT_FALSE(Shown("BossHealth/Bar"));
    EXPECT_EQ(UIBossHealth::FindBoss(), nullptr);
}

}  // namespace
}  // namespace korvanta
