/*
 * Drives the countdown shown during a rewarded video. Show sets the seconds and the text before
 * activating the object, OnFrame lowers them, and OnClose tells the ads manager before hiding the
 * screen. Reaching zero does not hide it; that takes a call to Hide or OnClose.
 */
#include "ads/reward_video_screen.h"

#include <cmath>
#include <string>

#include "ads/ads_manager.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

void RewardVideoScreen::Show(double seconds) {
    m_RemainingSeconds = seconds;
    ShowRemaining();
    gameObject().SetActive(true);
}

void RewardVideoScreen::Hide() {
    gameObject().SetActive(false);
}

void RewardVideoScreen::OnClose() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->CloseRewardVideo();
    }
    Hide();
}

void RewardVideoScreen::OnFrame() {
    if (m_RemainingSeconds > 0) {
        // Clamped so that a long last frame cannot leave a negative remainder.
        m_RemainingSeconds = std::max(0.0, m_RemainingSeconds - FrameClock::Instance().UnscaledDeltaTime());
        ShowRemaining();
    }
}

void RewardVideoScreen::ShowRemaining() const {
    if (Text* text = m_CountdownText.Get()) {
        // Rounded up, so 4.2 seconds reads 5 and 0 appears only when no time is left.
        text->SetText(std::to_string(static_cast<int>(std::ceil(m_RemainingSeconds))));
    }
}

void RewardVideoScreen::Describe(ComponentTypeBuilder<RewardVideoScreen>& type) {
    type.Field("m_CountdownText", &RewardVideoScreen::m_CountdownText)
        .Method("OnClose", &RewardVideoScreen::OnClose);
}

}  // namespace korvanta
