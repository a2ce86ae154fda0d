#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/event_listener.h"
#include "platform/component.h"

namespace korvanta {

// The bus of named events without payload. Objects listen under an event name; a trigger
// runs every listener of that name at once, in registration order. A scene object: the
// scene provides one, found on first use.
//
// AddEventNextFrame queues a one-shot callback for the bus's every-frame call of the next
// frame: queued during frame N, it runs during frame N + 1 (queued while the queue drains,
// it runs in that same drain). It is safe from any thread (the ads SDK and the analytics
// service call it from theirs): the queue belongs to the class, not the scene object, so a
// worker thread never looks for the object, and the drain takes one entry under the lock
// and runs it outside it. A callback from another thread runs at the next drain.
// Everything else runs on the main loop only.
class EventManager : public Behaviour {
public:
    // The bus of the loaded scenes, nullptr when there is none.
    static EventManager* instance();

    static void StartListening(std::string_view eventName, const EventListener& listener);
    static void StopListening(std::string_view eventName, const EventListener& listener);
    // Runs exactly the listeners registered when the trigger began, skipping those of
    // destroyed objects. Nothing happens without a bus or for an unknown name.
    static void TriggerEvent(std::string_view eventName);
    static void AddEventNextFrame(const EventListener& listener);

    void Init();
    void OnCreated() override;
    void OnFrame() override;
    ~EventManager() override;

    // The names known to the bus and how many listeners each has.
    std::size_t ListenerCount(std::string_view eventName) const;
    bool HasEvent(std::string_view eventName) const;

    // Forgets the cached bus and empties the next-frame queue.
    static void ResetForTests();

private:
    using Event = std::vector<EventListener>;

    struct NextFrameEvent {
        EventListener listener;
        // The frame it was queued in on the main loop; 0: runs at the next drain.
        std::uint64_t frame;
    };

    static EventManager* eventManager;
    static std::mutex s_StackMutex;
    static std::deque<NextFrameEvent> eventStack;
    static std::atomic<std::thread::id> s_MainThread;
    static bool s_Draining;

    std::unique_ptr<std::map<std::string, Event, std::less<>>> eventDictionary;
};

}  // namespace korvanta
