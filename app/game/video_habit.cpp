#include "game/video_habit.h"

#include <string>

#include "platform/frame_clock.h"
#include "platform/launch_options.h"
#include "platform/settings.h"

namespace korvanta {

std::optional<VideoHabit::Policy> VideoHabit::Parse(std::string_view text) {
    if (text == "none") return Policy::NONE;
    if (text == "offered") return Policy::OFFERED;
    if (text == "all") return Policy::ALL;
    return std::nullopt;
}

VideoHabit VideoHabit::FromLaunch() {
    const auto& extra = LaunchOptions::Current().extra;
    const auto it = extra.find("--videos");
    const Policy policy = it != extra.end() ? Parse(it->second).value_or(Policy::NONE) : Policy::NONE;
    // Taking every video a popup offers waits for nothing; the videos the player goes to
    // the screens for (a prestige, a boost) come at the same pace as a typical player's.
    return VideoHabit(policy, Settings::Shared().GetNumber("AutoplayVideoGapMinutes") * 60.0);
}

bool VideoHabit::Wants(UIID screen) const {
    switch (m_Policy) {
        case Policy::NONE: return false;
        case Policy::ALL: return true;
        case Policy::OFFERED: break;
    }
    switch (screen) {
        case UIID::POPUP_DOUBLE_SPEED:
        case UIID::POPUP_DOUBLE_GOLD:
        case UIID::POPUP_AUTO_TAP:
        case UIID::POPUP_OFFLINE_INCOME:
        case UIID::POPUP_LEVELUP:
        case UIID::POPUP_GUN_CARD: return true;
        default: return false;
    }
}

// The last watch starts at minus infinity, so the first video never waits. With a gap of 180, a
// video at 400 seconds allows the next from 580 on.
bool VideoHabit::IsRested() const {
    return m_Policy != Policy::NONE && FrameClock::Instance().Time() - m_LastWatch >= m_GapSeconds;
}

bool VideoHabit::MayWatch(UIID screen) const { return Wants(screen) && (m_Policy == Policy::ALL || IsRested()); }

void VideoHabit::Watched() { m_LastWatch = FrameClock::Instance().Time(); }

}  // namespace korvanta
