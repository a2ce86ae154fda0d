#pragma once

#include "platform/ref.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;

// After a boss wave was lost with the boss low on hit points: a video restarts the fight
// against a weaker boss. The game raises it paused; it goes on once the popup has closed.
class PopupReduceBoss : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupReduceBoss>& type);

    void Setup() {}
    void OnWatch();

    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Button> m_ButtonWatch;  // set by the template only
};

}  // namespace korvanta
