#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Fifteen minutes of auto-tap per video, added to what remains.
class PopupAutoTap : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupAutoTap>& type);
    static constexpr double kVideoSeconds = 900;

    void Setup();
    void OnWatch();

    void OnScreenRequest(const ScreenRequest& request) override;
};

}  // namespace korvanta
