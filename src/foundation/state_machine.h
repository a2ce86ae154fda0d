#pragma once

#include "foundation/game_pause.h"
#include "foundation/state.h"
#include "foundation/telegram.h"

namespace korvanta {

// The state machine of characters and bullets: a current state, the previous one (for
// reverting) and a global state that runs before the current one every frame and gets a
// second chance at every message the current one does not handle. It holds its states by
// reference and never owns them. While the game is paused it does not step.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T* owner) : m_Owner(owner) {}

    // Store into a slot without running Enter or Exit; used to set a machine up.
    void SetCurrentState(State<T>* s) { m_CurrentState = s; }
    void SetPreviousState(State<T>* s) { m_PreviousState = s; }
    void SetGlobalState(State<T>* s) { m_GlobalState = s; }

    // One step a frame: the global state, then the current one; nothing while paused.
    void Update() {
        if (GamePause::IsPaused()) return;
        if (m_GlobalState != nullptr) m_GlobalState->Execute(m_Owner);
        if (m_CurrentState != nullptr) m_CurrentState->Execute(m_Owner);
    }

    // The current state first, then the global state; messages ignore the pause.
    bool HandleMessage(const Telegram& msg) {
        if (m_CurrentState != nullptr && m_CurrentState->OnMessage(m_Owner, msg)) return true;
        if (m_GlobalState != nullptr) return m_GlobalState->OnMessage(m_Owner, msg);
        return false;
    }

    // Exit of the current state, then Enter of the new one, also when they are the same.
    // An empty new state is ignored.
    void ChangeState(State<T>* newState) {
        if (newState == nullptr) return;
        m_NextState = newState;
        m_PreviousState = m_CurrentState;
        if (m_CurrentState != nullptr) m_CurrentState->Exit(m_Owner);
        m_CurrentState = newState;
        m_CurrentState->Enter(m_Owner);
    }

    void RevertToPreviousState() { ChangeState(m_PreviousState); }

    State<T>* CurrentState() const { return m_CurrentState; }
    State<T>* PreviousState() const { return m_PreviousState; }
    State<T>* NextState() const { return m_NextState; }
    State<T>* GlobalState() const { return m_GlobalState; }
    bool isInState(const State<T>* st) const { return st == m_CurrentState; }

private:
    T* m_Owner;
    State<T>* m_CurrentState = nullptr;
    State<T>* m_PreviousState = nullptr;
    State<T>* m_GlobalState = nullptr;
    State<T>* m_NextState = nullptr;
};

}  // namespace korvanta
