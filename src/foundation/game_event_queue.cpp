/*
 * Listeners sit in one list sorted by stage, so running an event is a single walk over it. Add
 * keeps that order, and Drain hands one event object to the handlers in turn, so later stages read
 * what earlier ones wrote.
 */
#include "foundation/game_event_queue.h"

#include <algorithm>

#include "platform/motion_system.h"
#include "platform/process_state.h"

namespace korvanta {

GameEventQueue& GameEventQueue::Main() {
    // Never destroyed: the engine may outlive any static at exit. The physics' system comes
    // first, so the queue runs after the contacts of the step.
    static GameEventQueue* queue = [] {
        MotionSystem::Install();
        auto* q = new GameEventQueue();
        Engine::Instance().AddSystem(FramePhase::Contacts, *q);
        Engine::Instance().AddSystem(FramePhase::EndOfFrame, *q);
        RegisterProcessReset([q] { q->Clear(); });
        return q;
    }();
    return *queue;
}

void GameEventQueue::Add(GameStage stage, const EngineObject& owner, std::function<void(Event&)> handler) {
    // The upper bound lands behind equal stages: with COUNT, PAY, PAY, SHOW, a new PAY goes in at
    // index 3.
    const auto after = std::upper_bound(m_Listeners.begin(), m_Listeners.end(), stage,
                                        [](GameStage s, const Listener& l) { return s < l.stage; });
    m_Listeners.insert(after, Listener{&owner, owner.LifeToken(), stage, std::move(handler)});
}

void GameEventQueue::StopListening(const EngineObject& owner) {
    std::erase_if(m_Listeners, [&owner](const Listener& l) { return l.owner == &owner; });
}

void GameEventQueue::Drain() {
    while (!m_Queued.empty()) {
        Event event = std::move(m_Queued.front());
        m_Queued.pop_front();
        std::erase_if(m_Listeners, [](const Listener& l) { return l.life.expired(); });
        // A copy, because a handler may change m_Listeners: one added now waits for the next
        // event, one stopped now still gets this one.
        const std::vector<Listener> running = m_Listeners;
        for (const Listener& listener : running) {
            // Checked again, since an earlier handler may have destroyed the owner.
            if (!listener.life.expired()) listener.handler(event);
        }
    }
}

void GameEventQueue::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Contacts || phase == FramePhase::EndOfFrame) Drain();
}

// Events still queued are dropped without running.
void GameEventQueue::Clear() {
    m_Queued.clear();
    m_Listeners.clear();
}

}  // namespace korvanta
