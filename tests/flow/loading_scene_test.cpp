#include <gtest/gtest.h>

#include "ads/ads_components.h"
#include "flow/flow_components.h"
#include "flow/loading_start.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/template_scene_source.h"
#include "services/services_components.h"
#include "ui/ui_components.h"

namespace korvanta {
namespace {

// The game's own first scene, read from assets/Scene/Loading.json, run through the frame loop.
TEST(LoadingScene, ShowsTheFullBarThenMakesWayForTheMainScene) {
    Log::SetQuiet(true);
    RegisterPlatformComponents(ComponentRegistry::Instance());
    RegisterFlowComponents(ComponentRegistry::Instance());
    // The main scene's managers.
    RegisterAdsComponents(ComponentRegistry::Instance());
    RegisterServicesComponents(ComponentRegistry::Instance());
    RegisterUiComponents(ComponentRegistry::Instance());
    SceneManager& scenes = SceneManager::Instance();
    scenes.SetSceneSource(TemplateSceneSource(Resources::Instance()));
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
    EXPECT_TRUE(screen.IsAlive());
    for (; frame < 300 && screen.IsAlive(); ++frame) Engine::Instance().RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(screen.IsAlive()) << "the loading screen is still there after " << frame << " frames";
    EXPECT_NE(scenes.GetSceneByName("Loading"), nullptr);
    scenes.SetSceneSource(nullptr);
}

}  // namespace
}  // namespace korvanta
