/*
 * Turns the generic boost offer into the double-gold one, taking its screen ID before the base
 * registers it.
 */
#include "ui/popup_x2_gold.h"

#include "flow/game_manager.h"

namespace korvanta {

void PopupX2Gold::OnCreated() {
    m_ID = UIID::POPUP_DOUBLE_GOLD;
    PopupBoostOffer::OnCreated();
}

void PopupX2Gold::GrantBoost(double minutes) const {
    if (GameManager* game = GameManager::Instance()) game->DoubleGoldEarn(minutes);
}

}  // namespace korvanta
