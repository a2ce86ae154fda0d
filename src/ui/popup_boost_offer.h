#pragma once

#include <string_view>

#include "ads/watch_video_reward_type.h"
#include "platform/ref.h"
#include "ui/ui_canvas.h"

namespace korvanta {

class Button;
class GameObject;

// What the double-gold and double-gun-speed popups share: a free boost once per
// installation (remembered in a preference), then a longer boost per video that also fills
// the day's watch streak, and the HUD's highlight of the popup's button while it is up.
class PopupBoostOffer : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupBoostOffer>& type);
    static constexpr double kFreeMinutes = 5;
    static constexpr double kVideoMinutes = 30;

    Ref<GameObject> m_PanelWatchStreak;
    Ref<Button> m_ButtonWatch;
    Ref<Button> m_ButtonFree;

    // Free or watch button, the streak panel, and the offer reported.
    void Setup();
    void OnFree();
    void OnWatch();
    // Shows the streak panel only on days the streak may count.
    void UpdateWatchStreak();

    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    // The preference that remembers the free boost.
    virtual std::string_view FreeKey() const = 0;
    virtual WatchVideoRewardType RewardType() const = 0;
    virtual void GrantBoost(double minutes) const = 0;
    // Called once a video has paid the boost and filled the streak.
    virtual void AfterVideo();
    virtual void WireButtons();

private:
    void OnVideoDone();
};

}  // namespace korvanta
