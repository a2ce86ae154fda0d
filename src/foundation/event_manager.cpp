/*
 * Runs callbacks registered under event names when a trigger names them, and drains a queue of
 * one-shot callbacks once a frame. The named listeners live in the scene object's dictionary, so
 * they end with that object, while the queue, its mutex and the recorded main-loop thread are
 * static and outlive it. AddEventNextFrame stamps each entry with a frame number, which OnFrame
 * compares with the current one.
 */
#include "foundation/event_manager.h"

#include <algorithm>
#include <optional>

#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {

EventManager* EventManager::eventManager = nullptr;
std::mutex EventManager::s_StackMutex;
std::deque<EventManager::NextFrameEvent> EventManager::eventStack;
std::atomic<std::thread::id> EventManager::s_MainThread{};
bool EventManager::s_Draining = false;

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { EventManager::ResetForTests(); }), true);
}  // namespace

// Looks the bus up again once the cached one is being destroyed. The calling thread is recorded as
// the main loop, so a worker thread must not come through here.
EventManager* EventManager::instance() {
    s_MainThread.store(std::this_thread::get_id());
    if (eventManager == nullptr || eventManager->IsDestroying()) {
        eventManager = GameObject::FindObjectOfType<EventManager>();
        if (eventManager != nullptr) eventManager->Init();
    }
    return eventManager;
}

void EventManager::OnCreated() {
    s_MainThread.store(std::this_thread::get_id());
}

EventManager::~EventManager() {
    if (eventManager == this) eventManager = nullptr;
}

void EventManager::Init() {
    if (!eventDictionary) eventDictionary = std::make_unique<std::map<std::string, Event, std::less<>>>();
}

void EventManager::StartListening(std::string_view eventName, const EventListener& listener) {
    EventManager* bus = instance();
    if (bus == nullptr) {
        Log::Write("Erro  no EventManager in the scene to listen to \"" + std::string(eventName) + "\"");
        return;
    }
    auto& events = *bus->eventDictionary;
    auto found = events.find(eventName);
    if (found == events.end()) found = events.emplace(std::string(eventName), Event()).first;
    found->second.push_back(listener);
}

void EventManager::StopListening(std::string_view eventName, const EventListener& listener) {
    // With no bus cached there is nothing to unregister, and returning here spares a scene search.
    if (eventManager == nullptr) return;
    EventManager* bus = instance();
    if (bus == nullptr) return;
    const auto found = bus->eventDictionary->find(eventName);
    if (found == bus->eventDictionary->end()) return;
    Event& event = found->second;
    // Removes one equal registration, so a listener added twice needs two calls. The name stays in
    // the dictionary: HasEvent remains true with a count of 0.
    const auto it = std::find(event.begin(), event.end(), listener);
    if (it != event.end()) event.erase(it);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    EventManager* bus = instance();
    if (bus == nullptr) return;
    const auto found = bus->eventDictionary->find(eventName);
    if (found == bus->eventDictionary->end()) return;
    // A copy, because a callback may start or stop listening and so invalidate iterators into the
    // stored vector.
    const Event listeners = found->second;
    for (const EventListener& listener : listeners) listener.Invoke();
}

void EventManager::AddEventNextFrame(const EventListener& listener) {
    const bool onMainLoop = std::this_thread::get_id() == s_MainThread.load();
    // An entry stamped 7 fails 7 < 7 in frame 7 and passes 7 < 8 in frame 8. s_Draining is not
    // atomic; testing onMainLoop first keeps other threads from reading it.
    const std::uint64_t frame = onMainLoop && !s_Draining ? FrameClock::Instance().FrameCount() : 0;
    const std::lock_guard lock(s_StackMutex);
    eventStack.push_back({listener, frame});
}

void EventManager::OnFrame() {
    s_MainThread.store(std::this_thread::get_id());
    const std::uint64_t thisFrame = FrameClock::Instance().FrameCount();
    struct DrainScope {
        DrainScope() { s_Draining = true; }
        // Clears the flag even when a callback throws.
        ~DrainScope() { s_Draining = false; }
    } draining;
    for (;;) {
        std::optional<EventListener> next;
        {
            const std::lock_guard lock(s_StackMutex);
            const auto due = std::find_if(eventStack.begin(), eventStack.end(),
                                          [thisFrame](const NextFrameEvent& e) { return e.frame < thisFrame; });
            if (due == eventStack.end()) break;
            next.emplace(std::move(due->listener));
            eventStack.erase(due);
        }
        // Runs with the lock released, since a callback may call AddEventNextFrame, which takes
        // the same non-recursive mutex.
        next->Invoke();
    }
}

std::size_t EventManager::ListenerCount(std::string_view eventName) const {
    if (!eventDictionary) return 0;
    const auto found = eventDictionary->find(eventName);
    return found == eventDictionary->end() ? 0 : found->second.size();
}

bool EventManager::HasEvent(std::string_view eventName) const {
    return eventDictionary && eventDictionary->find(eventName) != eventDictionary->end();
}

void EventManager::ResetForTests() {
    eventManager = nullptr;
    s_Draining = false;
    const std::lock_guard lock(s_StackMutex);
    eventStack.clear();
}

}  // namespace korvanta
