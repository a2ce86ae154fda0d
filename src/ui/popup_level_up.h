#pragma once

#include "ui/popup_multiplied_gold.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// The gold for a new record level: as it is, or three times as much after a video.
class PopupLevelUp : public PopupMultipliedGold {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupLevelUp>& type);
    static constexpr int kVideoMultiplier = 3;

    PopupLevelUp() : PopupMultipliedGold(kVideoMultiplier, false) {}
    void OnCreated() override;
};

}  // namespace korvanta
