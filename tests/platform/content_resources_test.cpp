/*
 * Exercises Resources against a folder that each test fills for itself. Texts are found by path
 * below the root, with the extension optional for some files, while templates are parsed once and
 * then shared. The tests also fix what happens on failure: a null or not-ok result, a LastError
 * naming the file and a single log entry. The last test checks the order in which FindRoot looks
 * for the assets folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/launch_options.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resources keeps templates and its root between calls, so it is reset first and given the
        // new root last.
        Resources::ResetForTests();
        Log::ResetForTests();
        Log::SetQuiet(true);
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not delete each other's files.
        root = fs::temp_directory_path() / ("korvanta_resources_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        Resources::Instance().SetRoot(root.string());
    }
    void TearDown() override {
        Resources::ResetForTests();
        Log::ResetForTests();
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(file) << text;
    }
    static int LogLinesMentioning(const std::string& word) {
        int count = 0;
        // The comparison adds 1 for a line with the word and 0 for the others; a word that occurs
        // twice in one line counts once.
        for (const std::string& line : Log::RecentLines()) count += line.find(word) != std::string::npos;
        return count;
    }

    fs::path root;
};

TEST_F(ResourcesTest, TextsByPathWithOrWithoutTheirExtension) {
    Write("config/Gun.json", "[1]");
    Write("notes/readme.txt", "hello");
    Write("data/table.csv", "a,b");
    Resources& r = Resources::Instance();
    EXPECT_EQ(r.LoadText("config/Gun").text, "[1]");
    EXPECT_EQ(r.LoadText("config/Gun.json").text, "[1]");
    EXPECT_EQ(r.LoadText("notes/readme").text, "hello");
    EXPECT_EQ(r.LoadText("data/table.csv").text, "a,b");

    const FileText missing = r.LoadText("config/Nope");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("config/Nope"), std::string::npos);
    // Paths must stay below the root: a step up, an absolute path, a climb out through a subfolder
    // and an empty path are all refused.
    for (const char* outside : {"../secret", "/etc/passwd", "config/../../x", ""}) {
        EXPECT_FALSE(r.LoadText(outside).ok) << outside;
    }
}

TEST_F(ResourcesTest, TemplatesAreReadOnceAndShared) {
    Write("Enemy/Enemy_1.json", R"({"name": "Enemy_1", "children": [{"name": "Body"}]})");
    Resources& r = Resources::Instance();
    const ObjectTemplate* first = r.LoadTemplate("Enemy/Enemy_1");
    ASSERT_NE(first, nullptr) << r.LastError();
    EXPECT_EQ(first->Name(), "Enemy_1");
    // A cached template does not see the file change again.
    Write("Enemy/Enemy_1.json", "{ broken");
    // The file no longer parses, so getting the same pointer with no error shows that it was not
    // read again.
    EXPECT_EQ(r.LoadTemplate("Enemy/Enemy_1"), first);
    EXPECT_TRUE(r.LastError().empty());
}

TEST_F(ResourcesTest, ARefusedTemplateIsLoggedOnceNamingTheFile) {
    Write("UI/UIBroken.json", R"({"name": "UIBroken", "layer": "top"})");
    Resources& r = Resources::Instance();
    // Repeated requests return null and set LastError again each time, yet the log gets one line
    // in total, so asking every frame does not flood it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.LoadTemplate("UI/UIBroken"), nullptr);
        EXPECT_NE(r.LastError().find("UI/UIBroken.json"), std::string::npos) << r.LastError();
        EXPECT_NE(r.LastError().find("layer"), std::string::npos) << r.LastError();
    }
    EXPECT_EQ(LogLinesMentioning("UIBroken.json"), 1);

    EXPECT_EQ(r.LoadTemplate("Level/Level_9"), nullptr);
    EXPECT_NE(r.LastError().find("Level_9"), std::string::npos);
    // The rule about staying below the root holds for templates as well as texts.
    EXPECT_EQ(r.LoadTemplate("../Level_1"), nullptr);
}

TEST_F(ResourcesTest, TheRootComesFromTheOptionThenTheEnvironmentThenTheExecutable) {
    const char* saved = std::getenv("KORVANTA_ASSETS");
    // The text is copied because setenv and unsetenv below can invalidate the pointer from getenv.
    const std::string savedValue = saved != nullptr ? saved : "";
    fs::create_directories(root / "bin");
    fs::create_directories(root / "assets");
    const std::string executable = (root / "bin" / "korvanta").string();

    LaunchOptions options;
    options.assetsDir = "/given";
    ::setenv("KORVANTA_ASSETS", "/from-env", 1);
    EXPECT_EQ(Resources::FindRoot(options, executable), "/given");
    options.assetsDir.clear();
    EXPECT_EQ(Resources::FindRoot(options, executable), "/from-env");
    ::unsetenv("KORVANTA_ASSETS");
    // With neither option nor variable, the folder next to the executable's own is used:
    // root/bin/korvanta leads to root/assets.
    EXPECT_EQ(fs::path(Resources::FindRoot(options, executable)), root / "assets");
    // Without an executable path the answer is relative to the working directory.
    EXPECT_EQ(Resources::FindRoot(options, ""), "assets");

    // If the variable was not set before, it is already unset at this point and there is nothing
    // to put back.
    if (saved != nullptr) ::setenv("KORVANTA_ASSETS", savedValue.c_str(), 1);
}

}  // namespace
}  // namespace korvanta
