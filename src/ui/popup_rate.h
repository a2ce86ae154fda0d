#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// Asks the player to rate the game and remembers the answer in the preference "rate":
// 1 after the rate button, 2 once the popup was closed.
class PopupRate : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupRate>& type);
    void OnRate();
    void OnClose() override;
    void OnCreated() override;
};

}  // namespace korvanta
