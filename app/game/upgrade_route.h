#pragma once

#include <string_view>

#include "game/upgrade_plan.h"
#include "platform/math_types.h"
#include "ui/ui_id.h"

namespace korvanta {

class Button;
class UICanvas;

// The taps that carry out the upgrade plan through the screens a person uses: the HUD
// button (or the big gun's area) that opens the screen, the tile to select, the button that
// upgrades, and the close button once the plan wants nothing more from that screen. Popups
// that open over it (a box being opened, a rank-up celebration) are left to whoever answers
// popups; the route goes on when its own screen is on top again.
class UpgradeRoute {
public:
    static constexpr float kSettle = 0.6f;       // a screen's opening before it is tapped
    static constexpr float kActionWait = 0.3f;   // after a tap on it, before the next
    static constexpr float kOpenPatience = 3.0f;  // without its screen by then, the step is dropped
    static constexpr float kPatience = 40.0f;     // then the screen is closed whatever is left
    static constexpr float kRetryWait = 5.0f;     // after a dropped step, before the next one
    static constexpr int kStepsPerVisit = 20;

    enum class Turn {
        IDLE,   // no step under way
        WAIT,   // its screen is opening or acting; nothing else should be tapped
        TAP,    // tap what Next filled in
        ASIDE,  // another popup is on top
    };
    // A button, or a point of the board when button is nullptr.
    struct Tap {
        const Button* button = nullptr;
        Vec2 world{};
        bool video = false;  // the tap starts a rewarded video
    };

    // Begins the plan's next step; false when the plan has none or a step was dropped lately.
    // videoDue: the player would watch a video now.
    bool Start(float elapsed, bool videoDue = false);
    // The next move of the step under way, elapsed seconds after the last call.
    Turn Next(float elapsed, Tap& tap);
    bool Busy() const { return m_Step.kind != UpgradeStep::Kind::NONE; }
    const UpgradeStep& Step() const { return m_Step; }

    // The screen a step is done in.
    static UIID ScreenOf(const UpgradeStep& step);

private:
    enum class Phase { OPENING, INSIDE, LEAVING };

    Turn Opening(const UICanvas* top, Tap& tap);
    Turn Inside(UICanvas& screen, Tap& tap);
    void End(bool dropped);
    // The press that opens the step's screen; false when it is not there.
    bool Opener(Tap& tap) const;
    // The press that does the step on its screen (selecting a gun's tile comes first).
    bool Action(UICanvas& screen, Tap& tap);
    static const Button* CloseButton(const UICanvas& screen);
    static const Button* NamedButton(const UICanvas& screen, std::string_view name);
    // The step is paid with a video.
    static bool IsVideo(const UpgradeStep& step);

    UpgradeStep m_Step;
    Phase m_Phase = Phase::OPENING;
    float m_Time = 0.0f;
    float m_Settle = 0.0f;
    float m_RetryWait = 0.0f;
    bool m_Acted = false;
    bool m_VideoDue = false;
    int m_Steps = 0;
};

}  // namespace korvanta
