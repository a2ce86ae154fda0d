/*
 * Turns queued input events into one stable state per frame. The feeding calls only append to the
 * queue; BeginFrame clears the one-frame flags, ages the known fingers and then applies the events
 * in the order they arrived. Touches and the pointer are tracked side by side: each finger has its
 * own entry and phase, while the pointer follows a single finger id, with -1 for none.
 */
#include "platform/input.h"

#include <algorithm>

namespace korvanta {

Input& Input::Instance() {
    static Input instance;
    return instance;
}

void Input::PressAt(Vec2 screenPosition, int fingerId) { m_Queue.push_back({EventKind::Press, fingerId, screenPosition}); }
void Input::MoveTo(Vec2 screenPosition, int fingerId) { m_Queue.push_back({EventKind::Move, fingerId, screenPosition}); }
void Input::ReleaseAt(Vec2 screenPosition, int fingerId) { m_Queue.push_back({EventKind::Release, fingerId, screenPosition}); }
void Input::CancelTouch(int fingerId) { m_Queue.push_back({EventKind::Cancel, fingerId, {}}); }
void Input::PressBack() { m_Queue.push_back({EventKind::Back, 0, {}}); }

void Input::BeginFrame() {
    m_PointerDown = false;
    m_PointerUp = false;
    m_BackPressed = false;
    // Runs before the new events, so a finger that moves this frame goes from Stationary to Moved
    // and its movement starts from zero.
    CarryOverFingers();
    // Swap so that an event fed while applying (none should be) waits for the next frame.
    m_Applying.swap(m_Queue);
    for (const Event& event : m_Applying) Apply(event);
    m_Applying.clear();
}

void Input::CarryOverFingers() {
    // Removal comes before the phases advance. A finger turned to Ended in the loop below
    // therefore stays listed for this whole frame and is dropped at the next one.
    std::erase_if(m_Touches, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& finger : m_Touches) {
        finger.touch.deltaPosition = {};
        if (finger.releasedInBeganFrame) {
            finger.touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            finger.releasedInBeganFrame = false;
        } else {
            finger.touch.phase = TouchPhase::Stationary;
        }
    }
}

void Input::Apply(const Event& event) {
    switch (event.kind) {
    case EventKind::Press: ApplyPress(event.fingerId, event.position); break;
    case EventKind::Move: ApplyMove(event.fingerId, event.position); break;
    case EventKind::Release: ApplyEnd(event.fingerId, event.position, false); break;
    case EventKind::Cancel: {
        const Finger* finger = FindFinger(event.fingerId);
        // A cancel event carries no position, so the finger's last known one is used and adds no
        // movement.
        if (finger != nullptr) ApplyEnd(event.fingerId, finger->touch.position, true);
        break;
    }
    case EventKind::Back: m_BackPressed = true; break;
    }
}

// Finds only fingers still down. An id pressed again right after its release gets a new entry
// while the finished one is still listed.
Input::Finger* Input::FindFinger(int fingerId) {
    for (Finger& finger : m_Touches) {
        const bool over = finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled ||
                          finger.releasedInBeganFrame;
        if (finger.touch.fingerId == fingerId && !over) return &finger;
    }
    return nullptr;
}

bool Input::AnotherFingerDown(int fingerId) const {
    return std::any_of(m_Touches.begin(), m_Touches.end(), [&](const Finger& f) {
        const bool over = f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled ||
                          f.releasedInBeganFrame;
        return f.touch.fingerId != fingerId && !over;
    });
}

void Input::ApplyPress(int fingerId, Vec2 position) {
    if (FindFinger(fingerId) != nullptr) return;  // already down: a repeated press changes nothing
    if (!m_MultiTouch && AnotherFingerDown(fingerId)) return;
    Finger finger;
    finger.touch = {fingerId, position, {}, TouchPhase::Began};
    m_Touches.push_back(finger);
    // The pointer is taken only on a press. If its finger lifts while another is down, the other
    // does not inherit it; the next accepted press does.
    if (m_PointerFinger < 0) {
        m_PointerFinger = fingerId;
        m_PointerDown = true;
        m_PointerPosition = position;
    }
}

void Input::ApplyMove(int fingerId, Vec2 position) {
    Finger* finger = FindFinger(fingerId);
    if (finger != nullptr) {
        // Movement adds up over the frame: x going from 10 to 15 to 12 leaves a delta of 2, not
        // -3.
        finger->touch.deltaPosition += position - finger->touch.position;
        finger->touch.position = position;
        // Began must outlast a move in the same frame, or readers would miss the start of the
        // touch.
        if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
    }
    // The mouse moves the pointer even with no button held.
    const bool hovering = m_PointerFinger < 0 && fingerId == 0;
    if (fingerId == m_PointerFinger || hovering) m_PointerPosition = position;
}

void Input::ApplyEnd(int fingerId, Vec2 position, bool canceled) {
    Finger* finger = FindFinger(fingerId);
    if (finger == nullptr) return;
    finger->touch.deltaPosition += position - finger->touch.position;
    finger->touch.position = position;
    // A touch that began this frame keeps that phase; its end is noted and shown by
    // CarryOverFingers next frame. The pointer's release below is not delayed, so a quick tap
    // reports down and up together.
    if (finger->touch.phase == TouchPhase::Began) {
        finger->releasedInBeganFrame = true;
        finger->canceled = canceled;
    } else {
        finger->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    if (fingerId == m_PointerFinger) {
        m_PointerFinger = -1;
        m_PointerUp = true;
        m_PointerPosition = position;
    }
}

void Input::ResetForTests() { *this = Input(); }

}  // namespace korvanta
