#pragma once

namespace korvanta {

// The HUD's play mode: NORMAL shows the bars and lets guns be dragged and merged; FIGHT hides
// the bars and every tap fires the big gun.
enum class UIState : int {
    NORMAL = 0,
    FIGHT = 1,
};

}  // namespace korvanta
