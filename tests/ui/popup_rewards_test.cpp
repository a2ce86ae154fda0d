#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boost_popup_fixture.h"
#include "combat/enemy.h"
#include "combat/ingame_entity_manager.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/pool.h"
#include "foundation/simple_pool.h"
#include "platform/preferences.h"
#include "services/analytics_service_manager.h"
#include "ui/popup_auto_tap.h"
#include "ui/popup_bonus.h"
#include "ui/popup_boost_offer.h"
#include "ui/popup_level_up.h"
#include "ui/popup_losing_bonus.h"
#include "ui/popup_offline_income.h"
#include "platform/text.h"
#include "ui/reward_icon_burst.h"
#include "ui/ui_earning_gold_fx.h"

namespace korvanta {
namespace {

// The reward popups as the game opens them, in the main scene, with an analytics service
// that is ready at once.
class PopupRewardsTest : public BoostPopupTest {
protected:
    void SetUp() override {
        BoostPopupTest::SetUp();
        std::ofstream(m_DataFolder + "/settings.json")
            << R"({"AdsFillRate": 1, "AdsLoadDelaySeconds": 0, "AdsVideoSeconds": 0,)"
            << R"( "AnalyticsDependencyStatus": "available", "AnalyticsCheckSeconds": 0})";
    }

    void StartGameWithAnalytics() {
        StartGame(10);
        ASSERT_TRUE(PumpUntil([] { return AnalyticsServiceManager::Instance().IsServiceReady(); }));
        // The free boosts are taken: their popups offer videos.
        Preferences::Shared().SetInt("wewewewe", 1);
        Preferences::Shared().SetInt("asasasas", 1);
    }

    // The events logged so far, each as its name and parameters.
    std::vector<std::string> Logged() const {
        std::vector<std::string> events;
        std::ifstream file(m_DataFolder + "/analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
            events.push_back(event.at("event").get<std::string>() + " " + event.at("parameters").dump());
        }
        return events;
    }

    std::string Event(const std::string& name, const std::string& type) const {
        return name + R"( {"type":")" + type + R"(","day":)" + std::to_string(m_Profile->GetTotalPlayDate()) + "}";
    }

