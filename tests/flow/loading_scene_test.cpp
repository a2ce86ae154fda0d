#include "flow/game_manager.h"
#include "flow/loading_start.h"
#include "flow_fixture.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace korvanta {
namespace {

using LoadingScene = FlowTest;

// The game's own first scene, read from assets/Scene/Loading.json, run through the frame loop.
TEST_F(LoadingScene, ShowsTheFullBarThenMakesWayForTheMainScene) {
    SceneManager& scenes = SceneManager::Instance();
    ASSERT_TRUE(scenes.LoadScene("Loading"));
    const Ref<GameObject> screen = GameObject::Find("LoadingScreen");
    ASSERT_TRUE(screen.IsAlive());
    auto* loading = screen->GetComponent<LoadingStart>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->m_ImageLoadingProgress.Get(), nullptr);
    ASSERT_NE(loading->m_Animator.Get(), nullptr);

    int frame = 0;
    for (; frame < 120; ++frame) Engine::Instance().RunFrame(1.0f / 60.0f);
    // Two seconds in: the bar is full, the main scene is in, the loading screen still shows.
    EXPECT_FLOAT_EQ(loading->m_ImageLoadingProgress->Size().x, LoadingStart::kBarFullWidth);
    EXPECT_NE(scenes.GetSceneByName("MainScene"), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->IsStartGame()) << "the main scene's controller has started the game";
    EXPECT_TRUE(screen.IsAlive());
    for (; frame < 300 && screen.IsAlive(); ++frame) Engine::Instance().RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(screen.IsAlive()) << "the loading screen is still there after " << frame << " frames";
    EXPECT_NE(scenes.GetSceneByName("Loading"), nullptr);
    scenes.SetSceneSource(nullptr);
}

}  // namespace
}  // namespace korvanta
