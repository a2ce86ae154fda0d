/*
 * Runs the main scene frame by frame for the tutorial tests, with touches fed in at screen
 * positions and a temporary folder for preferences and saves. SetUp prepares the folder and the
 * scene source, a test may then mark tutorials as passed or turn drawing on, and StartMainScene
 * loads the scene and looks up the objects the other helpers use. World positions go through the
 * camera to become presses, moves and releases, each followed by frames so the game can react. The
 * remaining helpers read back the tutorial step, the pieces, the enemies and the place of the
 * hand.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/base_gun.h"
#include "board/big_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "board/player.h"
#include "combat/ingame_entity_manager.h"
#include "flow/game_manager.h"
#include "flow/spawner.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "game/game_components.h"
#include "platform/component_registry.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/presentation_system.h"
#include "platform/process_state.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/template_scene_source.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui_tutorial.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/ui_canvas.h"

namespace korvanta {

// The game's main scene with its real screens, a new player in a data folder of its own,
// run through the frame loop; every touch goes in through Input at screen positions.
class TutorialTest : public ::testing::Test {
protected:
    // A fixed step, so a number of frames always means the same game time: 60 frames are one
    // second.
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetQuiet(true);
        RegisterGameComponents(ComponentRegistry::Instance());
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-tutorial-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so afterwards pattern holds the
        // name of the folder it made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_DataFolder = pattern;
        UseDataFolder();
    }

    void TearDown() override {
        // The engine holds a plain pointer to the backend and must let go of it first. The
        // presentation system was built on the backend's device, so it goes before the backend.
        Engine::Instance().SetBackend(nullptr);
        m_Layout.reset();
        m_Backend.reset();
        std::filesystem::remove_all(m_DataFolder);
    }

    // Both settings are lost when the process state is reset, so Restart calls this again.
    void UseDataFolder() {
        DataFolder::Set(m_DataFolder);
        SceneManager::Instance().SetSceneSource(TemplateSceneSource(Resources::Instance()));
    }

    // Uses the tutorial manager's own key. Call it before StartMainScene for a tutorial that
    // should count as passed from the start.
    static void SetPassed(TutorialType tp) { Preferences::Shared().SetInt(TutorialManager::PreferenceKey(tp), 1); }
    static int Stored(TutorialType tp) { return Preferences::Shared().GetInt(TutorialManager::PreferenceKey(tp), 0); }

    // Loads the main scene at a wave with some gold and runs its first frame.
    void StartMainScene(int wave, double gold = 1000.0) {
        // Built once and kept. Without a backend it gets no device, so a test that wants pictures
        // has to call StartDrawing earlier.
        if (!m_Layout) m_Layout = std::make_unique<PresentationSystem>(m_Backend ? m_Backend->Device() : nullptr);
        ASSERT_TRUE(SceneManager::Instance().LoadScene("MainScene"));
        m_Profile = ProfileManager::MyProfile();
        ASSERT_NE(m_Profile, nullptr);
        // The profile is changed between loading the scene and its first frame, so what runs in
        // that frame already sees this wave and gold.
        m_Profile->wave = wave;
        m_Profile->reLv = wave;
        m_Profile->AddGold(BigNumber(gold));
        Frames(1);
        m_Game = GameManager::Instance();
        ASSERT_NE(m_Game, nullptr);
        m_Spawner = m_Game->m_Spawner.Get();
        m_Player = GameObject::FindObjectOfType<Player>();
        ASSERT_NE(m_Player, nullptr);
        Frames(1);
    }

    // Draws every frame from here on into a headless portrait window (before StartMainScene).
    void StartDrawing() {
        SdlBackendOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        std::string error;
        m_Backend = SdlBackend::Create(options, error);
        ASSERT_NE(m_Backend, nullptr) << error;
        Engine::Instance().SetBackend(m_Backend.get());
    }

    // Does nothing unless drawing is on. When it is, one extra frame runs first, so a picture
    // moves the game on by 1/60 second. The path is relative to the working directory.
    void Shot(const std::string& name) {
        if (!m_Backend) return;
        Frames(1);
        std::filesystem::create_directories("shots/tutorial");
        const std::string path = "shots/tutorial/" + name + ".png";
        ASSERT_TRUE(m_Backend->SaveScreenshot(path).ok) << path;
        std::cout << "tutorial screenshot: " << path << "\n";
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().RunFrame(kDt);
    }
    // Adding a half rounds to the nearest frame. Without it, a quotient just under 150 for 2.5
    // seconds would be cut to 149.
    static void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    template <class Predicate>
    static bool RunUntil(Predicate predicate, float limit) {
        // The condition is checked before each frame and once more after the last, so a change
        // made by the final frame still counts. A limit of 5 seconds is about 300 frames.
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (predicate()) return true;
            Engine::Instance().RunFrame(kDt);
        }
        return predicate();
    }

    static Vec2 ScreenOf(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

    // Press and release each get a frame of their own, so the game sees both. A tap takes 3 frames
    // in all, which a test that taps at a steady pace has to subtract.
    static void TapScreen(Vec2 screen) {
        Input::Instance().PressAt(screen);
        Frames(1);
        Input::Instance().ReleaseAt(screen);
        Frames(2);
    }
    static void TapWorld(Vec2 world) { TapScreen(ScreenOf(world)); }

    static void TapButton(const Button* button) {
        ASSERT_NE(button, nullptr);
        const RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Aims at the centre of the rectangle, since the object's own position is its pivot and
        // may lie elsewhere.
        TapWorld(rect->transform().TransformPoint(rect->LocalRect().Center()));
        Frames(6);  // the press feedback runs before the click
    }

    // Holds for 2 frames, moves in six equal steps and releases at the target, 11 frames in all.
    // From x = 0 to x = 3 the steps are 0.5 wide and the sixth lands on 3. With equal ends it is a
    // longer press without movement.
    static void DragWorld(Vec2 from, Vec2 to) {
        Input::Instance().PressAt(ScreenOf(from));
        Frames(2);
        for (int i = 1; i <= 6; ++i) {
            Input::Instance().MoveTo(ScreenOf(from + (to - from) * (i / 6.0f)));
            Frames(1);
        }
        Input::Instance().ReleaseAt(ScreenOf(to));
        Frames(3);
    }

    static TutorialManager& Manager() { return TutorialManager::Instance(); }
    // Reads the type from the overlay itself and gives NONE when there is no overlay.
    static TutorialType Current() {
        const UITutorial* tutorial = Manager().CurrentTutorial();
        return tutorial != nullptr ? tutorial->m_TutorialType : TutorialType::NONE;
    }
    static int Step() { return Manager().GetTutorialStep(); }

    PanelIngame* Panel() const { return GUIManager::Instance()->GetPanelIngame(); }
    Board* SceneBoard() const { return m_Game->m_Board.Get(); }
    GunPackageManager* Guns() const { return m_Game->m_GunPackManager.Get(); }

    // Leaves out empty references and inactive objects. The pointers are good until a piece is
    // merged, placed or recycled, so ask again after a drag.
    std::vector<BaseGun*> Packages() const {
        std::vector<BaseGun*> out;
        for (const Ref<BaseGun>& p : Guns()->m_GunPackages) {
            if (p.Get() != nullptr && p->gameObject().IsActiveInHierarchy()) out.push_back(p.Get());
        }
        return out;
    }

    // Wins the wave being played as its last kill would.
    void WinCurrentWave() {
        m_Spawner->WinWave();
        Frames(2);
    }

    static std::size_t Enemies() { return IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY).size(); }

    // Where the running overlay's hand stands, in world points.
    static Vec2 HandPosition() {
        const UITutorial* tutorial = Manager().CurrentTutorial();
        const Transform* hand = tutorial != nullptr ? tutorial->transform().Find("Hand") : nullptr;
        // With no overlay or no hand the answer lies far off the board, so a check for closeness
        // fails instead of passing by chance.
        return hand != nullptr ? hand->Position() : Vec2{-99.0f, -99.0f};
    }
    // An object's rectangle in world units, lower-left and upper-right corners.
    static std::pair<Vec2, Vec2> WorldRect(const GameObject& object) {
        // Two opposite corners are enough as long as the object is not rotated. Taking the smaller
        // and larger coordinates keeps the order right under a negative scale. Without a
        // RectTransform both corners are zero.
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) return {};
        const Rect local = rect->LocalRect();
        const Vec2 a = rect->transform().TransformPoint({local.x, local.y});
        const Vec2 b = rect->transform().TransformPoint({local.x + local.width, local.y + local.height});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    static bool Overlap(const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
        // The comparisons are strict, so rectangles that merely touch do not overlap: x from 0 to
        // 2 and x from 2 to 4 are apart.
        return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
    }
    static Vec2 ButtonCentre(const Button* button) {
        const RectTransform* rect = button != nullptr ? button->gameObject().GetComponent<RectTransform>() : nullptr;
        return rect != nullptr ? rect->transform().TransformPoint(rect->LocalRect().Center()) : Vec2{};
    }

    // Taps the OK button of the popup on top, as a player answers it.
    static void TapOkOfTopPopup() {
        const UICanvas* popup = GUIManager::Instance()->GetCurrentPopup();
        ASSERT_NE(popup, nullptr);
        Frames(40);  // it has come in
        // Stays null when the popup has no such button, and TapButton then fails the test.
        const Button* ok = nullptr;
        for (const Button* button : popup->gameObject().GetComponentsInChildren<Button>()) {
            if (button->gameObject().name() == "ButtonOk") ok = button;
        }
        TapButton(ok);
        Frames(20);  // it has gone
    }

    // What a quit does to the process: every object goes without a life-cycle call; only
    // the files of the data folder (preferences, save) stay for the next start.
    void Restart() {
        // Afterwards m_Profile, m_Game, m_Spawner and m_Player still hold their old addresses and
        // must not be used until StartMainScene has looked them up again.
        ResetAllProcessState();
        Log::SetQuiet(true);
        UseDataFolder();
    }

    // Declared before the presentation system, so that even without TearDown the backend is
    // destroyed after it.
    std::unique_ptr<SdlBackend> m_Backend;
    std::unique_ptr<PresentationSystem> m_Layout;
    // These four are borrowed from the running scene, not owned, and are null until StartMainScene
    // sets them.
    PlayerProfile* m_Profile = nullptr;
    GameManager* m_Game = nullptr;
    Spawner* m_Spawner = nullptr;
    Player* m_Player = nullptr;
    std::string m_DataFolder;
};

}  // namespace korvanta
