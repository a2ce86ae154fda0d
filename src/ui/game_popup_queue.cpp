#include "ui/game_popup_queue.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"
#include "ui/ui_id_names.h"

namespace korvanta {

namespace {

bool IsUp(const GUIManager& manager, const UICanvas* popup) {
    if (popup == nullptr) return false;
    const std::vector<UICanvas*> open = manager.CurrentOpenedPopup();
    return popup->gameObject().IsActiveInHierarchy() || std::find(open.begin(), open.end(), popup) != open.end();
}

}  // namespace

bool GamePopupQueue::Add(const ScreenRequest& request) {
    const auto sameTarget = [&request](const ScreenRequest& other) { return other.target == request.target; };
    if ((m_Shown.turn && sameTarget(m_Shown)) || std::any_of(m_Waiting.begin(), m_Waiting.end(), sameTarget)) return false;
    m_Waiting.push_back(request);
    return true;
}

void GamePopupQueue::Update(GUIManager& manager, float dt) {
    // The fingers are followed every frame, and a closed popup's turn ends whatever they do.
    const bool fingerRests = FingerRests(dt);
    if (KeepsShownTurn(manager) || !fingerRests || m_Waiting.empty()) return;
    // A popup's own screen busy with something else (the player's box) holds its turn.
    const std::optional<UIID> id = UIIDFromName(m_Waiting.front().target);
    if (id && IsUp(manager, manager.GetUICanvasByID(*id))) return;
    ShowNext(manager);
}

bool GamePopupQueue::FingerRests(float dt) {
    const Input& input = Input::Instance();
    if (input.TouchCount() > 0 || input.GetPointerHeld() || input.GetPointerDown() || input.GetPointerUp()) {
        m_SinceFinger = 0.0f;
        return false;
    }
    m_SinceFinger = std::min(m_SinceFinger + dt, kFingerRestSeconds);
    return m_SinceFinger >= kFingerRestSeconds;
}

bool GamePopupQueue::KeepsShownTurn(const GUIManager& manager) {
    if (!m_Shown.turn) return false;
    if (IsUp(manager, m_ShownPopup.Get())) return true;
    // Closed: its turn ends, and with it the pause it held.
    m_Shown = ScreenRequest{};
    return false;
}

void GamePopupQueue::ShowNext(GUIManager& manager) {
    m_Shown = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_ShownPopup = manager.ShowRaised(m_Shown);
    if (!m_ShownPopup) m_Shown = ScreenRequest{};
}

}  // namespace korvanta
