#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "services_fixture.h"

namespace korvanta {
namespace {

using LogTest = ServicesTest;

// The ads SDK's worker may still be writing a line while the process runs its exit handlers;
// the log and the data folder it opens its file in must stay usable until the very end (the
// sanitizer build catches them freed). The reset makes every line open the file again.
TEST_F(LogTest, AThreadStillWritingWhileTheProcessExitsEndsCleanly) {
    EXPECT_EXIT(
        {
            std::atomic<bool> writing = false;
            std::thread([&writing] {
                for (;;) {
                    Log::ResetForTests();
                    Log::SetQuiet(true);
                    Log::Write("still here");
                    writing = true;
                }
            }).detach();
            while (!writing) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A game left running must not fill the disk: past 4 MB the file moves aside and a new one
// takes the next lines.
TEST_F(LogTest, ALongRunMovesAFullLogAsideAndGoesOn) {
    const std::string line(1023, 'x');
    for (int i = 0; i < 5000; ++i) Log::Write(line);
    Log::Write("the last line");
    const auto size = std::filesystem::file_size(PathOf("korvanta.log"));
    EXPECT_LE(size, 4u * 1024 * 1024);
    EXPECT_GT(std::filesystem::file_size(PathOf("korvanta.log.old")), 4u * 1024 * 1024);
    const std::string text = ReadFile("korvanta.log");
    EXPECT_EQ(text.substr(text.size() - 14), "the last line\n");
}

}  // namespace
}  // namespace korvanta
