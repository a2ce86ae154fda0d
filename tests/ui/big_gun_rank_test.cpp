#include <gtest/gtest.h>

#include <string>

#include "board/big_gun.h"
#include "board/gun_package_manager.h"
#include "boost_popup_fixture.h"
#include "config/game_data.h"
#include "platform/sprite_renderer.h"
#include "ui/popup_upgrade_big_gun.h"

namespace korvanta {
namespace {

using BigGunRankTest = BoostPopupTest;

// A rank-up on the big-gun screen, opened the way the big gun opens it, puts the new rank's
// picture on the board's big gun at once, not at the next start.
TEST_F(BigGunRankTest, ARankUpShowsTheNewPictureOnTheBoardAtOnce) {
    StartGame(10);
    BigGun* bigGun = GunPackageManager::Instance()->m_BigGun.Get();
    ASSERT_NE(bigGun, nullptr);
    const auto pictures = [bigGun](int rank) {
        const auto at = [rank](const std::vector<std::string>& sprites) { return sprites[static_cast<std::size_t>(rank - 1)]; };
        return at(bigGun->m_BowSpriteMeshes) + " " + at(bigGun->m_BowBaseSprites);
    };
    const auto shown = [bigGun] {
        return bigGun->m_ImageBow->Sprite() + " " + bigGun->m_BowBase->Sprite();
    };
    ASSERT_EQ(shown(), pictures(1));
    for (const int rank : {2, 3}) {
        SCOPED_TRACE(rank);
        m_Profile->AddBigGunCard(GameData::GetCardToUpgradeRank(rank - 1));
        bigGun->OnOpenUpgrade();
        Run(0.5f);
        auto* screen = Popup<PopupUpgradeBigGun>(UIID::POPUP_UPGRADE_BIG_GUN);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(IsUp(*screen));
        screen->OnUpgradeRank();
        EXPECT_EQ(m_Profile->GetBigGunRank(), rank);
        EXPECT_EQ(shown(), pictures(rank));
        Run(0.5f);
        screen->OnClose();  // with the celebration over it
        Run(1.0f);
    }
}

}  // namespace
}  // namespace korvanta
