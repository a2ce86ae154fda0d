/*
 * Checks that a gun's double speed halves its weapon's reload time and ends with the boost. The
 * message switches the buff on, and each "UpdateX2Speed" event makes the gun compare the boost
 * with the clock, which the test moves instead of waiting.
 */
#include <gtest/gtest.h>

#include "board/gun.h"
#include "foundation/event_manager.h"
#include "foundation/telegram.h"
#include "gun_fixture.h"
#include "combat/weapon_part.h"
#include "platform/wall_clock.h"

namespace korvanta {
namespace {

class GunDoubleSpeedTest : public GunBoardTest {
protected:
    void SetUp() override {
        GunBoardTest::SetUp();
        StartBoard();
    }
};

TEST_F(GunDoubleSpeedTest, TheHalvedReloadLastsAsLongAsTheBoost) {
    Put(1, 1, kFirstSlot);
    // Weapons belong to guns, so the package is first moved to a gun point.
    ASSERT_TRUE(PieceOn(kFirstSlot)->TakeCell(CellOf(0)));
    auto* gun = dynamic_cast<Gun*>(PieceOn(0));
    ASSERT_NE(gun, nullptr);
    const WeaponPart* weapon = gun->m_MainParts[0].Get();
    const float reload = weapon->GetReloadTime();

    m_Profile->AddX2AttackSpeedTime(60);
    Telegram msg;
    msg.Msg = MessageTypes::Msg_DoubleSpeed;
    gun->HandleMessage(msg);
    EventManager::TriggerEvent("UpdateX2Speed");
    EXPECT_FLOAT_EQ(weapon->GetReloadTime(), reload / 2) << "still boosted: the buff stays";

    // One second past the 60 that were added above.
    WallClock::SetOffsetSeconds(61);
    EventManager::TriggerEvent("UpdateX2Speed");
    EXPECT_FLOAT_EQ(weapon->GetReloadTime(), reload) << "the end of the boost takes the buff away";
    EXPECT_FALSE(gun->m_DoubleSpeedFx->IsActiveSelf());
}

}  // namespace
}  // namespace korvanta
