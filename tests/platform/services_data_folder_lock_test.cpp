/*
 * Checks the lock that keeps two processes from using one data folder, and the clean-up done when
 * it is taken. Take returns an empty text when the program may go on, or a one-line reason naming
 * the folder. The tests play the other process through file descriptors of their own.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/data_folder_lock.h"
#include "services_fixture.h"

namespace korvanta {
namespace {

using DataFolderLockTest = ServicesTest;

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheRefusalNamesTheFolder) {
    // Another process's lock, as the system sees it: an open file with an exclusive lock.
    const int other = ::open(PathOf("korvanta.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const std::string refused = DataFolderLock::Take();
    EXPECT_NE(refused.find(m_Folder), std::string::npos) << refused;
    EXPECT_EQ(refused.find('\n'), std::string::npos);
    ::close(other);

    EXPECT_EQ(DataFolderLock::Take(), "");
    EXPECT_EQ(DataFolderLock::Take(), "") << "taking it again is no conflict";
    // There is no O_CREAT, so this also needs the lock file to be there already.
    const int later = ::open(PathOf("korvanta.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(later, 0);
    EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0) << "held for others to see";
    DataFolderLock::ResetForTests();
    EXPECT_EQ(::flock(later, LOCK_EX | LOCK_NB), 0) << "let go at the end";
    ::close(later);
}

TEST_F(DataFolderLockTest, TakingItClearsTheTempFilesOfRunsThatDiedMidWrite) {
    // Temp files carry a number before ".tmp", in subfolders too; "notes.tmp" has none and must
    // stay.
    WriteFile("prefs.json.4242.tmp", "half");
    std::filesystem::create_directories(PathOf("atad"));
    WriteFile("atad/mi.dat.77.tmp", "half");
    WriteFile("atad/mi.dat", "whole");
    WriteFile("notes.tmp", "not ours");
    ASSERT_EQ(DataFolderLock::Take(), "");
    EXPECT_FALSE(Files::Exists(PathOf("prefs.json.4242.tmp")));
    EXPECT_FALSE(Files::Exists(PathOf("atad/mi.dat.77.tmp")));
    EXPECT_TRUE(Files::Exists(PathOf("atad/mi.dat")));
    EXPECT_TRUE(Files::Exists(PathOf("notes.tmp")));
}

TEST_F(DataFolderLockTest, AFolderThatTakesNoFileIsNoConflict) {
    // A plain file takes the place of the parent folder, so no lock file can be made below it.
    DataFolder::Set(PathOf("file/sub"));
    WriteFile("file", "not a folder");
    EXPECT_EQ(DataFolderLock::Take(), "");
}

}  // namespace
}  // namespace korvanta
