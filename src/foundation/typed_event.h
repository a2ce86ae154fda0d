#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine_object.h"
#include "platform/process_state.h"

namespace korvanta {

// An event that carries a payload: a struct E raised to the listeners of that type, at
// once, stage by stage (a lower stage first) and, within a stage, in the order they started
// listening. A listener belongs to a scene object and is skipped once that object is
// destroyed. A raise runs exactly the listeners there when it began.
template <class E>
class TypedEvent {
public:
    using Handler = std::function<void(const E&)>;

    static void Listen(const EngineObject& owner, Handler handler, int stage = 0) {
        std::vector<Listener>& listeners = Listeners();
        const auto after = std::upper_bound(listeners.begin(), listeners.end(), stage,
                                            [](int s, const Listener& l) { return s < l.stage; });
        listeners.insert(after, Listener{&owner, owner.LifeToken(), std::move(handler), stage});
    }

    // Every listener of owner stops.
    static void StopListening(const EngineObject& owner) {
        std::erase_if(Listeners(), [&owner](const Listener& l) { return l.owner == &owner; });
    }

    static void Raise(const E& event) {
        std::erase_if(Listeners(), [](const Listener& l) { return l.life.expired(); });
        const std::vector<Listener> running = Listeners();
        for (const Listener& listener : running) {
            if (!listener.life.expired()) listener.handler(event);
        }
    }

    // Listeners whose object still lives.
    static std::size_t ListenerCount() {
        return static_cast<std::size_t>(std::count_if(Listeners().begin(), Listeners().end(),
                                                      [](const Listener& l) { return !l.life.expired(); }));
    }

private:
    struct Listener {
        const EngineObject* owner;
        std::weak_ptr<const void> life;
        Handler handler;
        int stage;
    };

    static std::vector<Listener>& Listeners() {
        static std::vector<Listener> listeners;
        // Forgotten on every ResetAllProcessState(), like the event bus.
        static const bool resetRegistered = (RegisterProcessReset([] { listeners.clear(); }), true);
        (void)resetRegistered;
        return listeners;
    }
};

}  // namespace korvanta
