#pragma once

#include "ui/popup_multiplied_gold.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// The HUD's bonus reward: the gold as it is, or five times as much after a video.
class PopupBonus : public PopupMultipliedGold {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupBonus>& type);
    static constexpr int kVideoMultiplier = 5;

    PopupBonus() : PopupMultipliedGold(kVideoMultiplier, true) {}
    // The plain claim: the gold once; the bonus offer counts as passed over.
    void OnClaim() override;
    void OnCreated() override;

protected:
    // The offer of a video is logged.
    void OnSetup() override;
};

}  // namespace korvanta
