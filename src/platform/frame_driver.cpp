/*
 * Calls the step in a plain blocking loop until it returns false.
 */
#include "platform/frame_driver.h"

namespace korvanta {

void FrameDriver::Run(Step step) {
    while (step()) {
    }
}

bool FrameDriver::IsPacedByHost() { return false; }

}  // namespace korvanta
