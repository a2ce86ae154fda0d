#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// What the viewer sees while a rewarded video plays: a full-screen stand-in with the
// seconds left and a close button. Closing before the end ends the video without reward.
// Made from "UI/UIRewardVideo" by the ads manager the first time a video is shown.
class RewardVideoScreen : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<RewardVideoScreen>& type);
    Ref<Text> m_CountdownText;

    // Shows the screen for a video that plays for the given seconds.
    void Show(double seconds);
    void Hide();
    // The close button: the viewer ends the video early.
    void OnClose();
    double RemainingSeconds() const { return m_RemainingSeconds; }

    // Counts down on the real clock, as the video plays whatever the game's time scale.
    void OnFrame() override;

private:
    void ShowRemaining() const;

    double m_RemainingSeconds = 0;
};

}  // namespace korvanta
