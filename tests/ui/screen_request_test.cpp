/*
 * Sends two screen requests as the game flow does and checks that the opened popup already holds
 * the values the request carried.
 */
#include <gtest/gtest.h>

#include "foundation/screen_requests.h"
#include "ui/popup_level_up.h"
#include "ui/popup_open_box.h"
#include "panel_fixture.h"

namespace korvanta {
namespace {

using ScreenRequestTest = testing::PanelFixture;

// The game flow's requests reach the popups' own set-up before they show.
TEST_F(ScreenRequestTest, FlowRequestsSetThePopupsUpWithTheirValues) {
    StartPanel();
    ASSERT_TRUE(ScreenRequests::Send(ScreenRequest{"POPUP_LEVELUP", GoldAmount{BigNumber(4.5, 1)}, false}));
    // Read straight after Send with no frame run between, so the popup must be current and set up
    // by the time Send returns.
    auto* levelUp = dynamic_cast<PopupLevelUp*>(m_Manager->GetCurrentPopup());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->m_Gold, BigNumber(4.5, 1));

    ASSERT_TRUE(ScreenRequests::Send(ScreenRequest{"POPUP_OPEN_BOX", OpenBoxRequest{BoxType::RARE, true, true}, false}));
    auto* box = dynamic_cast<PopupOpenBox*>(m_Manager->GetCurrentPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_SelectedBoxType, BoxType::RARE);
    EXPECT_EQ(m_Manager->CurrentOpenedPopup().size(), 2u) << "the box opens over the level-up";
}

}  // namespace
}  // namespace korvanta
