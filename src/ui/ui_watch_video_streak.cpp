/*
 * Mirrors the profile's streak onto the pieces and the claim button, and pays out the box. The
 * profile owns the count; UpdateStreak only reads it, on enable, on the timer in OnFrame and
 * straight after a claim.
 */
#include "ui/ui_watch_video_streak.h"

#include "foundation/box_type.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "profile/player_profile.h"
#include "ui/boost_video.h"

namespace korvanta {

void UIWatchVideoStreak::OnEnabled() { UpdateStreak(); }

void UIWatchVideoStreak::OnFrame() {
    m_UpdateTime += FrameClock::Instance().DeltaTime();
    if (m_UpdateTime <= kRefreshSeconds) return;
    m_UpdateTime = 0.0f;
    UpdateStreak();
}

void UIWatchVideoStreak::UpdateStreak() {
    const PlayerProfile* profile = BoostVideo::Profile();
    const int streak = profile != nullptr ? profile->GetWatchVideoStreak() : 0;
    for (std::size_t i = 0; i < m_PieceWatchStreaks.size(); ++i) {
        // A streak of 3 lights indices 0 to 2 and darkens the rest; without a profile the streak
        // is 0 and every piece goes dark.
        if (m_PieceWatchStreaks[i]) m_PieceWatchStreaks[i]->SetActive(static_cast<int>(i) < streak);
    }
    if (m_ButtonClaim) m_ButtonClaim->SetInteractable(profile != nullptr && profile->IsFullWatchVideoStreak());
}

void UIWatchVideoStreak::OnClaimBox() {
    PlayerProfile* profile = BoostVideo::Profile();
    // The button is disabled below a full streak; a call that comes anyway pays nothing.
    if (profile == nullptr || !profile->IsFullWatchVideoStreak()) return;
    profile->AddBox(BoxType::RARE, 1);
    // Emptying the streak in the same call as the grant makes a second press stop at the check
    // above.
    profile->ResetWatchVideoStreak();
    profile->SaveWatchStreakDate();
    UpdateStreak();
    // Sent last, so listeners that read the profile find the streak already reset.
    EventManager::TriggerEvent(GameEvent::kUpdateWatchStreak);
}

void UIWatchVideoStreak::Describe(ComponentTypeBuilder<UIWatchVideoStreak>& type) {
    type.Field("m_PieceWatchStreaks", &UIWatchVideoStreak::m_PieceWatchStreaks)
        .Field("m_ButtonClaim", &UIWatchVideoStreak::m_ButtonClaim)
        .Method("OnClaimBox", &UIWatchVideoStreak::OnClaimBox);
}

}  // namespace korvanta
