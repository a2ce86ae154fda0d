/*
 * Decides whether a waiting slot is open by comparing the player's level with the slot's unlock
 * level. Creation applies the result in both directions, while a later level-up event can only
 * open the slot, and only that path raises the popup. Both go through SetLock, so the base cell
 * and the lock picture change together.
 */
#include "board/waiting_cell.h"

#include <string>

#include "board/board_profile.h"
#include "foundation/event_listener.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/screen_request.h"
#include "foundation/screen_requests.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/text.h"

namespace korvanta {

bool WaitingCell::IsGoodToTake() const {
    return !IsTaken() && !IsLocked;
}

void WaitingCell::SetLock(bool isLock) {
    Cell::SetLock(isLock);
    if (GameObject* lock = m_ImageLock.Get()) lock->SetActive(isLock);
}

// Can lock as well as open, and raises no popup. With an unlock level of 5, level 4 locks the slot
// and level 5 opens it.
void WaitingCell::UpdateStatus() {
    SetLock(!IsOpenAt(BoardProfile::CurrentLevel()));
}

void WaitingCell::SetUnlockedLevel(int level) {
    if (Text* text = m_TextUnlockedLevel.Get()) text->SetText("Lv " + std::to_string(level));
}

void WaitingCell::OnLevelUp() {
    // Only opens: a slot opened during this layout stays open when later losses bring the
    // level back below its unlock level.
    if (IsLocked && IsOpenAt(BoardProfile::CurrentLevel())) {
        SetLock(false);
        ShowUnlockedSlotPopup();
    }
}

void WaitingCell::OnCreated() {
    EventManager::StartListening(GameEvent::kLevelUp, EventListener::Bind(this, &WaitingCell::OnLevelUp));
    UpdateStatus();
    SetUnlockedLevel(m_UnlockedLevel);
}

void WaitingCell::OnDestroyed() {
    // Names the same object and method as OnCreated did, so that subscription ends with the slot.
    EventManager::StopListening(GameEvent::kLevelUp, EventListener::Bind(this, &WaitingCell::OnLevelUp));
}

void WaitingCell::ShowUnlockedSlotPopup() {
    ScreenRequests::Raise(ScreenRequest{"POPUP_UNLOCKED_SLOT", NoValues{}, false});
}

void WaitingCell::Describe(ComponentTypeBuilder<WaitingCell>& type) {
    type.Inherit<Cell>()
        .Field("m_UnlockedLevel", &WaitingCell::m_UnlockedLevel)
        .Field("m_ImageLock", &WaitingCell::m_ImageLock)
        .Field("m_TextUnlockedLevel", &WaitingCell::m_TextUnlockedLevel);
}

}  // namespace korvanta