    static std::size_t FreeRewardIcons() { return SimplePool::Find("Reward")->FreeCount(); }
};

// How one popup pays: through the game's request, then its plain claim or its video.
struct RewardWay {
    const char* name;
    const char* request;
    UIID id;
    bool byVideo;
    // Presses the popup's claim (plain) or watch (video) button.
    std::function<void(UICanvas&)> press;
    // What the popup logs, in order: (event, type); empty type for none.
    std::vector<std::pair<const char*, const char*>> events;
    int multiplier;  // of the offered gold; 0 for a popup that pays no gold
};

std::vector<RewardWay> Ways() {
    const auto watch = [](auto* popup) { popup->OnWatch(); };
    return {
        {"bonus claim", "POPUP_BONUS", UIID::POPUP_BONUS, false,
         [](UICanvas& p) { static_cast<PopupBonus&>(p).OnClaim(); },
         {{"ask_watch_video", "GOLD"}, {"watch_video", "GOLD"}}, 1},
        {"bonus video", "POPUP_BONUS", UIID::POPUP_BONUS, true,
         [watch](UICanvas& p) { watch(static_cast<PopupBonus*>(&p)); }, {{"ask_watch_video", "GOLD"}}, 5},
        {"level-up claim", "POPUP_LEVELUP", UIID::POPUP_LEVELUP, false,
         [](UICanvas& p) { static_cast<PopupLevelUp&>(p).OnClaim(); }, {}, 1},
        {"level-up video", "POPUP_LEVELUP", UIID::POPUP_LEVELUP, true,
         [watch](UICanvas& p) { watch(static_cast<PopupLevelUp*>(&p)); }, {}, 3},
        {"losing bonus video", "POPUP_LOSING_BONUS", UIID::POPUP_LOSING_BONUS, true,
         [watch](UICanvas& p) { watch(static_cast<PopupLosingBonus*>(&p)); },
         {{"ask_watch_video", "LOSING_BONUS"}, {"watch_video", "LOSING_BONUS"}}, 1},
        {"offline income video", "POPUP_OFFLINE_INCOME", UIID::POPUP_OFFLINE_INCOME, true,
         [watch](UICanvas& p) { watch(static_cast<PopupOfflineIncome*>(&p)); },
         {{"ask_watch_video", "X3_OFFLINE"}, {"watch_video", "X3_OFFLINE"}}, 3},
        {"double gold video", "POPUP_DOUBLE_GOLD", UIID::POPUP_DOUBLE_GOLD, true,
         [watch](UICanvas& p) { watch(static_cast<PopupBoostOffer*>(&p)); },
         {{"ask_watch_video", "X2_GOLD"}, {"watch_video", "X2_GOLD"}}, 0},
        {"double speed video", "POPUP_DOUBLE_SPEED", UIID::POPUP_DOUBLE_SPEED, true,
         [watch](UICanvas& p) { watch(static_cast<PopupBoostOffer*>(&p)); },
         {{"ask_watch_video", "X2_SPEED"}, {"watch_video", "X2_SPEED"}}, 0},
        {"auto tap video", "POPUP_AUTO_TAP", UIID::POPUP_AUTO_TAP, true,
         [watch](UICanvas& p) { watch(static_cast<PopupAutoTap*>(&p)); },
         {{"ask_watch_video", "AUTO_TAP"}, {"watch_video", "AUTO_TAP"}}, 0},
    };
}

// Every way a popup pays gold flies the gold to the HUD's counter, and every popup logs
// exactly the offer and the earned reward it owns.
TEST_F(PopupRewardsTest, EachPopupFliesItsGoldAndLogsItsOfferAndReward) {
    StartGameWithAnalytics();
    // No wave is lost behind the popups (its losing bonus would log an offer of its own).
    GameManager::Instance()->PauseGame();
    const BigNumber offered(1200);
    for (const RewardWay& way : Ways()) {
        SCOPED_TRACE(way.name);
        auto* popup = Popup<UICanvas>(way.id);
        ASSERT_NE(popup, nullptr);
        const std::size_t loggedBefore = Logged().size();
        const BigNumber goldBefore = m_Profile->GetGold();
        const std::size_t iconsBefore = FreeRewardIcons();
        ASSERT_TRUE(Open(way.request, offered));
        Run(0.5f);
        if (way.byVideo) {
            ASSERT_TRUE(WatchVideo([&] { way.press(*popup); }, [&] { return !IsUp(*popup); }));
        } else {
            way.press(*popup);
        }
        Run(0.2f);
        if (way.multiplier > 0) {
            EXPECT_EQ((m_Profile->GetGold() - goldBefore).ToString(), (offered * BigNumber(way.multiplier)).ToString());
            EXPECT_EQ(FreeRewardIcons(), iconsBefore - RewardIconBurst::kGoldIcons) << "the gold flies to the counter";
        }
        Run(3.0f);
        EXPECT_FALSE(IsUp(*popup));
        EXPECT_EQ(FreeRewardIcons(), iconsBefore);
        const std::vector<std::string> logged = Logged();
        std::vector<std::string> expected;
        for (const auto& [name, type] : way.events) expected.push_back(Event(name, type));
        EXPECT_EQ(std::vector<std::string>(logged.begin() + static_cast<long>(loggedBefore), logged.end()), expected);
    }
}

// The floating gold texts up now.
std::vector<std::string> FloatingGold() {
    std::vector<std::string> texts;
    for (const UIEarningGoldFx* fx : GameObject::FindObjectsOfType<UIEarningGoldFx>()) {
        if (fx->gameObject().IsActiveInHierarchy() && fx->m_TextGold) texts.push_back(fx->m_TextGold->text());
    }
    return texts;
}

// While the double-gold time runs a kill pays twice its gold, and its floating text says so;
// the gold of rewards and of offline income is paid as it is.
TEST_F(PopupRewardsTest, DoubleGoldDoublesTheGoldOfKillsOnly) {
    StartGame(7);
    const BigNumber killGold = GameData::GetEnemyGoldEarn(7);
    for (const bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "double gold" : "no boost");
        if (boosted) m_Game->DoubleGoldEarn(30);
        ASSERT_EQ(m_Profile->IsInX2GoldEarnTime(), boosted);
        std::vector<IngameObject*> enemies;
        RunUntil([&] { return !(enemies = IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)).empty(); }, 10.0f);
        auto* enemy = enemies.empty() ? nullptr : dynamic_cast<Enemy*>(enemies.front());
        ASSERT_NE(enemy, nullptr);
        const BigNumber before = m_Profile->GetGold();
        enemy->Damaged(BigNumber(1.0e30), Color::White(), "NoTextDamage");
        GameEventQueue::Main().Drain();  // as the step's end does
        const BigNumber paid = killGold * BigNumber(boosted ? 2 : 1);
        EXPECT_EQ((m_Profile->GetGold() - before).ToString(), paid.ToString());
        EXPECT_EQ(FloatingGold(), std::vector<std::string>{"+" + paid.ToString(1000)});
        Run(2.0f);  // the floating text goes
    }
    const BigNumber reward(700);
    BigNumber before = m_Profile->GetGold();
    ASSERT_TRUE(Open("POPUP_LEVELUP", reward));
    Run(0.5f);
    Popup<PopupLevelUp>(UIID::POPUP_LEVELUP)->OnClaim();
    EXPECT_EQ((m_Profile->GetGold() - before).ToString(), reward.ToString()) << "a reward is not doubled";
    before = m_Profile->GetGold();
    m_Profile->ApplyOfflineGold(reward);
    EXPECT_EQ((m_Profile->GetGold() - before).ToString(), reward.ToString()) << "nor is offline income";
}

}  // namespace
}  // namespace korvanta
