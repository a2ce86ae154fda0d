#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/engine.h"
#include "platform/frame_driver.h"
#include "platform/sdk_worker.h"

namespace korvanta {

namespace {

// Alive as long as the page: the browser calls it from its animation frame.
FrameDriver::Step& CurrentStep() {
    static FrameDriver::Step& step = *new FrameDriver::Step;
    return step;
}

std::function<void()>& HiddenHook() {
    static std::function<void()>& hook = *new std::function<void()>;
    return hook;
}

void RunOneFrame() {
    // The simulated SDKs have no thread of their own here: their due work runs first, as
    // if their thread had run meanwhile.
    SdkWorker::RunDueJobs();
    if (CurrentStep()()) return;
    emscripten_cancel_main_loop();
    CurrentStep() = nullptr;
}

}  // namespace

void FrameDriver::Run(Step step) {
    CurrentStep() = std::move(step);
    // 0 frames a second: the browser's animation frame. Never returns.
    emscripten_set_main_loop(RunOneFrame, 0, 1);
}

bool FrameDriver::IsPacedByHost() { return true; }

void FrameDriver::WhenHidden(std::function<void()> hook) { HiddenHook() = std::move(hook); }

}  // namespace korvanta

// The page went to the background (1) or came back (0): visibilitychange and pagehide in
// data_folder_web.js. The game saves and schedules its reminders as on a phone.
extern "C" EMSCRIPTEN_KEEPALIVE void korvanta_web_set_app_paused(int paused) {
    korvanta::Engine::Instance().SetAppPaused(paused != 0);
    if (paused != 0 && korvanta::HiddenHook()) korvanta::HiddenHook()();
}
