#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "ui/ui_id.h"

namespace korvanta {

// How the autoplay bot treats rewarded videos (--videos): it passes on them all, it watches
// what a typical player watches (the boosts, triple offline income and level-up gold, a
// prestige) at most one every few minutes of game time, or it takes every one a popup
// offers and goes for the others (a prestige, a boost) at the typical player's pace: a
// prestige as soon as one is possible resets a kind's pieces on the board again and again.
class VideoHabit {
public:
    enum class Policy { NONE, OFFERED, ALL };

    // "none", "offered" or "all"; nothing for any other text.
    static std::optional<Policy> Parse(std::string_view text);

    VideoHabit() = default;
    VideoHabit(Policy policy, double gapSeconds) : m_Policy(policy), m_GapSeconds(gapSeconds) {}
    // The run's: --videos (none without it) and the setting AutoplayVideoGapMinutes.
    static VideoHabit FromLaunch();

    // A video on that screen would be watched now.
    bool MayWatch(UIID screen) const;
    // The time since the last video lets one more be watched.
    bool IsRested() const;
    // Notes a video begun now.
    void Watched();
    Policy GetPolicy() const { return m_Policy; }

private:
    bool Wants(UIID screen) const;

    Policy m_Policy = Policy::NONE;
    double m_GapSeconds = 0;
    double m_LastWatch = -std::numeric_limits<double>::infinity();
};

}  // namespace korvanta
