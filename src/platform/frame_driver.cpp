/*
 * Calls the step until it returns false and discards the hidden hook.
 */
#include "platform/frame_driver.h"

namespace korvanta {

void FrameDriver::Run(Step step) {
    while (step()) {
    }
}

bool FrameDriver::IsPacedByHost() { return false; }

void FrameDriver::WhenHidden(std::function<void()>) {}

}  // namespace korvanta
