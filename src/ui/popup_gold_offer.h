#pragma once

#include <functional>

#include "foundation/big_number.h"
#include "ui/gold_reward_claim.h"
#include "ui/ui_canvas.h"

namespace korvanta {

class Button;

// What the three gold popups (bonus, level-up, losing bonus) share: the gold of one opening
// is paid once, a video is asked for through the rewarded-video rules and pays only in its
// success call, and a paid popup closes.
class PopupGoldOffer : public UICanvas {
protected:
    // A new opening (each Setup): nothing paid yet.
    void OpenOffer() { m_Claim.Open(); }
    bool IsPaid() const { return m_Claim.IsPaid(); }
    // Pays gold, flies it to the HUD's counter and closes the popup; false (and nothing happens) once this opening paid.
    bool PayAndClose(const BigNumber& gold);
    // Asks for a rewarded video; onReward runs only when it was watched to the end.
    void AskVideo(std::function<void()> onReward);
    // After a video's reward: the bonus-offer cooldown starts again and "CheckBonus" is raised.
    static void AfterVideoReward();
    // The watch button can be pressed while nothing is paid yet, and while a video is loaded
    // when the popup asks for that; without it a press with no video brings the no-video notice.
    void UpdateWatchButton(Button* watch, bool onlyWithLoadedVideo) const;
    static int PlayDays();

private:
    GoldRewardClaim m_Claim;
};

}  // namespace korvanta
