#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "foundation/game_events.h"
#include "platform/engine.h"
#include "platform/engine_object.h"

namespace korvanta {

// The stages every game event runs through, in this order: what counts it (the wave), what
// pays it (the economy), what shows it (the screens), what saves it (the profile). So a save
// always holds what its wave paid, and a count never sees a screen half updated.
enum class GameStage : int { COUNT, PAY, SHOW, SAVE };

// The game's events of one step. Combat raises them where they happen (a kill inside a
// bullet's contact, say) and nothing game-level runs there: once the contacts of the step
// have been delivered, and again at the end of the frame, the queue runs each event, first
// in first out, through the stages. An event raised while the queue runs (the win of the
// kill being counted) runs in the same pass, after those before it.
class GameEventQueue : public FrameSystem {
public:
    using Event = std::variant<EnemyKilled, WaveWon>;
    template <class E>
    using Handler = std::function<void(E&)>;

    // The game's queue, run by the engine after the contacts and at the end of every frame.
    static GameEventQueue& Main();

    void Raise(Event event) { m_Queued.push_back(std::move(event)); }

    // handler runs for every event of type E at stage, after the handlers of that stage that
    // started before it, while owner lives.
    template <class E>
    void Listen(GameStage stage, const EngineObject& owner, Handler<E> handler) {
        Add(stage, owner, [handler = std::move(handler)](Event& event) {
            if (E* e = std::get_if<E>(&event)) handler(*e);
        });
    }
    void StopListening(const EngineObject& owner);

    // Runs every queued event through the stages.
    void Drain();
    std::size_t Queued() const { return m_Queued.size(); }

    void RunPhase(FramePhase phase) override;

private:
    struct Listener {
        const EngineObject* owner;
        std::weak_ptr<const void> life;
        GameStage stage;
        std::function<void(Event&)> handler;
    };

    GameEventQueue() = default;
    void Add(GameStage stage, const EngineObject& owner, std::function<void(Event&)> handler);
    void Clear();

    std::deque<Event> m_Queued;
    std::vector<Listener> m_Listeners;  // by stage, then in the order they started
};

}  // namespace korvanta
