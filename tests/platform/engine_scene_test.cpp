/*
 * Loads, holds, swaps and unloads scenes through SceneManager and checks which objects get which
 * calls, and when. The fixture installs a scene source that builds Recorder objects writing into
 * its journal, so a test drives the manager, runs frames and then compares the journal and the
 * scene list. A plain load is done when the call returns, while a background load or an unload
 * needs a frame to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_recorder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/scene_manager.h"

namespace korvanta {
namespace {

using testing::MakeRecorded;
using testing::Recorder;
using Journal = std::vector<std::string>;

// Scenes as the game builds them: "Loading" holds the loading screen, "MainScene" the game.
class EngineSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A source builds the objects of the named scene and returns true, or fills in the error
        // and returns false, which makes LoadScene return false and which a background load keeps
        // as Error().
        SceneManager::Instance().SetSceneSource([this](std::string_view name, std::string& error) {
            if (name == "MainScene") {
                MakeRecorded(journal, "GameManager");
                MakeRecorded(journal, "SpriteManager");
                return true;
            }
            if (name == "Loading") {
                MakeRecorded(journal, "LoadingStart");
                return true;
            }
            error = "no scene named " + std::string(name);
            return false;
        });
    }
    // The source holds a pointer to this fixture, so it must be taken out before the fixture goes.
    void TearDown() override { SceneManager::Instance().SetSceneSource(nullptr); }

    static void RunFrame() { Engine::Instance().RunFrame(1.0f / 60.0f); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

    Journal journal;
};

TEST_F(EngineSceneTest, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager& scenes = SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    const auto load = scenes.LoadSceneAsync("MainScene");
    load->SetAllowSceneActivation(false);
    EXPECT_EQ(load->Progress(), 0.0f);

    for (int i = 0; i < 5; ++i) RunFrame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Count("GameManager:created"), 0) << "held objects get no calls";
    EXPECT_EQ(GameObject::Find("GameManager"), nullptr);
    // Just LoadingStart's recorder is found, not those of the two held objects.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 1u);

    journal.clear();
    // One frame then does all of it: each new object is created and enabled in turn, both get
    // their first-frame call, and the every-frame calls begin with the older LoadingStart.
    load->SetAllowSceneActivation(true);
    RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(journal, (Journal{"GameManager:created", "GameManager:enabled", "SpriteManager:created",
                                "SpriteManager:enabled", "GameManager:first", "SpriteManager:first",
                                "LoadingStart:frame", "GameManager:frame", "SpriteManager:frame"}));
    EXPECT_NE(GameObject::Find("LoadingStart"), nullptr) << "the loading scene stays until it goes itself";
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Loading");
    ASSERT_NE(scenes.GetSceneByName("MainScene"), nullptr);
    EXPECT_EQ(GameObject::Find("GameManager")->scene(), scenes.GetSceneByName("MainScene"));
}

TEST_F(EngineSceneTest, ASceneChangeKeepsOnlyTheObjectsMarkedToSurvive) {
    SceneManager& scenes = SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    Recorder& music = MakeRecorded(journal, "Music");
    MakeRecorded(journal, "Child", &music.transform());
    // Child is not a root, and marking it keeps the tree it belongs to: Music moves to the kept
    // scene as well.
    GameObject::DontDestroyOnLoad(GameObject::Find("Child"));
    // A Ref can be asked after the object is gone, where a raw pointer would dangle.
    const Ref<GameObject> loading(GameObject::Find("LoadingStart"));
    RunFrame();

    const auto load = scenes.LoadSceneAsync("MainScene", LoadSceneMode::Single);
    RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(loading.IsAlive());
    EXPECT_EQ(Count("LoadingStart:destroyed"), 1);
    EXPECT_EQ(Count("Music:destroyed"), 0);
    EXPECT_EQ(music.gameObject().scene(), &scenes.KeptScene());
    EXPECT_EQ(scenes.ActiveScene().Name(), "MainScene");
    // The kept scene is not counted.
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_NE(GameObject::Find("Child"), nullptr);
}

TEST_F(EngineSceneTest, AnUnknownSceneFailsWithAReasonAndLeavesTheLoadedOnes) {
    SceneManager& scenes = SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    Log::SetQuiet(true);
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    // Single mode would replace the loaded scenes, yet a failed load must leave them.
    const auto load = scenes.LoadSceneAsync("Nowhere", LoadSceneMode::Single);
    RunFrame();
    Log::SetQuiet(false);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Error(), "no scene named Nowhere");
    // Done with progress below 0.9 tells a failed load from one that is held.
    EXPECT_LT(load->Progress(), 0.9f);
    EXPECT_NE(GameObject::Find("LoadingStart"), nullptr);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Loading");
}

TEST_F(EngineSceneTest, UnloadingDestroysTheSceneObjectsAtTheEndOfTheFrame) {
    SceneManager& scenes = SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    ASSERT_TRUE(scenes.LoadScene("MainScene", LoadSceneMode::Additive));
    const Ref<GameObject> loading(GameObject::Find("LoadingStart"));
    // The scene leaves the list at once, so a second unload finds nothing and returns false, while
    // its objects live on until the frame ends.
    EXPECT_TRUE(scenes.UnloadScene("Loading"));
    EXPECT_FALSE(scenes.UnloadScene("Loading"));
    EXPECT_EQ(GameObject::Find("LoadingStart"), nullptr) << "lookups see loaded scenes only";
    EXPECT_TRUE(loading.IsAlive()) << "until the end of the frame";
    RunFrame();
    EXPECT_EQ(Count("LoadingStart:destroyed"), 1);
    EXPECT_FALSE(loading.IsAlive());
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
    // New objects still have a scene to go to.
    EXPECT_NE(GameObject::Create("Later")->scene(), nullptr);
}

}  // namespace
}  // namespace korvanta
