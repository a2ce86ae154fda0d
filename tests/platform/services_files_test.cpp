/*
 * Tests the file layer on real files in the fixture's folder: atomic replacing, reading with a
 * size limit, writing output to a path the user names, the data folder and the log. Failures are
 * expected as results with ok unset and a message naming the path. The durable and simulated-crash
 * switches are static, so they act on all later writes and not on one file. Links, FIFOs and
 * devices are set up with system calls to see how each is treated.
 */
#include "services_fixture.h"

#include <sys/stat.h>

namespace korvanta {
namespace {

using FilesTest = ServicesTest;

TEST_F(FilesTest, ReplaceWritesWholeFilesAndReadsThemBack) {
    const std::string path = PathOf("atad/mi.dat");
    ASSERT_TRUE(Files::CreateFolder(PathOf("atad")).ok);
    ASSERT_TRUE(Files::CreateFolder(PathOf("atad")).ok) << "an existing folder is success";
    // Without the flushes to disk (a throwaway folder) the files come out the same.
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "flushed to disk" : "not flushed");
        Files::SetDurable(durable);
        // Zero bytes in the middle show that the length is carried along and the content is not
        // cut at the first zero.
        const Bytes bytes = {0x41, 0x00, 0x00, 0xFF, 0x7A};
        ASSERT_TRUE(Files::ReplaceAtomically(path, bytes).ok);
        EXPECT_EQ(Files::ReadBytes(path).bytes, bytes);
        ASSERT_TRUE(Files::ReplaceAtomically(path, std::string_view("shorter")).ok);
        EXPECT_EQ(Files::ReadText(path).text, "shorter");
        // The rename turns the temp file into the target, so none is left after a success.
        EXPECT_FALSE(Files::Exists(Files::TempPathOf(path)));
        // Also clears the path, so that the second round creates the file anew as the first did.
        ASSERT_TRUE(Files::Delete(path).ok);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_TRUE(Files::Delete(path).ok) << "deleting a missing file is success";
    }
}

TEST_F(FilesTest, AFailedReplaceLeavesTheOldFileWhole) {
    const std::string path = PathOf("mi.dat");
    ASSERT_TRUE(Files::ReplaceAtomically(path, std::string_view("old save")).ok);

    // The temp file cannot be created: a folder stands in its way.
    ASSERT_EQ(::mkdir(Files::TempPathOf(path).c_str(), 0755), 0);
    // Writing starts with the temp file, so a failure there comes before the target is touched.
    const FileResult blocked = Files::ReplaceAtomically(path, std::string_view("new save"));
    EXPECT_FALSE(blocked.ok);
    // The message names the temp path, where the obstacle is, and not just the target.
    EXPECT_NE(blocked.message.find(Files::TempPathOf(path)), std::string::npos) << blocked.message;
    EXPECT_EQ(Files::ReadText(path).text, "old save");
    ::rmdir(Files::TempPathOf(path).c_str());

    // The process dies between writing the temp file and the rename.
    Files::SimulateCrashBeforeRename(true);
    // With the folder removed the temp file can be written; only the rename is left out, so the
    // new text never reaches the target.
    EXPECT_FALSE(Files::ReplaceAtomically(path, std::string_view("newer save")).ok);
    EXPECT_EQ(Files::ReadText(path).text, "old save");
}

TEST_F(FilesTest, FailuresComeBackAsMessagesNamingThePath) {
    // The parent folder "nowhere" does not exist, so both reading and replacing fail; replacing
    // does not create it.
    const std::string missing = PathOf("nowhere/pi.txt");
    const FileText read = Files::ReadText(missing);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.message.find(missing), std::string::npos) << read.message;
    EXPECT_FALSE(Files::ReplaceAtomically(missing, std::string_view("x")).ok);
    EXPECT_FALSE(Files::ReadBytes(m_Folder).ok) << "a folder is not a file";

    WriteFile("cache", "a file where a folder should be");
    // A regular file stands where the parent folder would have to be, so the inner folder cannot
    // be made.
    const FileResult folder = Files::CreateFolder(PathOf("cache/inner"));
    EXPECT_FALSE(folder.ok);
    EXPECT_NE(folder.message.find(PathOf("cache")), std::string::npos) << folder.message;
    EXPECT_FALSE(Files::CreateFolder("").ok);
}

