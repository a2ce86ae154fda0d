#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace korvanta {

// The background thread of a simulated platform SDK: runs posted jobs one at a time, each
// once its delay is over, in the order they fall due (jobs due at the same moment run in the
// order they were posted). Jobs still waiting when the worker stops are dropped, as a real
// SDK goes quiet once it is torn down. The browser build has no threads: there the page's
// frame loop calls RunDueJobs before every frame instead.
class SdkWorker {
public:
    SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;
    ~SdkWorker();

    void Post(double delaySeconds, std::function<void()> job);

    // True on the worker's own thread (in the browser: while one of its jobs runs).
    bool IsWorkerThread() const;

    // The browser build: runs the jobs of every worker that are due now.
    static void RunDueJobs();

private:
    using Clock = std::chrono::steady_clock;

    // Shared with the thread, so a thread that outlives its worker (see the destructor)
    // still has what it reads.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::multimap<Clock::time_point, std::function<void()>> jobs;
        bool stopping = false;
    };

    static void Run(const std::shared_ptr<Queue>& queue);
    // Runs one job; a failing job is logged, never thrown at the worker.
    static void RunJob(std::function<void()>& job);

    std::shared_ptr<Queue> m_Queue;
    std::thread m_Thread;
};

}  // namespace korvanta
