#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/board.h"
#include "board/board_components.h"
#include "combat/combat_components.h"
#include "foundation/event_manager.h"
#include "platform/component_registry.h"
#include "platform/data_folder.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "ui/ui_components.h"

namespace korvanta {

// A test with the board's components registered, an event bus, a profile manager with a new player in a
// data folder of its own, and a folder for layouts written by the test.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        RegisterPlatformComponents(ComponentRegistry::Instance());
        RegisterCombatComponents(ComponentRegistry::Instance());
        RegisterBoardComponents(ComponentRegistry::Instance());
        // The catalogue's floating gold is a screen widget.
        RegisterUiComponents(ComponentRegistry::Instance());
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-board-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_DataFolder = pattern;
        DataFolder::Set(m_DataFolder);
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
        m_Profile = ProfileManager::MyProfile();
        ASSERT_NE(m_Profile, nullptr);
    }
    void TearDown() override {
        if (!m_Folder.empty()) std::filesystem::remove_all(m_Folder);
        std::filesystem::remove_all(m_DataFolder);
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

    PlayerProfile* m_Profile = nullptr;
    std::filesystem::path m_Folder;
    std::string m_DataFolder;
};

}  // namespace korvanta
