/*
 * Draws the board of worlds 1 to 5 and saves one picture of each, failing on suspicious log lines
 * or a picture of the wrong size. The profile is filled before StartBoard, which builds the pieces
 * from its saved cells; after two frames the log is searched and the screen is saved and read
 * back. What the picture shows is not compared with anything, so judging the drawing is left to
 * the person who opens it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gun_fixture.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/pixel_image.h"
#include "platform/presentation_system.h"
#include "platform/sdl/sdl_backend.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

// Each world's board drawn headless on a 540 x 960 portrait screen with guns and packages
// of several kinds and levels, written to shots/board/ (ignored by git) for looking at.
class BoardScreenshotTest : public GunBoardTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GunBoardTest::SetUp();
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(540, 960, testing::HeadlessScreen::Use::Drawn, error);
        ASSERT_NE(m_Screen, nullptr) << error;
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>()->m_OrthographicSize = 5.0f;
        std::filesystem::create_directories(kShots);
    }
    void TearDown() override {
        // The screen opened after the base set-up, so it closes before the base teardown.
        m_Screen.reset();
        GunBoardTest::TearDown();
    }

    static constexpr const char* kShots = "shots/board";
    std::unique_ptr<testing::HeadlessScreen> m_Screen;
};

TEST_P(BoardScreenshotTest, TheWorldWithGunsOfSeveralLevels) {
    const int world = GetParam();
    {
        // World 1 is drawn at wave 12, world 3 at wave 52.
        m_Profile->wave = (world - 1) * 20 + 12;  // six slots open
        m_Profile->GetGunData(2)->rank = 2;
        m_Profile->GetGunData(3)->rank = 3;
        m_Profile->GetGunData(4)->rank = 4;
        m_Profile->GetGunData(5)->rank = 9;  // above the last picture
        // Gun points 0 to 5 get kinds 1 to 6 at levels 1, 8, 15, 22, 29 and 36.
        for (int i = 0; i < 6; ++i) m_Profile->SetCellData(i, i % 6 + 1, 1 + i * 7);
        m_Profile->SetCellData(kFirstSlot, 1, 3);
        m_Profile->SetCellData(kFirstSlot + 1, 4, 12);
        m_Profile->SetCellData(kFirstSlot + 3, 6, 45);
        // Emptied here so that the search below sees what StartBoard and the frames log, not what
        // the set-up logged.
        Log::ResetForTests();
        Log::SetQuiet(true);
        StartBoard();
        RunFrames(2);
        // Every picture is there and the board has nothing to complain about.
        for (const std::string& line : Log::RecentLines()) {
            for (const char* fault : {"Missing picture", "placeholder", "Board:", "GunPackageManager:"}) {
                if (line.find(fault) != std::string::npos) ADD_FAILURE() << line;
            }
        }

        char path[64];
        std::snprintf(path, sizeof path, "%s/world_%d.png", kShots, world);
        const FileResult saved = m_Screen->backend().SaveScreenshot(path);
        ASSERT_TRUE(saved.ok) << saved.message;
        std::string error;
        const PixelImage image = PixelImage::ReadPng(path, error);
        ASSERT_EQ(image.width, 540) << error;
        ASSERT_EQ(image.height, 960);
    }
}

// The end of Range is left out, so 6 gives worlds 1 to 5.
INSTANTIATE_TEST_SUITE_P(Worlds, BoardScreenshotTest, ::testing::Range(1, 6));

}  // namespace
}  // namespace korvanta
