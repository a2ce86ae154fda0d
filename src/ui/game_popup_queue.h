#pragma once

#include <deque>

#include "foundation/screen_request.h"
#include "platform/ref.h"

namespace korvanta {

class GUIManager;
class UICanvas;

// The popups the game raises on its own (not the player's tap), one at a time in the order
// they were asked for. A popup waits while a finger is on the screen and until
// kFingerRestSeconds after the last one lifted, so it never takes a tap or a drag meant for
// the board: a drag in progress ends as a drop when its finger lifts, before the popup comes.
// It also waits while the popup raised before it is up, and while its own screen is still up
// for something else (the player's box being opened). Each request's turn lives until its
// popup has closed; a request for a popup that is waiting or up already is dropped.
class GamePopupQueue {
public:
    static constexpr float kFingerRestSeconds = 0.4f;

    // False, and the request is dropped, when a popup of that target is waiting or up.
    bool Add(const ScreenRequest& request);
    // Once a frame: follows the fingers and shows the next popup when its turn has come.
    void Update(GUIManager& manager, float dt);
    // A popup waits for its turn.
    bool IsWaiting() const { return !m_Waiting.empty(); }

private:
    // The popup shown last is up; once it has closed its turn ends.
    bool KeepsShownTurn(const GUIManager& manager);
    // No finger on the screen, and none for kFingerRestSeconds.
    bool FingerRests(float dt);
    void ShowNext(GUIManager& manager);

    std::deque<ScreenRequest> m_Waiting;
    ScreenRequest m_Shown;
    Ref<UICanvas> m_ShownPopup;
    float m_SinceFinger = kFingerRestSeconds;
};

}  // namespace korvanta
