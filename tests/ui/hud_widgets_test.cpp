/*
 * Exercises the small parts of the HUD: progress bar, menu, sound switch, buy button, box button,
 * speed timer and loading overlay. Most tests change the profile or tap a button, run frames, and
 * then read the texts, icons and active flags of the real HUD template. These must call StartPanel
 * first, because Find, Shown and TextOf all look below the panel it makes. The progress bar, speed
 * timer and loading overlay are built by hand and need no panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/preferences.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "config/sprite_manager.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_progress_bar.h"
#include "ui/ui_time_box.h"
#include "ui/ui_x2_gun_speed_time.h"
#include "panel_fixture.h"

namespace korvanta {
namespace {

using HudWidgetsTest = testing::PanelFixture;

TEST_F(HudWidgetsTest, AProgressBarFillsItsShareOfTheFullBarAndNeverMore) {
    GameObject* full = GameObject::Create("Full", &m_Canvas->transform());
    auto* fullRect = full->AddComponent<RectTransform>();
    fullRect->m_SizeDelta = {400, 30};
    // The fill is a sibling of the full bar, not its child, so its width does not come from its
    // parent: the bar has to work it out from the full bar's size.
    GameObject* fill = GameObject::Create("Fill", full->transform().Parent());
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->m_SizeDelta = {0, 30};
    auto* bar = GameObject::Create("Bar", &m_Canvas->transform())->AddComponent<UIProgressBar>();
    bar->m_FullProgressBar = fullRect;
    bar->m_ProgressBar = fillRect;

    struct Case {
        float progress, width;
    };
    // The width is the share of 400: 0.25 gives 100, and 1.7 is held at 400. Zero comes last, so
    // the fill also has to shrink back from full width.
    for (const Case c : {Case{0.25f, 100}, Case{1.0f, 400}, Case{1.7f, 400}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.progress);
        bar->SetProgress(c.progress);
        Frames(1);
        EXPECT_FLOAT_EQ(fillRect->Size().x, c.width);
        EXPECT_FLOAT_EQ(fillRect->Size().y, 30);
    }
    bar->SetTextProgress("3/10");  // no text element: nothing happens
    Text* label = GameObject::Create("Label", &m_Canvas->transform())->AddComponent<Text>();
    bar->m_TextProgress = label;
    bar->SetTextProgress("3/10");
    EXPECT_EQ(label->text(), "3/10");
}

TEST_F(HudWidgetsTest, TheMenuOpensOverItsDimmingLayerAndClosesAgain) {
    PanelIngame& panel = StartPanel();
    (void)panel;
    auto* menu = Find("Menu").GetComponent<UIPanelMenu>();
    EXPECT_FALSE(menu->IsOpened);
    EXPECT_FALSE(Shown("Menu/PanelBlack"));
    // Tap runs six frames after the click, because the button's action starts only after its press
    // feedback. Settle then lets the opening animation finish.
    Tap(*Find("Menu/ButtonMenu").GetComponent<Button>());
    Settle();
    EXPECT_TRUE(menu->IsOpened);
    EXPECT_TRUE(Shown("Menu/PanelBlack"));
    EXPECT_EQ(Find("Menu/MenuPanel").transform().LocalScale(), (Vec2{1, 1}));
    Find("Menu/PanelBlack").GetComponent<Button>()->Click();  // a tap beside the menu closes it
    Settle();
    EXPECT_FALSE(menu->IsOpened);
    EXPECT_FALSE(Shown("Menu/PanelBlack"));
    // The closed menu is recognised by its height scale of 0, while the dimming layer is checked
    // by its active state.
    EXPECT_EQ(Find("Menu/MenuPanel").transform().LocalScale().y, 0.0f);
}

TEST_F(HudWidgetsTest, TheMenusSoundButtonSwitchesTheSoundAndItsIconAndTheChoiceLasts) {
    StartPanel();
    const std::string button = "Menu/MenuPanel/ButtonSound";
    // The icon is looked up anew at each call, so every check reads the sprite shown at that
    // moment.
    const auto icon = [&] { return Find(button + "/Icon").GetComponent<Image>()->Sprite(); };
    Tap(*Find("Menu/ButtonMenu").GetComponent<Button>());
    Settle();
    ASSERT_FALSE(Sound::IsMuted());
    EXPECT_EQ(icon(), "icons/icon_sound_on");

    Tap(*Find(button).GetComponent<Button>());
    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_EQ(icon(), "icons/icon_sound_off");

    // The next run reads the preferences file again and shows sound off from the start.
    Preferences::ResetForTests();
    EXPECT_TRUE(Sound::IsMuted());
    // The wrong icon is planted while the menu is inactive. Switching the menu on again has to
    // replace it from the stored choice, so the check cannot pass on an icon left over from the
    // tap.
    Find("Menu").SetActive(false);
    Find(button + "/Icon").GetComponent<Image>()->SetSprite("icons/icon_sound_on");
    Find("Menu").SetActive(true);
    EXPECT_EQ(icon(), "icons/icon_sound_off");

    Tap(*Find(button).GetComponent<Button>());
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(icon(), "icons/icon_sound_on");
}

// The buy button shows the price and a picture of each kind a package can hold (the kinds
// owned), and no level: packages land at low levels whatever the big gun's level.
TEST_F(HudWidgetsTest, TheBuyButtonShowsThePriceAndTheKindsAPackageCanHold) {
    // The sprite catalogue is filled and initialised before the HUD starts, so the kind pictures
    // can be found from its first frame.
    auto* catalogue = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    catalogue->m_UIGunSprites = {"guns/gun_1_1", "guns/gun_3_1", "guns/gun_5_1", "guns/gun_5_2"};
    catalogue->Init();
    PanelIngame& panel = StartPanel();
    const std::string kinds = "PanelBuyAndRecycle/ButtonBuyMore/Kinds/Kind_";
    struct Case {
        int unlock;  // 0: nothing more
        int rank;
        std::vector<std::string> pictures;
    };
    // The rounds build on one profile and nothing is locked again: kind 1 is there from the start,
    // kind 3 joins it, then kind 5. The last round gives kind 5 rank 2, so its picture must be
    // gun_5_2 although gun_5_1 is in the catalogue too.
    const std::vector<Case> cases = {
        {0, 1, {"guns/gun_1_1"}},
        {3, 1, {"guns/gun_1_1", "guns/gun_3_1"}},
        {5, 2, {"guns/gun_1_1", "guns/gun_3_1", "guns/gun_5_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlock);
        if (c.unlock > 0) Profile().UnlockGun(c.unlock).rank = c.rank;
        Profile().bl = 31;
        Frames(1);
        // The button has six picture places, named from 1. With two kinds owned, Kind_1 and Kind_2
        // are active and Kind_3 to Kind_6 must be off, so no stale picture shows.
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string kind = kinds + std::to_string(i + 1);
            ASSERT_EQ(Find(kind).IsActiveSelf(), i < c.pictures.size()) << kind;
            if (i < c.pictures.size()) {
                EXPECT_EQ(Find(kind).GetComponent<Image>()->Sprite(), c.pictures[i]);
            }
        }
        // The expected text comes from the same cost function the game uses, so the test checks
        // that the label follows the price and does not fix the price itself.
        panel.UpdateSpawnGunCost();
        EXPECT_EQ(TextOf("PanelBuyAndRecycle/ButtonBuyMore/Cost"), PanelIngame::NextPackageCost().ToString3());
    }
}

// The FREE badge follows the free-box counter: shown while it holds a box, and in its place
// the time to the next one when it is empty; the badge comes back when the counter refills.
TEST_F(HudWidgetsTest, TheBoxButtonShowsTheFreeBadgeWhileAFreeBoxIsReadyElseTheTimeToTheNext) {
    StartPanel();
    const std::string time = "PanelBottom/Content/ButtonBox/BoxTime";
    const std::string freeBox = "PanelBottom/Content/ButtonBox/FreeBox";
    const std::string adsBox = "PanelBottom/Content/ButtonBox/AdsBox";
    ASSERT_EQ(Profile().GetCurrentTimeBoxState(), 2) << "a new player has both boxes ready";
    for (const int ready : {2, 1, 0}) {
        SCOPED_TRACE(ready);
        // The first round consumes nothing, since the counter already stands at 2. Each later
        // round uses up one box, going from 2 to 1 and then to 0.
        if (ready < Profile().GetCurrentTimeBoxState()) Profile().ConsumeTimeBox();
        Frames(1);
        ASSERT_EQ(Profile().GetCurrentTimeBoxState(), ready);
        EXPECT_EQ(Shown(freeBox), ready > 0);
        EXPECT_FALSE(Shown(adsBox)) << "no box is given for a video";
        EXPECT_EQ(TextOf(time).empty(), ready > 0);
    }
    EXPECT_EQ(TextOf(time), Profile().GetRemainingTimeToFreeBox());
    // The fixture stops the clock at 10:00:00, so this is 8 hours and 1 second later. Exactly one
    // box has come back by then, which is enough to bring the badge back and empty the time text.
    WallClock::SetFixed(LocalDateTime::FromParts(2026, 3, 14, 18, 0, 1).value());
    Frames(1);
    EXPECT_EQ(Profile().GetCurrentTimeBoxState(), 1);
    EXPECT_TRUE(Shown(freeBox));
    EXPECT_EQ(TextOf(time), "");
}

TEST_F(HudWidgetsTest, GunSpeedRefreshIsRaisedAfterOneSecondThenEveryTwo) {
    auto* widget = GameObject::Create("Speed", &m_Canvas->transform())->AddComponent<UIx2GunSpeedTime>();
    (void)widget;
    int raised = 0;
    const EventListener listener([&raised] { ++raised; });
    EventManager::StartListening("UpdateX2Speed", listener);
    // The checks stand at 0.9, 1.1, 2.9 and 3.2 s, around the expected events at 1 s and 3 s. They
    // keep clear of the exact moments, where the rounding of added frame times could tip the
    // result either way.
    Frames(9, 0.1f);
    EXPECT_EQ(raised, 0);
    Frames(2, 0.1f);
    EXPECT_EQ(raised, 1);
    Frames(18, 0.1f);
    EXPECT_EQ(raised, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(raised, 2);
}

TEST_F(HudWidgetsTest, TheLoadingOverlayIsSwitchedByTheManager) {
    GameObject* overlay = GameObject::Create("PopupLoading", &m_Canvas->transform());
    overlay->SetActive(false);
    // The overlay is a plain object handed to the manager, not a registered screen. ShowLoading
    // switches it inside the call, without an animation or a frame.
    m_Manager->m_PopupLoading = overlay;
    m_Manager->ShowLoading(true);
    EXPECT_TRUE(overlay->IsActiveSelf());
    m_Manager->ShowLoading(false);
    EXPECT_FALSE(overlay->IsActiveSelf());
}

}  // namespace
}  // namespace korvanta
