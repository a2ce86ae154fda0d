#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/board.h"
#include "board/board_components.h"
#include "board/board_profile.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "profile/player_profile.h"

namespace korvanta {

// A test with the board's components registered, a profile handed to the board, and a
// folder of its own for layouts written by the test.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        RegisterPlatformComponents(ComponentRegistry::Instance());
        RegisterBoardComponents(ComponentRegistry::Instance());
        BoardProfile::Set(&m_Profile);
    }
    void TearDown() override {
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder);
    }

    // Makes the test's own folder the assets folder.
    void UseOwnAssets() {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("korvanta_board_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        Resources::Instance().SetRoot(m_Folder.string());
    }
    void WriteAsset(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = m_Folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // A board object of the scene, with its layout created for the profile's level.
    Board* MakeBoard() {
        Board* board = GameObject::Create("Board")->AddComponent<Board>();
        board->Init();
        return board;
    }

    PlayerProfile m_Profile;
    std::filesystem::path m_Folder;
};

}  // namespace korvanta
