#include <algorithm>
#include <vector>

#include "platform/sdk_worker.h"

namespace korvanta {

// The page has no threads: a worker is its queue, and the frame loop runs what is due.
namespace {

std::vector<std::shared_ptr<void>>& LiveQueues() {
    static std::vector<std::shared_ptr<void>>& queues = *new std::vector<std::shared_ptr<void>>;
    return queues;
}

// The queue whose job runs now, nullptr between jobs.
const void* s_Running = nullptr;

}  // namespace

// The page always keeps the real clock: only a headless run steps its workers.
SdkWorker::SdkWorker(Timing) : m_Queue(std::make_shared<Queue>()) { LiveQueues().push_back(m_Queue); }

SdkWorker::~SdkWorker() {
    // Dropped jobs go only after the queue is out of the list: their teardown may post.
    std::multimap<Clock::time_point, std::function<void()>> dropped;
    m_Queue->stopping = true;
    dropped.swap(m_Queue->jobs);
    std::vector<std::shared_ptr<void>>& queues = LiveQueues();
    queues.erase(std::remove(queues.begin(), queues.end(), m_Queue), queues.end());
}

void SdkWorker::Post(double delaySeconds, std::function<void()> job) {
    if (m_Queue->stopping) return;
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(delaySeconds, 0.0)));
    m_Queue->jobs.emplace(Clock::now() + delay, std::move(job));
}

bool SdkWorker::IsWorkerThread() const { return s_Running == m_Queue.get(); }

void SdkWorker::AdvanceTo(double) {}

void SdkWorker::RunDueJobs() {
    const Clock::time_point now = Clock::now();
    // A copy: a job may create or end workers. Jobs posted meanwhile wait for the next frame.
    const std::vector<std::shared_ptr<void>> queues = LiveQueues();
    for (const std::shared_ptr<void>& held : queues) {
        Queue& queue = *static_cast<Queue*>(held.get());
        while (!queue.stopping && !queue.jobs.empty() && queue.jobs.begin()->first <= now) {
            std::function<void()> job = std::move(queue.jobs.begin()->second);
            queue.jobs.erase(queue.jobs.begin());
            const void* outer = s_Running;
            s_Running = &queue;
            RunJob(job);
            s_Running = outer;
        }
    }
}

}  // namespace korvanta
