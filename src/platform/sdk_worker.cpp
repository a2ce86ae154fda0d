#include "platform/sdk_worker.h"

#include <algorithm>

namespace korvanta {

SdkWorker::SdkWorker() : m_Queue(std::make_shared<Queue>()), m_Thread([queue = m_Queue] { Run(queue); }) {}

SdkWorker::~SdkWorker() {
    // The waiting jobs leave the queue under the lock but are destroyed only once the thread
    // is gone: their captures may own SDK objects whose teardown posts to this worker.
    std::multimap<Clock::time_point, std::function<void()>> dropped;
    {
        std::lock_guard lock(m_Queue->mutex);
        m_Queue->stopping = true;
        dropped.swap(m_Queue->jobs);
    }
    m_Queue->wake.notify_all();
    if (IsWorkerThread()) {
        // The last owner let go from inside a job: the thread ends by itself after it.
        m_Thread.detach();
    } else {
        m_Thread.join();
    }
}

void SdkWorker::Post(double delaySeconds, std::function<void()> job) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(delaySeconds, 0.0)));
    {
        std::lock_guard lock(m_Queue->mutex);
        if (m_Queue->stopping) {
            return;
        }
        m_Queue->jobs.emplace(Clock::now() + delay, std::move(job));
    }
    m_Queue->wake.notify_all();
}

bool SdkWorker::IsWorkerThread() const {
    return std::this_thread::get_id() == m_Thread.get_id();
}

void SdkWorker::Run(const std::shared_ptr<Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    while (!queue->stopping) {
        if (queue->jobs.empty()) {
            queue->wake.wait(lock);
            continue;
        }
        const auto first = queue->jobs.begin();
        // A copy: the wait reads its deadline again after waking, when the job may be gone.
        const Clock::time_point due = first->first;
        if (due > Clock::now()) {
            queue->wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> job = std::move(first->second);
        queue->jobs.erase(first);
        lock.unlock();
        RunJob(job);
        lock.lock();
    }
}

// The worker's own thread runs the jobs as they fall due.
void SdkWorker::RunDueJobs() {}

}  // namespace korvanta
