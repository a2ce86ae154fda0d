#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/sdk_worker.h"

namespace korvanta {

void SdkWorker::RunJob(std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Warn(std::string("SDK worker: a handler failed: ") + error.what());
    } catch (...) {
        Log::Warn("SDK worker: a handler failed");
    }
    // A job that ends the worker's owner must not outlive its captures here either.
    job = nullptr;
}

}  // namespace korvanta
