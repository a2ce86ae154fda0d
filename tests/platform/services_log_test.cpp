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

namespace korvanta {
namespace {

// Whatever stands at korvanta.log that is not a plain file (a link leading out of the folder,
// a folder) is left as it is: the lines still reach the recent lines and stderr.
TEST_F(LogTest, ALogThatIsNotAPlainFileIsNotFollowed) {
    const std::string outside = PathOf("elsewhere/system.conf");
    std::filesystem::create_directories(PathOf("elsewhere"));
    WriteFile("elsewhere/system.conf", "precious");
    for (const bool isLink : {true, false}) {
        SCOPED_TRACE(isLink ? "a link" : "a folder");
        std::filesystem::remove_all(PathOf("korvanta.log"));
        if (isLink) {
            std::filesystem::create_symlink(outside, PathOf("korvanta.log"));
        } else {
            std::filesystem::create_directories(PathOf("korvanta.log"));
        }
        Log::ResetForTests();
        Log::SetQuiet(true);
        Log::Write("a line");
        EXPECT_EQ(ReadFile("elsewhere/system.conf"), "precious");
        EXPECT_EQ(Log::RecentLines().back(), "a line");
        EXPECT_EQ(std::filesystem::is_symlink(PathOf("korvanta.log")), isLink);
    }
}

}  // namespace
}  // namespace korvanta
