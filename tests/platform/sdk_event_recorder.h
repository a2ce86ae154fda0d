#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvanta {

// Collects the events an SDK raises from its own thread, for a test on the main thread to
// wait for. The timeout only keeps a broken SDK from hanging the test run.
class SdkEventRecorder {
public:
    void Record(std::string name) {
        {
            std::lock_guard lock(m_Mutex);
            m_Names.push_back(std::move(name));
            m_Threads.push_back(std::this_thread::get_id());
        }
        m_Changed.notify_all();
    }

    auto Handler(std::string name) {
        return [this, name] { Record(name); };
    }

    // Waits until count events have come.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_Names.size() >= count; });
    }

    std::vector<std::string> Names() const {
        std::lock_guard lock(m_Mutex);
        return m_Names;
    }

    // True when no event came on the calling thread.
    bool NoneOnThisThread() const {
        std::lock_guard lock(m_Mutex);
        for (const std::thread::id id : m_Threads) {
            if (id == std::this_thread::get_id()) {
                return false;
            }
        }
        return true;
    }

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Names;
    std::vector<std::thread::id> m_Threads;
};

}  // namespace korvanta
