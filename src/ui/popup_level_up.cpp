#include "ui/popup_level_up.h"

#include "foundation/screen_request.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"

namespace korvanta {

void PopupLevelUp::OnCreated() {
    m_ID = UIID::POPUP_LEVELUP;
    UICanvas::OnCreated();
}

void PopupLevelUp::Setup(const BigNumber& bonusGold) {
    OpenOffer();
    m_BonusGold = bonusGold;
    if (m_TextBonusGold) m_TextBonusGold->SetText(bonusGold.ToString3());
}

void PopupLevelUp::OnFrame() { UpdateWatchButton(m_ButtonWatch.Get(), false); }

void PopupLevelUp::OnClaim() { PayAndClose(m_BonusGold); }

void PopupLevelUp::OnWatch() {
    AskVideo([this] { OnClaimX3(); });
}

void PopupLevelUp::OnClaimX3() {
    if (PayAndClose(m_BonusGold * BigNumber(kVideoMultiplier))) AfterVideoReward();
}

void PopupLevelUp::OnScreenRequest(const ScreenRequest& request) { Setup(request.Amount()); }

void PopupLevelUp::Describe(ComponentTypeBuilder<PopupLevelUp>& type) {
    type.Inherit<UICanvas>().Field("m_TextBonusGold", &PopupLevelUp::m_TextBonusGold)
        .Field("m_ButtonWatch", &PopupLevelUp::m_ButtonWatch)
        .Method("OnClaim", &PopupLevelUp::OnClaim)
        .Method("OnWatch", &PopupLevelUp::OnWatch);
}

}  // namespace korvanta
