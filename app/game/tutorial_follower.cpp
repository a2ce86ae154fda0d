/*
 * Plays the running tutorial ahead of the bot's own decisions. OnFrame finishes a started drag,
 * then looks at the tutorial once per think period, and Think picks one answer: a drag, a button
 * tap or a shot at the road. The result of the last look is kept in m_HasHands and returned on the
 * frames between looks.
 */
#include "game/tutorial_follower.h"

#include "board/board.h"
#include "board/way_cell.h"
#include "flow/game_manager.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui_events.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui_tutorial.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"

namespace korvanta {

bool TutorialFollower::OnFrame() {
    // Goes before the tutorial check, so a drag is still released when its tutorial ends halfway.
    if (m_Gestures.PlayNextStep()) return true;
    const UITutorial* tutorial = TutorialManager::Instance().CurrentTutorial();
    if (tutorial == nullptr) {
        m_HasHands = false;
        return false;
    }
    m_ThinkTime -= FrameClock::Instance().DeltaTime();
    // Repeats the last answer, so the caller does not slip in a move of its own between two looks.
    if (m_ThinkTime > 0.0f) return m_HasHands;
    m_ThinkTime = kThinkPeriod;
    m_HasHands = Think(*tutorial);
    return m_HasHands;
}

bool TutorialFollower::Think(const UITutorial& tutorial) {
    // A popup the tutorial does not own gives the hands back; otherwise both sides would wait, the
    // tutorial beneath the popup and the popup for an answer.
    if (IsLeftToThePlayer(tutorial)) return false;
    Vec2 from;
    Vec2 to;
    if (tutorial.NextMove(from, to)) {
        m_Gestures.Drag(from, to);
        return true;
    }
    if (const Button* button = tutorial.PointedButton()) {
        // A button still sliding in or covered for a moment is waited for.
        TapButton(*button);
        return true;
    }
    return tutorial.m_TutorialType == TutorialType::BIG_GUN_FIRE && TapRoad();
}

bool TutorialFollower::IsLeftToThePlayer(const UITutorial& tutorial) {
    const GUIManager* gui = GUIManager::Instance();
    const UICanvas* popup = gui != nullptr ? gui->GetCurrentPopup() : nullptr;
    if (popup == nullptr || !popup->gameObject().IsActiveInHierarchy()) return false;
    // The upgrade tutorial opens the gun cards itself and goes on inside them.
    return !(tutorial.m_TutorialType == TutorialType::UPGRADE_GUN && popup->ID() == UIID::POPUP_GUN_CARD);
}

void TutorialFollower::TapButton(const Button& button) {
    Vec2 screen;
    if (GesturePlayer::IsReachable(button, screen)) GesturePlayer::Tap(screen);
}

bool TutorialFollower::TapRoad() {
    const GameManager* game = GameManager::Instance();
    const Board* board = game != nullptr ? game->m_Board.Get() : nullptr;
    if (board == nullptr) return false;
    // The road from its middle outward, up to the first stretch nothing on the screen covers.
    const std::vector<Ref<WayCell>>& road = board->m_Ways;
    // With 5 cells the middle is 2 and the order is 2, 1, 3, 0, 4; the index -1 that comes last is
    // dropped by the range check.
    const int middle = static_cast<int>(road.size()) / 2;
    for (int offset = 0; offset <= middle; ++offset) {
        for (const int i : {middle + offset, middle - offset - 1}) {
            const WayCell* cell = i >= 0 && i < static_cast<int>(road.size()) ? road[static_cast<std::size_t>(i)].Get() : nullptr;
            if (cell == nullptr) continue;
            const Vec2 screen = GesturePlayer::ScreenOfWorld(cell->transform().Position());
            if (UIEvents::Instance().IsPointerOverUI(screen)) continue;
            GesturePlayer::Tap(screen);
            return true;
        }
    }
    return false;
}

}  // namespace korvanta
