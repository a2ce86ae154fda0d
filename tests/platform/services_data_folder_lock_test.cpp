/*
 * Checks the lock that lets one process at a time use the data folder. Take returns an empty
 * string on success and otherwise a one-line refusal. It is also given the paths of the game's own
 * files and, once it holds the lock, removes the temp files left over from writing them. The lock
 * belongs to the process until ResetForTests lets it go, so tests that take it more than once
 * reset it in between.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/data_folder_lock.h"
#include "services_fixture.h"

namespace korvanta {
namespace {

using DataFolderLockTest = ServicesTest;

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheRefusalNamesTheFolder) {
    // Another process's lock, as the system sees it: an open file with an exclusive lock.
    const int other = ::open(PathOf("korvanta.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    // flock locks belong to the open file description, so a second open conflicts even within one
    // process. LOCK_NB makes a conflict fail at once where the call would otherwise wait.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const std::string refused = DataFolderLock::Take({});
    EXPECT_NE(refused.find(m_Folder), std::string::npos) << refused;
    EXPECT_EQ(refused.find('\n'), std::string::npos);
    ::close(other);

    // Closing the only descriptor of the other lock released it, so the folder is free now.
    EXPECT_EQ(DataFolderLock::Take({}), "");
    EXPECT_EQ(DataFolderLock::Take({}), "") << "taking it again is no conflict";
    // Opened without O_CREAT, so this also shows that the lock file is still there.
    const int later = ::open(PathOf("korvanta.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(later, 0);
    EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0) << "held for others to see";
    DataFolderLock::ResetForTests();
    EXPECT_EQ(::flock(later, LOCK_EX | LOCK_NB), 0) << "let go at the end";
    ::close(later);
}

TEST_F(DataFolderLockTest, TakingItClearsOnlyTheTempFilesOfTheGamesOwnWrites) {
    std::filesystem::create_directories(PathOf("atad"));
    std::filesystem::create_directories(PathOf("photos"));
    // Paths relative to the data folder, each with a leading slash. A leftover is one of these
    // followed by a dot, digits and ".tmp".
    const std::vector<std::string> own{"/prefs.json", "/atad/mi.dat"};
    const std::vector<std::string> gone{"prefs.json.4242.tmp", "atad/mi.dat.77.tmp"};
    // The player's own files, whatever their names look like.
    const std::vector<std::string> kept{"atad/mi.dat",       "notes.tmp",          "holiday.2024.tmp",
                                        "photos/img.17.tmp", "atad/other.dat.5.tmp", "prefs.json.x1.tmp",
                                        "prefs.json..tmp",   "atad/mi.dat.77.tmp.old"};
    for (const std::string& name : gone) WriteFile(name, "half");
    // Each name misses that pattern somewhere: "holiday.2024.tmp" has the digits but no listed
    // file before them, "prefs.json.x1.tmp" has a letter among them, "prefs.json..tmp" has none,
    // and the last one goes on after ".tmp".
    for (const std::string& name : kept) WriteFile(name, "keep");
    ASSERT_EQ(DataFolderLock::Take(own), "");
    for (const std::string& name : gone) EXPECT_FALSE(Files::Exists(PathOf(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(Files::Exists(PathOf(name))) << name;
}

TEST_F(DataFolderLockTest, NoLockFileOpenForWritingNoRun) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases{
        {"a folder in its place", [this] { std::filesystem::create_directories(m_Folder + "/korvanta.lock"); }},
        {"a FIFO in its place", [this] { ::mkfifo((m_Folder + "/korvanta.lock").c_str(), 0644); }},
        {"a link in its place",
         [this] { std::filesystem::create_symlink(m_Folder + "/elsewhere", m_Folder + "/korvanta.lock"); }},
        {"a data folder that cannot be made",
         [this] {
             // A regular file as the parent makes it impossible to create the folder below it.
             std::ofstream(m_Folder + "/file") << "not a folder";
             DataFolder::Set(m_Folder + "/file/sub");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, without the obstacle of the one before.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        // Needed on every round because a case may point the data folder elsewhere, as the last
        // one does.
        DataFolder::Set(m_Folder);
        c.make();
        const std::string refused = DataFolderLock::Take({});
        EXPECT_NE(refused.find("cannot lock the data folder"), std::string::npos) << refused;
        EXPECT_EQ(refused.find('\n'), std::string::npos);
        DataFolderLock::ResetForTests();
    }
}

}  // namespace
}  // namespace korvanta
