#pragma once

#include "foundation/telegram.h"

namespace korvanta {

// One state of a StateMachine<T>. A state holds no data: it only decides which hooks of the
// owner run on entering, every frame, on leaving and on a message, so every concrete state
// exists once (a static Instance) and is shared by all owners.
template <class T>
class State {
public:
    virtual ~State() = default;
    virtual void Enter(T* go) = 0;
    virtual void Execute(T* go) = 0;
    virtual void Exit(T* go) = 0;
    // True when the message was handled.
    virtual bool OnMessage(T* go, const Telegram& msg) = 0;
};

}  // namespace korvanta
