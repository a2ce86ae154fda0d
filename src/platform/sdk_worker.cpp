#include "platform/sdk_worker.h"

#include <algorithm>

namespace korvanta {

SdkWorker::SdkWorker(Timing timing)
    : m_Queue([timing] {
          auto queue = std::make_shared<Queue>();
          queue->stepped = timing == Timing::STEPPED;
          return queue;
      }()),
      m_Thread([queue = m_Queue] { Run(queue); }) {}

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
        m_Queue->jobs.emplace(m_Queue->Now() + delay, std::move(job));
    }
    m_Queue->wake.notify_all();
}

bool SdkWorker::IsWorkerThread() const {
    return std::this_thread::get_id() == m_Thread.get_id();
}

void SdkWorker::AdvanceTo(double seconds) {
    std::unique_lock lock(m_Queue->mutex);
    if (!m_Queue->stepped) return;
    const Clock::time_point to = Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds));
    m_Queue->steppedNow = std::max(m_Queue->steppedNow, to);
    if (!m_Queue->HasDueJob()) return;
    m_Queue->wake.notify_all();
    m_Queue->idle.wait(lock, [this] { return m_Queue->stopping || (!m_Queue->running && !m_Queue->HasDueJob()); });
}

void SdkWorker::Run(const std::shared_ptr<Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    while (!queue->stopping) {
        if (queue->jobs.empty()) {
            queue->idle.notify_all();
            queue->wake.wait(lock);
            continue;
        }
        const auto first = queue->jobs.begin();
        // A copy: the wait reads its deadline again after waking, when the job may be gone.
        const Clock::time_point due = first->first;
        if (due > queue->Now()) {
            queue->idle.notify_all();
            if (queue->stepped) {
                queue->wake.wait(lock);
            } else {
                queue->wake.wait_until(lock, due);
            }
            continue;
        }
        std::function<void()> job = std::move(first->second);
        queue->jobs.erase(first);
        queue->running = true;
        lock.unlock();
        RunJob(job);
        lock.lock();
        queue->running = false;
    }
    queue->idle.notify_all();
}

// The worker's own thread runs the jobs as they fall due.
void SdkWorker::RunDueJobs() {}

}  // namespace korvanta
