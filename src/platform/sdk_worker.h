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
// SDK goes quiet once it is torn down.
//
// A stepped worker keeps time by the game instead of the real clock: its delays count from
// the last AdvanceTo, and AdvanceTo runs every job due by then before it returns, still on
// the worker's thread. A headless run, hundreds of game seconds a real second, thus sees its
// SDK take the same game time at every run. The browser build has no threads: there the page's
// frame loop calls RunDueJobs before every frame instead.
class SdkWorker {
public:
    enum class Timing { REAL, STEPPED };

    explicit SdkWorker(Timing timing = Timing::REAL);
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;
    ~SdkWorker();

    void Post(double delaySeconds, std::function<void()> job);

    // True on the worker's own thread (in the browser: while one of its jobs runs).
    bool IsWorkerThread() const;

    // Stepped: the worker's clock moves to seconds (never back) and the jobs due by then run
    // before this returns. Call it from one thread, never from a job. Real: does nothing.
    void AdvanceTo(double seconds);

    // The browser build: runs the jobs of every worker that are due now.
    static void RunDueJobs();

private:
    using Clock = std::chrono::steady_clock;

    // Shared with the thread, so a thread that outlives its worker (see the destructor)
    // still has what it reads.
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::multimap<Clock::time_point, std::function<void()>> jobs;
        bool stopping = false;
        bool stepped = false;
        bool running = false;  // a job is under way
        Clock::time_point steppedNow{};

        Clock::time_point Now() const { return stepped ? steppedNow : Clock::now(); }
        // Stepped: the first job is due by the stepped clock.
        bool HasDueJob() const { return !jobs.empty() && jobs.begin()->first <= steppedNow; }
    };

    static void Run(const std::shared_ptr<Queue>& queue);
    // Runs one job; a failing job is logged, never thrown at the worker.
    static void RunJob(std::function<void()>& job);

    std::shared_ptr<Queue> m_Queue;
    std::thread m_Thread;
};

}  // namespace korvanta
