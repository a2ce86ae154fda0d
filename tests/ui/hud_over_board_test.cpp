/*
 * Lays the real HUD over a board and checks the two together, once by geometry and once by
 * picture. The geometry test builds board and panel afresh for several waves and compares the
 * world rectangles of the HUD's graphics with a square round each gun cell. The picture test opens
 * a headless screen and saves two images for a person to look at. A panel must be started before
 * its rectangles are read, and drawing must be started before a screenshot is saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_components.h"
#include "combat/cell.h"
#include "board/map.h"
#include "platform/graphic.h"
#include "platform/presentation_system.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "panel_fixture.h"
#include "support/headless_screen.h"

namespace korvanta {
namespace {

// The HUD drawn over the board of each world, in a portrait window, as a player sees it.
class HudOverBoardTest : public testing::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        RegisterBoardComponents(ComponentRegistry::Instance());
        // The main scene's camera: 10 units high, centred on the board.
        GameObject* cameraObject = GameObject::Find("Main Camera");
        cameraObject->transform().SetPosition({0.125f, 0});
        Camera* camera = cameraObject->GetComponent<Camera>();
        // This is half the view's height, so 5 gives the 10 units. In the 540 by 960 window the
        // width is 10 * 540 / 960 = 5.625 units.
        camera->m_OrthographicSize = 5;
        camera->m_BackgroundColor = Color{0.25f, 0.42f, 0.23f, 1};
        m_Canvas->GetComponent<Canvas>()->m_SortingOrder = 10;
    }

    // Draws every frame from here on into a headless portrait window.
    void StartDrawing() {
        std::string error;
        m_Screen = testing::HeadlessScreen::Open(540, 960, testing::HeadlessScreen::Use::Drawn, error);
        ASSERT_NE(m_Screen, nullptr) << error;
    }

    // Dropping the screen here, not in the destructor, closes it before the data folder is
    // removed. In a test that never drew, the pointer is null and the reset does nothing.
    void TearDown() override {
        m_Screen.reset();
        PanelFixture::TearDown();
    }

    Board& MakeBoard(int wave) {
        // The wave is stored before Init, so anything Init reads from the profile already belongs
        // to this wave.
        Profile().wave = wave;
        Board* board = GameObject::Create("Board")->AddComponent<Board>();
        board->Init();
        return *board;
    }

    // Every drawn HUD element with its corners in world units, but the fight overlay: a
    // frame round the screen's edge that takes no touches.
    std::vector<std::pair<std::string, Rect>> HudRects() const {
        std::vector<std::pair<std::string, Rect>> out;
        for (Graphic* graphic : m_Panel->gameObject().GetComponentsInChildren<Graphic>()) {
            const std::string name = graphic->gameObject().name();
            if (name == "FightOverlay") continue;
            const Rect local = graphic->rectTransform().LocalRect();
            const Transform& t = graphic->transform();
            // Two opposite corners are enough for elements that are upright or turned by quarter
            // turns. Min and abs then put them in order: corners (2, 1) and (-1, 3) become x -1, y
            // 1, width 3, height 2, even under a mirrored scale.
            const Vec2 a = t.TransformPoint({local.x, local.y});
            const Vec2 b = t.TransformPoint({local.x + local.width, local.y + local.height});
            out.emplace_back(name, Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        return out;
    }

    void Save(const std::string& name) {
        // One more frame is run so that the picture shows the latest state. The file lies outside
        // the fixture's data folder, so it outlives the test.
        Engine::Instance().RunFrame(1.0f / 60.0f);
        const std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(m_Screen->backend().SaveScreenshot(path).ok);
        std::cout << "HUD screenshot: " << path << "\n";
    }

    std::unique_ptr<testing::HeadlessScreen> m_Screen;
};

TEST_F(HudOverBoardTest, NothingOfTheHudCoversAGunPointOrAWaitingSlotInAnyWorld) {
    const PresentationSystem layout(nullptr);  // lays the canvas out for the window, draws nothing
    for (const int wave : {12, 22, 42, 62, 82}) {
        SCOPED_TRACE(wave);
        Board& board = MakeBoard(wave);
        // Everything up at once: the boss hold, both boosts and auto-tap running.
        Profile().stuckB = true;
        Profile().AddX2GoldEarnTime(600);
        Profile().AddX2AttackSpeedTime(600);
        Profile().AddAutoTapTime(600);
        StartPanel(wave);
        Frames(70);
        // These guards keep the overlap check honest: a button or boost that never appeared could
        // not cover anything, and the test would pass for nothing.
        ASSERT_TRUE(Shown("TopBar/ButtonFightBoss"));
        ASSERT_TRUE(Shown("TopBar/Gold/DoubleGold"));
        std::vector<Ref<Cell>> cells = board.m_GunPointCells;
        cells.insert(cells.end(), board.m_WaitingBoardCells.begin(), board.m_WaitingBoardCells.end());
        cells.push_back(board.m_BigGunCell);
        ASSERT_EQ(cells.size(), 17u);
        const auto hud = HudRects();
        for (const Ref<Cell>& cell : cells) {
            const Vec2 p = cell->transform().Position();
            // Half the side of the square kept free: 0.66 units across for gun points and waiting
            // slots, 1.16 for the big gun's cell.
            const float r = cell->IsGunPoint() || cell->IsWaitingSlot() ? 0.33f : 0.58f;
            for (const auto& [name, rect] : hud) {
                // Two boxes are apart when one side separates them, and touching edges count as
                // apart. For a cell at x = 1 the square spans 0.67 to 1.33, so a rectangle ending
                // at 0.6 is clear whatever its height.
                const bool apart = rect.x + rect.width <= p.x - r || rect.x >= p.x + r || rect.y + rect.height <= p.y - r ||
                                   rect.y >= p.y + r;
                EXPECT_TRUE(apart) << name << " covers the cell " << cell->gameObject().name() << " at " << p.x << ", " << p.y;
            }
        }
        // The map is an object of its own and needs its own Destroy. The board is still read after
        // its Destroy, so this order relies on removal waiting for the frame run below.
        GameObject::Destroy(&m_Panel->gameObject());
        GameObject::Destroy(&board.gameObject());
        if (board.m_Map) GameObject::Destroy(&board.m_Map->gameObject());
        Frames(1);
    }
}

TEST_F(HudOverBoardTest, ScreenshotsInNormalAndFightMode) {
    StartDrawing();
    MakeBoard(12);
    PanelIngame& panel = StartPanel(12);
    ProfileManager::Instance()->AddGold(BigNumber(3.42, 2), true);
    Profile().AddGem(57, true);
    Profile().AddX2GoldEarnTime(25 * 60);
    Profile().wave = 15;
    Profile().WaveDown(1);  // held before the boss: the fight-boss button shows
    // The wave is read back after WaveDown, so the panel starts on the held wave and not on the 15
    // set above.
    panel.ActiveStartWave(Profile().wave, false);
    Frames(20);
    Save("korvanta_hud_normal.png");
    panel.OnChangeUIState();
    Frames(40);
    Save("korvanta_hud_fight.png");
}

}  // namespace
}  // namespace korvanta
