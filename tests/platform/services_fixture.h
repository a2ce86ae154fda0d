/*
 * Gives each test a temporary data folder and puts the shared services back to their starting
 * state before and after it. Derived fixtures that override SetUp must call this one first,
 * because it resets the clock and the data folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/wall_clock.h"

namespace korvanta {

// A fresh data folder of its own for each test, with the services reset around it.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-services-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        // Must come before DataFolder::Set, because the reset includes the data folder.
        ResetServices();
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
    }

    void TearDown() override {
        // The services are reset while their folder still exists; it is removed afterwards.
        ResetServices();
        std::filesystem::remove_all(m_Folder);
    }

    std::string PathOf(const std::string& name) const { return m_Folder + "/" + name; }

    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns. Parent folders are not created.
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    std::string ReadFile(const std::string& name) const {
        // A file that cannot be opened reads as an empty text, not as an error.
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::vector<std::string> LoggedWith(const std::string& part) {
        std::vector<std::string> lines = Log::RecentLines();
        // Works on a copy, so the log keeps its lines and can be searched again.
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
        return lines;
    }

    std::string m_Folder;

private:
    static void ResetServices() {
        Preferences::ResetForTests();
        Settings::ResetForTests();
        WallClock::ResetForTests();
        Files::ResetForTests();
        Log::ResetForTests();
        DataFolder::ResetForTests();
    }
};

}  // namespace korvanta
