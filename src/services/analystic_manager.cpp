/*
 * Turns game events into named analytics events with their parameters and passes them to
 * AnalyticsServiceManager, which decides whether they go out. Instance finds or creates the scene
 * object, OnCreated records it as the current one and starts the service, and the destructor
 * withdraws it.
 */
#include "services/analystic_manager.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/process_state.h"
#include "services/analytics_service_manager.h"

namespace korvanta {

AnalysticManager* AnalysticManager::s_Instance = nullptr;

namespace {

// The comma expression gives the constant a value to take, so the reset is registered as a side
// effect of static initialization.
const bool kResetRegistered = (RegisterProcessReset([] { AnalysticManager::ResetForTests(); }), true);

// A reward kind and the play-day count, as both video events carry them.
std::vector<AnalyticsParameter> TypeAndDay(WatchVideoRewardType type, int day) {
    return {{"type", std::string(WatchVideoRewardTypeName(type))}, {"day", std::int64_t{day}}};
}

}  // namespace

AnalysticManager& AnalysticManager::Instance() {
    // An object already being destroyed can still be recorded here until its destructor runs, so
    // it is replaced instead of returned.
    if (s_Instance == nullptr || s_Instance->IsDestroying()) {
        s_Instance = GameObject::Create("Analystic Manager")->AddComponent<AnalysticManager>();
    }
    return *s_Instance;
}

void AnalysticManager::OnCreated() {
    // Recorded here as well as in Instance, so a component that was not made by Instance also
    // becomes the current one.
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    // Starts the service's readiness check as early as the façade exists.
    AnalyticsServiceManager::Instance();
}

AnalysticManager::~AnalysticManager() {
    // A replacement may already be recorded when the old object goes; the comparison keeps the old
    // one from erasing it.
    if (s_Instance == this) s_Instance = nullptr;
}

void AnalysticManager::LogAskWatchVideo(WatchVideoRewardType type, int day) const {
    AnalyticsServiceManager::Instance().LogAnalyticsEvent("ask_watch_video", TypeAndDay(type, day));
}

void AnalysticManager::LogWatchVideo(WatchVideoRewardType type, int day) const {
    AnalyticsServiceManager::Instance().LogAnalyticsEvent("watch_video", TypeAndDay(type, day));
}

void AnalysticManager::LogLevelUp(int level, int day) const {
    AnalyticsServiceManager::Instance().LogAnalyticsEvent(
        "level_up", {{"level", std::int64_t{level}}, {"day", std::int64_t{day}}});
}

}  // namespace korvanta
