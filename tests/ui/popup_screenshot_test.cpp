/*
 * Draws popups in chosen states on a headless screen and saves a picture of each. SetUp opens the
 * screen and fills the profile with varied guns, gold and boxes; the tests then set up a popup and
 * hand it to Shoot. Shoot shows it, lets it settle, compares its graphics with the camera's view,
 * saves the picture and hides it again. Popups are often shot several times, with a callback
 * moving them to the wanted state once they are up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/game_data.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/graphic.h"
#include "platform/presentation_system.h"
#include "platform/rect_transform.h"
#include "platform/sdl/sdl_backend.h"
#include "popup_fixture.h"
#include "ui/popup_bonus.h"
#include "ui/popup_box.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_level_up.h"
#include "ui/popup_losing_bonus.h"
#include "ui/popup_open_box.h"
#include "ui/popup_up_gun.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/popup_upgrade_skill.h"
#include "ui/popup_auto_tap.h"
#include "ui/popup_map_card.h"
#include "ui/popup_offline_income.h"
#include "ui/popup_rate.h"
#include "ui/popup_reduce_boss.h"
#include "ui/popup_x2_gold.h"
#include "ui/popup_x2_gun_speed.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

// Every popup drawn headless on a 540 x 960 portrait screen, written to shots/popups/
// (ignored by git) for looking at; every element it draws lies inside the screen.
class PopupScreenshotTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(540, 960, testing::HeadlessScreen::Use::Drawn, error);
        ASSERT_NE(m_Screen, nullptr) << error;
        Camera* camera = GameObject::Find("Main Camera")->GetComponent<Camera>();
        // Shoot converts the screen corners through this same camera, so the size set here also
        // fixes the world bounds of its check.
        camera->m_OrthographicSize = 5;
        camera->m_BackgroundColor = Color{0.25f, 0.42f, 0.23f, 1};
        std::filesystem::create_directories(kShots);
        // UnlockGun returns a reference to the stored gun, so these writes land in the profile
        // itself.
        Profile().UnlockGun(2).card = 3;
        Profile().UnlockGun(3).rank = 2;
        GunData& fourth = Profile().UnlockGun(4);
        fourth.rank = 5;
        fourth.pres = 2;
        fourth.level = 12;
        Profile().bl = 8;
        Profile().AddGold(BigNumber(4.2, 3));
        Profile().gem = 240;
        Profile().cmBx = 3;
        Profile().rrBx = 1;
    }
    void TearDown() override {
        // The screen goes before the base fixture is torn down, the reverse of the order in SetUp.
        m_Screen.reset();
        PopupFixture::TearDown();
    }

    // Shows the popup (set up first), waits for it to settle, checks that what it draws lies
    // on the screen, and writes its picture.
    void Shoot(UICanvas* popup, const std::string& name, const std::function<void()>& afterShow = {}) {
        // A failed ASSERT leaves only Shoot; the calling test carries on with its next popup.
        ASSERT_NE(popup, nullptr);
        m_Manager->ShowUIPopup(popup, true);
        Settle();
        // Runs on the popup already shown and settled; the two frames after it let its changes
        // take effect before anything is measured or drawn.
        if (afterShow) afterShow();
        Frames(2);
        const Camera* camera = GameObject::Find("Main Camera")->GetComponent<Camera>();
        const Vec2 low = camera->ScreenToWorldPoint({0, 0});
        const Vec2 high = camera->ScreenToWorldPoint({540, 960});
        // Sorting the corners makes the check independent of whether screen y runs up or down.
        const float left = std::min(low.x, high.x), right = std::max(low.x, high.x);
        const float bottom = std::min(low.y, high.y), top = std::max(low.y, high.y);
        // Tolerance in world units on every side: with the left edge at -2.8, an element starting
        // at -2.81 passes and one at -2.83 fails.
        const float slack = 0.02f;
        for (Graphic* graphic : popup->gameObject().GetComponentsInChildren<Graphic>()) {
            const Rect local = graphic->rectTransform().LocalRect();
            const Transform& t = graphic->transform();
            const Vec2 a = t.TransformPoint({local.x, local.y});
            const Vec2 b = t.TransformPoint({local.x + local.width, local.y + local.height});
            // The corners are sorted again because a mirrored element has them swapped. EXPECT
            // rather than ASSERT, so one run names every element that sticks out and still saves
            // the picture.
            EXPECT_TRUE(std::min(a.x, b.x) >= left - slack && std::max(a.x, b.x) <= right + slack &&
                        std::min(a.y, b.y) >= bottom - slack && std::max(a.y, b.y) <= top + slack)
                << name << ": " << graphic->gameObject().name() << " reaches past the screen";
        }
        const std::string path = std::string(kShots) + "/" + name + ".png";
        ASSERT_TRUE(m_Screen->backend().SaveScreenshot(path).ok) << path;
        // Hidden at once, without waiting for a disappear animation, so that this popup is not in
        // the next picture.
        m_Manager->HideUIPopupImmediate(popup);
    }

    // A relative path, so the folder is created under the directory the test is run from.
    static constexpr const char* kShots = "shots/popups";
    std::unique_ptr<testing::HeadlessScreen> m_Screen;
};

TEST_F(PopupScreenshotTest, EveryPopup) {
    auto* cards = Popup<PopupGunCard>(UIID::POPUP_GUN_CARD);
    cards->Setup();
    Shoot(cards, "gun_card_first");
    // The selection is made in the callback, after the popup has been shown. Tile indices start at
    // 0, so At(3) is the fourth tile.
    Shoot(cards, "gun_card_ranked", [&] { cards->OnSelect(cards->m_UIGunSelectorPool.At(3)); });
    Shoot(cards, "gun_card_locked", [&] { cards->OnSelect(cards->m_UIGunSelectorPool.At(5)); });

    auto* bigGun = Popup<PopupUpgradeBigGun>(UIID::POPUP_UPGRADE_BIG_GUN);
    Profile().bb.card = 12;
    bigGun->Setup();
    Shoot(bigGun, "big_gun");

    auto* skills = Popup<PopupUpgradeSkill>(UIID::POPUP_UPGRADE_SKILL);
    Profile().AddSkillBuild(SkillBuild(2, 6));
    skills->Setup();
    Shoot(skills, "skills");

    auto* upGun = Popup<PopupUpGun>(UIID::POPUP_UP_GUN);
    upGun->Setup(3);
    Shoot(upGun, "up_gun_rank");
    upGun->SetupUpgradePrestige("guns/gun_4_4", 3);
    // The extra 150 frames let the star animation play on before the picture is taken.
    Shoot(upGun, "up_gun_prestige", [] { Frames(150); });

    auto* boxes = Popup<PopupBox>(UIID::POPUP_BOX);
    boxes->Setup();
    Shoot(boxes, "box_list");

    auto* open = Popup<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
    Profile().wave = 6;
    // Setup reports whether the box could be prepared; on failure the test ends here.
    ASSERT_TRUE(open->Setup(BoxType::RARE, true, true));
    Shoot(open, "open_box_closed");
    // The previous shot left the box closed, so this one goes on from the same Setup. Each
    // OnOpenBox call advances one step and gets 70 frames to play.
    Shoot(open, "open_box_card", [&] {
        open->OnOpenBox();
        Frames(70);
        open->OnOpenBox();
        Frames(70);
    });
    ASSERT_TRUE(open->Setup(BoxType::EPIC, true, false));
    Shoot(open, "open_box_epic_row", [&] {
        // Six steps of 70 frames, 420 in all, carry the box through to its row of rewards.
        for (int i = 0; i < 6; ++i) {
            open->OnOpenBox();
            Frames(70);
        }
    });

    auto* bonus = Popup<PopupBonus>(UIID::POPUP_BONUS);
    bonus->Setup(BigNumber(12.5, 2));
    Shoot(bonus, "bonus");
    auto* levelUp = Popup<PopupLevelUp>(UIID::POPUP_LEVELUP);
    levelUp->Setup(BigNumber(830));
    Shoot(levelUp, "level_up");
    auto* losing = Popup<PopupLosingBonus>(UIID::POPUP_LOSING_BONUS);
    losing->Setup(BigNumber(2.75, 1));
    Shoot(losing, "losing_bonus");
}

TEST_F(PopupScreenshotTest, BoostMapAndOtherPopups) {
    auto* gold = Popup<PopupX2Gold>(UIID::POPUP_DOUBLE_GOLD);
    gold->Setup();
    Shoot(gold, "x2_gold_free");
    // This preference marks the free double gold as used; after another Setup the same popup
    // offers the video instead. The double speed popup below has its own key.
    Preferences::Shared().SetInt("wewewewe", 1);
    Profile().wStr = 3;
    gold->Setup();
    Shoot(gold, "x2_gold_watch_streak");
    auto* speed = Popup<PopupX2GunSpeed>(UIID::POPUP_DOUBLE_SPEED);
    Preferences::Shared().SetInt("asasasas", 1);
    Profile().wStr = 5;
    speed->Setup();
    Shoot(speed, "x2_speed_full_streak");
    auto* autoTap = Popup<PopupAutoTap>(UIID::POPUP_AUTO_TAP);
    autoTap->Setup();
    Shoot(autoTap, "auto_tap");
    auto* offline = Popup<PopupOfflineIncome>(UIID::POPUP_OFFLINE_INCOME);
    offline->Setup(BigNumber(12.34, 2));
    Shoot(offline, "offline_income");
    Shoot(Popup<PopupReduceBoss>(UIID::POPUP_REDUCE_BOSS), "reduce_boss");
    auto* map = Popup<PopupMapCard>(UIID::POPUP_MAP_CARD);
    map->Setup(1, {1, 2, 3, 4});
    Shoot(map, "map_card_cards", [] { Frames(150); });
    // Set up afresh with other cards, then moved on by OnOpenBoxDone instead of by waiting.
    map->Setup(1, {0, 1, 2, 3});
    Shoot(map, "map_card_go", [&] { map->OnOpenBoxDone(); });
    Shoot(Popup<UICanvas>(UIID::POPUP_UNLOCKED_SLOT), "unlocked_slot");
    // This popup is created from its template rather than looked up by id, and is placed under the
    // main canvas.
    GameObject* rate = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/PopupRate"),
                                               &m_Manager->GetMainCanvas()->transform());
    ASSERT_NE(rate, nullptr) << Resources::Instance().LastError();
    Shoot(rate->GetComponent<PopupRate>(), "rate");
}

}  // namespace
}  // namespace korvanta
