/*
 * Lets a profile test place, read and look for files in a temporary folder made for it alone, so
 * tests do not see each other's saves or depend on the real date. SetUp must run before the file
 * helpers, which build their paths from m_Folder, so a derived SetUp calls it first.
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
#include "platform/local_date_time.h"
#include "platform/log.h"
#include "platform/wall_clock.h"

namespace korvanta {

// A data folder of its own, a wall clock stopped at a known moment, a quiet log.
class ProfileTest : public ::testing::Test {
protected:
    static LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        // The parts must form a real date and time, since the result is dereferenced without a
        // check.
        return *LocalDateTime::FromParts(year, month, day, hour, minute, second);
    }
    static LocalDateTime Start() { return At(2026, 3, 14, 10, 0, 0); }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-profile-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the six X characters, which
        // is why it gets the string's own buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WallClock::SetFixed(Start());
    }

    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // Plain joining without a separator, so name has to begin with a slash, as in "/cache".
    std::string PathOf(const std::string& name) const { return m_Folder + name; }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // An ofstream does not create folders, so the parent has to exist before the file is
        // opened.
        std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }

    // A file that does not exist reads as empty, just like one with no bytes; Exists tells the two
    // apart.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

    // Counts lines, not hits: a line that holds the text twice counts once.
    static int LoggedCount(const std::string& part) {
        const std::vector<std::string> lines = Log::RecentLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::string m_Folder;
};

}  // namespace korvanta
