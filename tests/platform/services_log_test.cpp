#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "services_fixture.h"

namespace korvanta {
namespace {

using LogTest = ServicesTest;

// The ads SDK's worker may still be writing a line while the process runs its exit handlers;
// the log must stay usable until the very end (the sanitizer build catches a freed log).
TEST_F(LogTest, AThreadStillWritingWhileTheProcessExitsEndsCleanly) {
    EXPECT_EXIT(
        {
            std::atomic<bool> writing = false;
            std::thread([&writing] {
                for (;;) {
                    Log::Write("still here");
                    writing = true;
                }
            }).detach();
            while (!writing) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korvanta
