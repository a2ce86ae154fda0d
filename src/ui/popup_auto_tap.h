#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

// Fifteen minutes of auto-tap per video, added to what remains.
class PopupAutoTap : public UICanvas {
public:
    static constexpr double kVideoSeconds = 900;

    void Setup();
    void OnWatch();

    void OnScreenRequest(const ScreenRequest& request) override;
};

}  // namespace korvanta
