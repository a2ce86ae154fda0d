/*
 * Plays the running tutorial by feeding presses, moves and releases into the input. Every think
 * period it looks at what the tutorial asks for and queues one gesture: a drag, a tap on a button
 * or a tap on the road. The queue is then played one step a frame, and no new decision is made
 * until it is empty. The result of OnFrame tells the caller whether the follower is acting or
 * waiting on the tutorial in that frame.
 */
#include "flow/tutorial_follower.h"

#include "board/board.h"
#include "board/way_cell.h"
#include "flow/game_manager.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "platform/ui_events.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui_tutorial.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"

namespace korvanta {

namespace {

Vec2 ScreenOfWorld(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

// The screen point of a button's middle when a press there reaches it.
bool ReachableAt(const Button& button, Vec2& screen) {
    if (!button.gameObject().IsActiveInHierarchy() || !button.IsInteractableInHierarchy()) return false;
    const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    screen = ScreenOfWorld(rect->transform().TransformPoint(rect->LocalRect().Center()));
    const Graphic* hit = UIEvents::Instance().Raycast(screen);
    // The graphic hit may be a child of the button, such as its label, so the search climbs the
    // parents. A hit on anything outside the button means it is covered.
    for (const Transform* node = hit != nullptr ? &hit->transform() : nullptr; node != nullptr; node = node->Parent()) {
        if (&node->gameObject() == &button.gameObject()) return true;
    }
    return false;
}

}  // namespace

bool TutorialFollower::OnFrame() {
    // Comes before the tutorial is looked at, so a press already made gets its release even if the
    // tutorial ends in the middle of a gesture.
    if (!m_Steps.empty()) {
        PlayNextStep();
        return true;
    }
    const UITutorial* tutorial = TutorialManager::Instance().CurrentTutorial();
    if (tutorial == nullptr) {
        m_HasHands = false;
        return false;
    }
    m_ThinkTime -= FrameClock::Instance().DeltaTime();
    // Between two decisions the last answer stands, so the caller does not see it flicker.
    if (m_ThinkTime > 0.0f) return m_HasHands;
    m_ThinkTime = kThinkPeriod;
    m_HasHands = Think(*tutorial);
    return m_HasHands;
}

bool TutorialFollower::Think(const UITutorial& tutorial) {
    if (IsLeftToThePlayer(tutorial)) return false;
    Vec2 from;
    Vec2 to;
    // A move goes before a pointed button, and the road is tried only when the tutorial offers
    // neither.
    if (tutorial.NextMove(from, to)) {
        Drag(from, to);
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
    // Any other open popup makes Think return false without queuing a gesture.
    if (popup == nullptr || !popup->gameObject().IsActiveInHierarchy()) return false;
    // The upgrade tutorial opens the gun cards itself and goes on inside them.
    return !(tutorial.m_TutorialType == TutorialType::UPGRADE_GUN && popup->ID() == UIID::POPUP_GUN_CARD);
}

void TutorialFollower::TapButton(const Button& button) {
    Vec2 screen;
    // An unreachable button queues nothing; the next think period tries again.
    if (ReachableAt(button, screen)) Tap(screen);
}

bool TutorialFollower::TapRoad() {
    const GameManager* game = GameManager::Instance();
    const Board* board = game != nullptr ? game->m_Board.Get() : nullptr;
    if (board == nullptr) return false;
    // The road from its middle outward, up to the first stretch nothing on the screen covers.
    const std::vector<Ref<WayCell>>& road = board->m_Ways;
    const int middle = static_cast<int>(road.size()) / 2;
    for (int offset = 0; offset <= middle; ++offset) {
        // With 10 cells the order is 5, 4, 6, 3, 7 and so on down to 0. With 9 cells the last
        // offset, 4, is needed to reach cell 8; its partner -1 is caught by the range check.
        for (const int i : {middle + offset, middle - offset - 1}) {
            const WayCell* cell = i >= 0 && i < static_cast<int>(road.size()) ? road[static_cast<std::size_t>(i)].Get() : nullptr;
            if (cell == nullptr) continue;
            const Vec2 screen = ScreenOfWorld(cell->transform().Position());
            if (UIEvents::Instance().IsPointerOverUI(screen)) continue;
            Tap(screen);
            return true;
        }
    }
    return false;
}

void TutorialFollower::Tap(Vec2 screen) {
    m_Steps.push_back({StepKind::PRESS, screen});
    m_Steps.push_back({StepKind::RELEASE, screen});
    ++m_Gestures;
    // The press goes out in this same frame and the release in the next, so the two never share a
    // frame.
    PlayNextStep();
}

void TutorialFollower::Drag(Vec2 fromWorld, Vec2 toWorld) {
    const Vec2 from = ScreenOfWorld(fromWorld);
    const Vec2 to = ScreenOfWorld(toWorld);
    m_Steps.push_back({StepKind::PRESS, from});
    // A stop halfway makes the drag a movement over several frames: from (0, 0) to (100, 40) it
    // passes (50, 20). The whole gesture takes four frames, the press included.
    m_Steps.push_back({StepKind::MOVE, from + (to - from) * 0.5f});
    m_Steps.push_back({StepKind::MOVE, to});
    m_Steps.push_back({StepKind::RELEASE, to});
    ++m_Gestures;
    PlayNextStep();
}

void TutorialFollower::PlayNextStep() {
    // The queue must not be empty here; the callers either check it or have just filled it.
    const Step step = m_Steps.front();
    m_Steps.pop_front();
    Input& input = Input::Instance();
    switch (step.kind) {
        case StepKind::PRESS: input.PressAt(step.screen); break;
        case StepKind::MOVE: input.MoveTo(step.screen); break;
        case StepKind::RELEASE: input.ReleaseAt(step.screen); break;
    }
}

}  // namespace korvanta
