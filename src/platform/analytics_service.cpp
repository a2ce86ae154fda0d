/*
 * Appends each event and user property as a JSON line to a local file, and runs one delayed
 * dependency check whose result sets a ready flag. The two paths are separate: lines are built and
 * written on the caller's thread under m_FileMutex, while the check is a job posted to the
 * SdkWorker. The shared instance is made on first use from Settings and LaunchOptions, and a
 * process reset drops it.
 */
#include "platform/analytics_service.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/data_folder.h"
#include "platform/json_writer.h"
#include "platform/launch_options.h"
#include "platform/local_date_time.h"
#include "platform/process_state.h"
#include "platform/sdk_worker.h"
#include "platform/settings.h"

namespace korvanta {
namespace {

std::mutex g_SharedMutex;
std::unique_ptr<AnalyticsService> g_Shared;

constexpr std::string_view kAvailable = "available";

}  // namespace

// gameClock picks stepped or real timing for the worker. The flag is a shared pointer so that a
// posted job can hold it by itself.
AnalyticsService::AnalyticsService(std::string filePath, std::string dependencyStatus, double checkSeconds,
                                   bool gameClock)
    : m_FilePath(std::move(filePath)),
      m_DependencyStatus(std::move(dependencyStatus)),
      m_CheckSeconds(checkSeconds),
      m_Ready(std::make_shared<std::atomic<bool>>(false)),
      m_Worker(std::make_unique<SdkWorker>(gameClock ? SdkWorker::Timing::STEPPED : SdkWorker::Timing::REAL)) {}

// Defined here because the header only declares SdkWorker, and deleting it through unique_ptr
// needs the full type.
AnalyticsService::~AnalyticsService() = default;

AnalyticsService& AnalyticsService::Shared() {
    // A static initializer runs once, so repeated calls register a single reset hook.
    static const bool registered = (RegisterProcessReset([] { AnalyticsService::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        const Settings& settings = Settings::Shared();
        g_Shared = std::make_unique<AnalyticsService>(DataFolder::Path() + "/analytics.jsonl",
                                                      settings.GetString("AnalyticsDependencyStatus"),
                                                      settings.GetNumber("AnalyticsCheckSeconds"),
                                                      LaunchOptions::Current().headless);
    }
    return *g_Shared;
}

void AnalyticsService::AdvanceSharedClock(double gameSeconds) {
    AnalyticsService* shared = nullptr;
    {
        // The lock covers only the reading of the pointer. A completion handler that calls
        // Shared() while the clock moves would otherwise wait on this mutex.
        std::lock_guard lock(g_SharedMutex);
        shared = g_Shared.get();
    }
    if (shared != nullptr) shared->AdvanceClock(gameSeconds);
}

void AnalyticsService::AdvanceClock(double gameSeconds) { m_Worker->AdvanceTo(gameSeconds); }

void AnalyticsService::ResetForTests() {
    // Declared outside the locked block, so the old service is destroyed after the mutex is
    // released.
    std::unique_ptr<AnalyticsService> dropped;
    {
        std::lock_guard lock(g_SharedMutex);
        dropped = std::move(g_Shared);
    }
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(const std::string& status)> onComplete) {
    // exchange returns the previous value, so one caller gets false and posts the check. A later
    // call returns without keeping its onComplete.
    if (m_CheckStarted.exchange(true)) {
        return;
    }
    // The job captures copies instead of this. The flag is stored before onComplete runs, so a
    // handler that asks IsReady() sees the result; any status but "available" leaves it false and
    // is still reported.
    m_Worker->Post(m_CheckSeconds, [ready = m_Ready, status = m_DependencyStatus, onComplete = std::move(onComplete)] {
        ready->store(status == kAvailable);
        if (onComplete) {
            onComplete(status);
        }
    });
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    try {
        // Parameters go into a nested object, so one named "time" or "event" cannot clash with the
        // keys of the line.
        JsonWriter values = JsonWriter::Object();
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
        }
        AppendLine(JsonWriter::Object()
                       .Set("time", LocalDateTime::Now().ToText())
                       .Set("event", name)
                       .Set("parameters", values)
                       .ToText());
    } catch (...) {
        // An event that cannot be kept is lost; the game goes on.
    }
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    try {
        AppendLine(JsonWriter::Object()
                       .Set("time", LocalDateTime::Now().ToText())
                       .Set("userProperty", name)
                       .Set("value", value)
                       .ToText());
    } catch (...) {
        // As for events.
    }
}

void AnalyticsService::AppendLine(const std::string& line) {
    // The newline joins the buffer before the write, so line and ending go out together.
    const std::string text = line + "\n";
    std::lock_guard lock(m_FileMutex);
    // One write of a whole line to a file opened for appending, so lines never interleave.
    const int fd = ::open(m_FilePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

}  // namespace korvanta
