/*
 * Runs the analytics façade against a dependency check whose result and length come from a
 * settings file, then reads back the events written. The check finishes in the background, so
 * tests that depend on its outcome poll for it before logging anything. Events logged before the
 * check succeeds, or after it fails, are dropped and not kept for later, which is why the order of
 * waiting and logging matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services_fixture.h"
#include "services/analystic_manager.h"
#include "services/analytics_service_manager.h"

namespace korvanta {
namespace {

using Reward = WatchVideoRewardType;

class AnalyticsTest : public ServicesTest {
protected:
    // Settings of the analytics service's dependency check, then the façade.
    void Start(const std::string& status, double checkSeconds) {
        // The settings are written before the façade is first asked for, so the check finds them.
        // The seconds become plain decimal text, such as 600.000000, which JSON reads as a number.
        WriteFile("settings.json", R"({"AnalyticsDependencyStatus": ")" + status +
                                       R"(", "AnalyticsCheckSeconds": )" + std::to_string(checkSeconds) + "}");
        m_Analytics = &AnalysticManager::Instance();
    }

    static bool WaitUntil(const std::function<bool()>& done) {
        // The steady clock is not moved by changes to the wall clock. The 20 seconds only keep a
        // stuck check from hanging the run; normally the loop ends within a few milliseconds of
        // the condition turning true.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Uses the pointer set by Start, so Start has to run first.
    void LogEveryKind() const {
        m_Analytics->LogAskWatchVideo(Reward::X2_GOLD, 3);
        m_Analytics->LogWatchVideo(Reward::GOLD, 3);
        m_Analytics->LogLevelUp(12, 4);
    }

    // Each event written, as its name and its parameters in their order.
    std::vector<std::string> Written() const {
        std::vector<std::string> events;
        std::istringstream lines(ReadFile("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // The ordered type keeps the parameters as they stand in the file. The plain json type
            // would sort the keys and hide a change in their order.
            const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
            events.push_back(event.at("event").get<std::string>() + " " + event.at("parameters").dump());
        }
        return events;
    }

    AnalysticManager* m_Analytics = nullptr;
};

TEST_F(AnalyticsTest, OnceTheServiceIsReadyEachEventIsSentWithItsExactNameAndParameters) {
    Start("available", 0);
    // Logging before this point would lose the events, so the test stops here if the service never
    // becomes ready.
    ASSERT_TRUE(WaitUntil([] { return AnalyticsServiceManager::Instance().IsServiceReady(); }));
    EXPECT_EQ(AnalyticsServiceManager::Instance().dependencyStatus.load(), DependencyStatus::AVAILABLE);
    LogEveryKind();
    // These four join X2_GOLD and GOLD from LogEveryKind, so six reward names are checked as text.
    for (const Reward kind : {Reward::X2_SPEED, Reward::AUTO_TAP, Reward::X3_OFFLINE, Reward::LOSING_BONUS}) {
        m_Analytics->LogAskWatchVideo(kind, 1);
    }
    EXPECT_EQ(Written(), (std::vector<std::string>{
                             R"(ask_watch_video {"type":"X2_GOLD","day":3})",
                             R"(watch_video {"type":"GOLD","day":3})",
                             R"(level_up {"level":12,"day":4})",
                             R"(ask_watch_video {"type":"X2_SPEED","day":1})",
                             R"(ask_watch_video {"type":"AUTO_TAP","day":1})",
                             R"(ask_watch_video {"type":"X3_OFFLINE","day":1})",
                             R"(ask_watch_video {"type":"LOSING_BONUS","day":1})",
                         }));
}

TEST_F(AnalyticsTest, EventsAreDroppedWhileTheCheckIsStillRunning) {
    // A check of 600 seconds far outlasts the test, so the service is still not ready when the
    // events are logged.
    Start("available", 600);
    LogEveryKind();
    EXPECT_FALSE(AnalyticsServiceManager::Instance().IsServiceReady());
    EXPECT_TRUE(Written().empty());
}

TEST_F(AnalyticsTest, AFailedCheckIsLoggedWithItsStatusAndEveryLaterEventIsDropped) {
    Start("unavailable", 0);
    // Waits for the log line because IsServiceReady is false both during the check and after a
    // failure, and so cannot tell that the check has ended.
    ASSERT_TRUE(WaitUntil([] { return !LoggedWith("analytics dependencies").empty(); }));
    EXPECT_EQ(LoggedWith("analytics dependencies"),
              std::vector<std::string>{"Could not resolve all analytics dependencies: unavailable"});
    LogEveryKind();
    EXPECT_FALSE(AnalyticsServiceManager::Instance().IsServiceReady());
    // The settings text "unavailable" ends up as this status, while the log line above keeps the
    // plain word.
    EXPECT_EQ(AnalyticsServiceManager::Instance().dependencyStatus.load(), DependencyStatus::UNAVAILABLE_OTHER);
    EXPECT_TRUE(Written().empty());
}

}  // namespace
}  // namespace korvanta
