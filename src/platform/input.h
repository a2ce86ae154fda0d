#pragma once

#include <vector>

#include "platform/math_types.h"

namespace korvanta {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as this frame sees it.
struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The pointer, the fingers and the back key, as the game reads them during one frame.
//
// Whoever produces input — the SDL backend, a test, the autoplay bot — feeds events through
// PressAt / MoveTo / ReleaseAt / CancelTouch / PressBack. Events queue up and take effect
// together at BeginFrame(), the first step of every frame, so a whole frame sees one
// consistent state. Screen positions are in pixels in the camera's screen space.
//
// The mouse is finger 0. The pointer follows the first finger that goes down while no finger
// holds it (so on a phone, the first finger); its press and its release in the same frame are
// both seen: GetPointerDown() and GetPointerUp() are then both true, and that finger's touch
// shows Began this frame and Ended the next.
class Input {
public:
    static Input& Instance();

    // --- feeding ---
    void PressAt(Vec2 screenPosition, int fingerId = 0);
    // Also plain mouse movement with no button held: it moves the pointer only.
    void MoveTo(Vec2 screenPosition, int fingerId = 0);
    void ReleaseAt(Vec2 screenPosition, int fingerId = 0);
    // The system took the finger away (a call, a gesture): the touch ends as Canceled.
    void CancelTouch(int fingerId);
    // The back key (Escape on the desktop).
    void PressBack();

    // Applies the queued events: the new frame's state. Called by the frame loop only.
    void BeginFrame();

    // --- reading ---
    bool GetPointerDown() const { return m_PointerDown; }  // pressed during this frame
    bool GetPointerUp() const { return m_PointerUp; }      // released during this frame
    bool GetPointerHeld() const { return m_PointerFinger >= 0; }
    Vec2 PointerPosition() const { return m_PointerPosition; }
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // index in [0, TouchCount()), in the order the fingers went down.
    const Touch& GetTouch(int index) const { return m_Touches.at(static_cast<std::size_t>(index)).touch; }
    bool BackPressed() const { return m_BackPressed; }

    // With multi-touch off, a second finger is ignored while one is down. On by default.
    bool MultiTouchEnabled() const { return m_MultiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_MultiTouch = enabled; }

    // Forgets every finger, the queue and the back key; multi-touch back on.
    void ResetForTests();

private:
    enum class EventKind { Press, Move, Release, Cancel, Back };
    struct Event {
        EventKind kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        Touch touch;
        bool releasedInBeganFrame = false;  // shows Ended (or Canceled) at the next frame
        bool canceled = false;
    };

    void Apply(const Event& event);
    void ApplyPress(int fingerId, Vec2 position);
    void ApplyMove(int fingerId, Vec2 position);
    void ApplyEnd(int fingerId, Vec2 position, bool canceled);
    void CarryOverFingers();
    Finger* FindFinger(int fingerId);
    bool AnotherFingerDown(int fingerId) const;

    std::vector<Event> m_Queue;
    std::vector<Event> m_Applying;
    std::vector<Finger> m_Touches;
    bool m_PointerDown = false;
    bool m_PointerUp = false;
    int m_PointerFinger = -1;
    Vec2 m_PointerPosition;
    bool m_BackPressed = false;
    bool m_MultiTouch = true;
};

}  // namespace korvanta
