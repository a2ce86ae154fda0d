/*
 * Drives AnalyticsService through its readiness check and its event log. The check hands the
 * status given to the constructor to a callback, and only "available" makes the service ready. By
 * default the status comes from a worker thread, so tests wait on the recorder; on the game clock
 * it comes from AdvanceClock. Logging needs no prior check and appends one JSON line per call.
 */
#include "services_fixture.h"

#include "platform/analytics_service.h"
#include "platform/json_text.h"
#include "platform/local_date_time.h"
#include "sdk_event_recorder.h"

namespace korvanta {
namespace {

using AnalyticsServiceTest = ServicesTest;

TEST_F(AnalyticsServiceTest, ReadinessArrivesFromTheWorkerThreadWhenTheCheckSucceeds) {
    // Declared before the service so that it is destroyed after it: the callback holds a reference
    // to it.
    SdkEventRecorder events;
    AnalyticsService service(PathOf("analytics.jsonl"), "available", 0);
    service.CheckAndFixDependencies([&events](const std::string& status) { events.Record(status); });
    ASSERT_TRUE(events.WaitFor(1));
    EXPECT_EQ(events.Names(), std::vector<std::string>{"available"});
    EXPECT_TRUE(events.NoneOnThisThread());
    EXPECT_TRUE(service.IsReady());
}

TEST_F(AnalyticsServiceTest, AFailedOrUnfinishedCheckLeavesTheServiceNotReady) {
    SdkEventRecorder events;
    AnalyticsService failing(PathOf("a.jsonl"), "unavailable other", 0);
    failing.CheckAndFixDependencies([&events](const std::string& status) { events.Record(status); });
    ASSERT_TRUE(events.WaitFor(1));
    EXPECT_EQ(events.Names(), std::vector<std::string>{"unavailable other"});
    EXPECT_FALSE(failing.IsReady());

    // The delay of 600 far outlasts the test, so readiness is read while the check is still
    // pending.
    AnalyticsService slow(PathOf("b.jsonl"), "available", 600);
    slow.CheckAndFixDependencies({});
    EXPECT_FALSE(slow.IsReady());
}

TEST_F(AnalyticsServiceTest, OnTheGameClockTheCheckTakesGameTimeNotRealTime) {
    SdkEventRecorder events;
    AnalyticsService service(PathOf("analytics.jsonl"), "available", 0.2, true);
    // The clock stands at 10.0 when the check starts, so a delay of 0.2 ends at 10.2 and 10.19 is
    // still too early.
    service.AdvanceClock(10.0);
    service.CheckAndFixDependencies([&events](const std::string& status) { events.Record(status); });
    for (const double gameSeconds : {10.0, 10.1, 10.19}) {
        service.AdvanceClock(gameSeconds);
        EXPECT_FALSE(service.IsReady()) << "at " << gameSeconds << ", however long that took";
    }
    service.AdvanceClock(10.2);
    EXPECT_TRUE(service.IsReady()) << "once 0.2 s of game time has passed, at once";
    // No wait here: the status must already be recorded when AdvanceClock returns.
    EXPECT_EQ(events.Names(), std::vector<std::string>{"available"});
}

TEST_F(AnalyticsServiceTest, EventsAreAppendedAsJsonLinesWithTheirParametersInOrder) {
    // A fixed clock makes the time field of each line exact.
    WallClock::SetFixed(*LocalDateTime::FromParts(2026, 12, 23, 17, 30, 0));
    AnalyticsService service(PathOf("analytics.jsonl"), "available", 0);
    // "type" comes before "day" in the output, so parameters keep the order given and are not
    // sorted.
    service.LogEvent("ask_watch_video", {{"type", std::string("X2_GOLD")}, {"day", std::int64_t{3}}});
    service.LogEvent("level_up", {{"level", std::int64_t{12}}, {"day", std::int64_t{3}}});
    service.SetUserProperty("world", "2");
    service.LogEvent("odd \"name\"", {{"value", 0.5}});
    // The service is still alive here, so each line must reach the file without waiting for its
    // destructor.
    EXPECT_EQ(ReadFile("analytics.jsonl"),
              "{\"time\":\"2026-12-23 17:30:00\",\"event\":\"ask_watch_video\",\"parameters\":{\"type\":\"X2_GOLD\",\"day\":3}}\n"
              "{\"time\":\"2026-12-23 17:30:00\",\"event\":\"level_up\",\"parameters\":{\"level\":12,\"day\":3}}\n"
              "{\"time\":\"2026-12-23 17:30:00\",\"userProperty\":\"world\",\"value\":\"2\"}\n"
              "{\"time\":\"2026-12-23 17:30:00\",\"event\":\"odd \\\"name\\\"\",\"parameters\":{\"value\":0.5}}\n");
}

// The folder is never created, so both calls must return normally and leave no file behind.
TEST_F(AnalyticsServiceTest, AFileThatCannotBeWrittenIsSwallowed) {
    AnalyticsService service(PathOf("missing/analytics.jsonl"), "available", 0);
    service.LogEvent("watch_video", {{"type", std::string("GOLD")}, {"day", std::int64_t{1}}});
    service.SetUserProperty("p", "v");
    EXPECT_FALSE(Files::Exists(PathOf("missing/analytics.jsonl")));
}

}  // namespace
}  // namespace korvanta
