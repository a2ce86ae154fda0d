#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/gun_package_manager.h"
#include "board/big_gun.h"
#include "flow/game_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/screen_requests.h"
#include "flow/spawner.h"
#include "flow/wave_outcomes.h"
#include "game/game_components.h"
#include "platform/component_registry.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/template_scene_source.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial_manager.h"

namespace korvanta {

// The game's main scene, read from assets/Scene/MainScene.json with a new player in a data
// folder of its own, run through the frame loop. The screens are a recorder: it takes the
// requests whose targets the test names and logs every request it sees.
class FlowTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetQuiet(true);
        RegisterGameComponents(ComponentRegistry::Instance());
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-flow-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_DataFolder = pattern;
        DataFolder::Set(m_DataFolder);
        WaveOutcomes::SetListener([this](const WaveOutcome& outcome) { m_Outcomes.push_back(outcome); });
        SceneManager::Instance().SetSceneSource(TemplateSceneSource(Resources::Instance()));
    }

    void TearDown() override { std::filesystem::remove_all(m_DataFolder); }

    // Loads the main scene and runs its first frame: the start-up order and the first wave.
    void StartMainScene(int wave = 1) {
        // A player who has seen the tutorials: nothing holds the waves for them.
        for (const TutorialType tp : {TutorialType::BIG_GUN_FIRE, TutorialType::MERGE_GUN, TutorialType::UPGRADE_GUN}) {
            Preferences::Shared().SetInt(TutorialManager::PreferenceKey(tp), 1);
        }
        ASSERT_TRUE(SceneManager::Instance().LoadScene("MainScene"));
        // In place of the screen manager's.
        // A screen that is there keeps a raised popup's turn, as if the popup stayed up.
        ScreenRequests::SetHandler([this](const ScreenRequest& request) {
            m_Requests.push_back(request);
            const bool taken = m_Screens.count(request.target) != 0;
            if (!taken) m_Requests.back().turn.reset();
            return taken;
        });
        m_Profile = ProfileManager::MyProfile();
        ASSERT_NE(m_Profile, nullptr);
        m_Profile->wave = wave;
        m_Profile->reLv = wave;
        m_Game = GameManager::Instance();
        ASSERT_NE(m_Game, nullptr);
        m_Spawner = m_Game->m_Spawner.Get();
        ASSERT_NE(m_Spawner, nullptr);
        Run(kDt);
        // The big gun holds its fire: the test decides who dies.
        BigGun* bigGun = GunPackageManager::Instance()->m_BigGun.Get();
        ASSERT_NE(bigGun, nullptr);
        bigGun->IsHoldingFire = true;
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) Engine::Instance().RunFrame(kDt);
    }

    // Runs frames until the predicate holds or the time is up; the game seconds it took.
    template <class Predicate>
    double RunUntil(Predicate predicate, float limit) {
        const double start = FrameClock::Instance().Time();
        for (int i = 0; i < static_cast<int>(limit / kDt) && !predicate(); ++i) Engine::Instance().RunFrame(kDt);
        return FrameClock::Instance().Time() - start;
    }

    // A kill by hand happens outside a step: its events run as the end of the step runs them.
    static void EndStep() { GameEventQueue::Main().Drain(); }

    bool WasRequested(const std::string& target) const {
        for (const ScreenRequest& request : m_Requests) {
            if (request.target == target) return true;
        }
        return false;
    }

    // Every popup the game raised has closed: the pauses they held are let go.
    void CloseRaisedPopups() {
        for (ScreenRequest& request : m_Requests) request.turn.reset();
    }

    std::set<std::string> m_Screens;
    std::vector<ScreenRequest> m_Requests;
    std::vector<WaveOutcome> m_Outcomes;
    PlayerProfile* m_Profile = nullptr;
    GameManager* m_Game = nullptr;
    Spawner* m_Spawner = nullptr;
    std::string m_DataFolder;
};

}  // namespace korvanta