// Every read takes only a regular file of bounded size; anything else is refused at once,
// without waiting on a FIFO or reading a device without end.
TEST_F(FilesTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    WriteFile("small.dat", "12345678");
    WriteFile("big.dat", std::string(4096, 'x'));
    ASSERT_EQ(::mkfifo(PathOf("fifo.dat").c_str(), 0644), 0);
    // The name is a plain one in the folder, but what counts is the target: an endless device is
    // refused while the link to small.dat is read.
    ASSERT_EQ(::symlink("/dev/urandom", PathOf("random.dat").c_str()), 0);
    ASSERT_EQ(::symlink(PathOf("small.dat").c_str(), PathOf("link.dat").c_str()), 0);
    ASSERT_TRUE(Files::CreateFolder(PathOf("folder.dat")).ok);
    struct Case {
        std::string path;
        // Whether the read is expected to succeed; if not, reason is a part of the message that
        // must appear.
        bool read;
        const char* reason;
    };
    const Case cases[] = {
        {PathOf("small.dat"), true, ""},
        {PathOf("link.dat"), true, ""},
        {PathOf("big.dat"), false, "larger than 1024 bytes"},
        {PathOf("fifo.dat"), false, "not a regular file"},
        {PathOf("random.dat"), false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {PathOf("folder.dat"), false, "is a folder"},
        {PathOf("missing.dat"), false, "No such file"},
    };
    for (const Case& c : cases) {
        // The limit of 1024 bytes lets the 8 bytes of small.dat through and stops the 4096 of
        // big.dat.
        const FileBytes read = Files::ReadBytes(c.path, 1024);
        EXPECT_EQ(read.ok, c.read) << c.path;
        // The check without reading must agree with the read itself for every kind of path.
        EXPECT_EQ(Files::IsReadableFile(c.path, 1024), c.read) << c.path;
        if (c.read) {
            EXPECT_EQ(read.bytes.size(), 8u) << c.path;
        } else {
            // A refusal hands back no partial content, not even the first bytes of a file that is
            // too large.
            EXPECT_TRUE(read.bytes.empty()) << c.path;
            EXPECT_NE(read.message.find(c.path), std::string::npos) << read.message;
            EXPECT_NE(read.message.find(c.reason), std::string::npos) << read.message;
            EXPECT_EQ(read.message.find('\n'), std::string::npos) << read.message;
        }
    }
}

// A file the user names for output is written only as a regular file: a folder, device or
// FIFO at the path is refused and left as it is; a link is written through and stays a link.
TEST_F(FilesTest, OutputGoesOnlyIntoRegularFilesAndThroughLinks) {
    WriteFile("old.svg", "old chart");
    ASSERT_TRUE(Files::CreateFolder(PathOf("folder.svg")).ok);
    ASSERT_EQ(::mkfifo(PathOf("fifo.svg").c_str(), 0644), 0);
    ASSERT_EQ(::symlink(PathOf("old.svg").c_str(), PathOf("link.svg").c_str()), 0);
    // A relative target is resolved from the link's own folder. Nothing is there yet, so writing
    // through the link has to create target.svg.
    ASSERT_EQ(::symlink("target.svg", PathOf("dangling.svg").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", PathOf("null.svg").c_str()), 0);
    struct Case {
        std::string path;
        std::string writes;  // the file that then holds the chart; "" when refused
        const char* reason;
    };
    const Case cases[] = {
        {PathOf("new.svg"), PathOf("new.svg"), ""},
        {PathOf("old.svg"), PathOf("old.svg"), ""},
        {PathOf("link.svg"), PathOf("old.svg"), ""},
        {PathOf("dangling.svg"), PathOf("target.svg"), ""},
        {PathOf("folder.svg"), "", "is a folder"},
        {PathOf("fifo.svg"), "", "not a regular file"},
        {PathOf("null.svg"), "", "not a regular file"},
        {"/dev/full", "", "not a regular file"},
    };
    for (const Case& c : cases) {
        const FileResult written = Files::WriteOutput(c.path, std::string_view("<svg/>"));
        // An empty writes field stands for a refusal, so success is expected exactly when a file
        // is named.
        EXPECT_EQ(written.ok, !c.writes.empty()) << c.path << ": " << written.message;
        if (c.writes.empty()) {
            EXPECT_NE(written.message.find(c.path), std::string::npos) << written.message;
            EXPECT_NE(written.message.find(c.reason), std::string::npos) << written.message;
        } else {
            // Reads the file named in writes and not the path given, which shows where a link led
            // the text.
            EXPECT_EQ(Files::ReadText(c.writes).text, "<svg/>") << c.path;
        }
    }
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(PathOf("link.svg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    ASSERT_EQ(::lstat(PathOf("fifo.svg").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is left alone";
    ASSERT_EQ(::lstat("/dev/null", &info), 0);
    // Replacing by rename would have put a regular file in the device's place.
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(FilesTest, TheDataFolderIsCreatedOnFirstUse) {
    // Neither "a" nor "b" exists yet, so all three levels have to be made. The slash at the end is
    // dropped from the path that Path returns.
    const std::string nested = PathOf("a/b/korvanta/");
    DataFolder::Set(nested);
    EXPECT_EQ(DataFolder::Path(), PathOf("a/b/korvanta"));
    struct stat info {};
    // Checked after the call to Path, which is the first use.
    ASSERT_EQ(::stat(PathOf("a/b/korvanta").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(FilesTest, LogLinesGoToTheDataFolderOneLineEach) {
    // The line break inside the message becomes a space, so one call stays one line in the file.
    Log::Write("Save Error disk\nfull");
    Log::Write("Load Data success");
    EXPECT_EQ(ReadFile("korvanta.log"), "Save Error disk full\nLoad Data success\n");
    // The recent lines hold the text without the line end that the file gets.
    EXPECT_EQ(Log::RecentLines().back(), "Load Data success");
}

}  // namespace
}  // namespace korvanta
