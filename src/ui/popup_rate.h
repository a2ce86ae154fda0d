#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

// Asks the player to rate the game and remembers the answer in the preference "rate":
// 1 after the rate button, 2 once the popup was closed.
class PopupRate : public UICanvas {
public:
    void OnRate();
    void OnClose() override;
    void OnCreated() override;
};

}  // namespace korvanta
