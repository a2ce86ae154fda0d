/*
 * Runs the loading screen through the real frame loop while a small scene source answers for the
 * main scene. SetUp installs that source and wires the bar, the animator and the loading component
 * by hand; a test then advances time with Frames and reads the bar, the load operation, the
 * animator or the application. The source sits in the SceneManager singleton, so it has to be
 * taken out again after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/flow_components.h"
#include "flow/game_manager.h"
#include "flow/loading_start.h"
#include "platform/component_registry.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene_manager.h"

namespace korvanta {
namespace {

// The loading screen with a bar 20 units wide, and a main scene that holds one object.
class LoadingStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The broken flag is read when a scene is asked for, so a test can still set it after
        // SetUp, as long as no frame has run.
        SceneManager::Instance().SetSceneSource([this](std::string_view name, std::string& error) {
            if (name != "MainScene" || m_MainSceneBroken) {
                error = "no scene " + std::string(name);
                return false;
            }
            ++m_MainSceneBuilds;
            GameObject::Create("Board");
            return true;
        });
        m_Screen = GameObject::Create("LoadingScreen");
        GameObject* barObject = GameObject::Create("Bar", &m_Screen->transform());
        m_Bar = barObject->AddComponent<RectTransform>();
        m_Bar->m_SizeDelta = {20.0f, 40.0f};
        m_Animator = m_Screen->AddComponent<Animator>();
        m_Loading = m_Screen->AddComponent<LoadingStart>();
        m_Loading->m_ImageLoadingProgress = m_Bar;
        m_Loading->m_Animator = m_Animator;
    }
    // The source holds a pointer to this fixture; left in the singleton, it could be called after
    // the fixture is gone.
    void TearDown() override { SceneManager::Instance().SetSceneSource(nullptr); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().RunFrame(1.0f / 60.0f);
    }

    bool m_MainSceneBroken = false;
    int m_MainSceneBuilds = 0;
    GameObject* m_Screen = nullptr;
    RectTransform* m_Bar = nullptr;
    Animator* m_Animator = nullptr;
    LoadingStart* m_Loading = nullptr;
};

// 30 frames are 0.5 s, so the width is 20 + 0.5 * 500 = 270. After 90 frames it would be 20 + 750
// = 770, which is held at 500.
TEST_F(LoadingStartTest, BarFillsAtFiveHundredUnitsASecondUpToFiveHundred) {
    Frames(30);
    EXPECT_NEAR(m_Bar->Size().x, 20.0f + 250.0f, 0.01f);
    EXPECT_FLOAT_EQ(m_Bar->Size().y, 40.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(m_Bar->Size().x, 500.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(m_Bar->Size().x, 500.0f);
}

TEST_F(LoadingStartTest, MainSceneLoadsBesideTheLoadingSceneThenDisappearIsSet) {
    Frames(1);
    ASSERT_NE(m_Loading->asyncLoad, nullptr);
    EXPECT_FALSE(m_Animator->IsTriggerSet("Disappear"));
    Frames(4);
    EXPECT_EQ(m_MainSceneBuilds, 1);
    EXPECT_TRUE(m_Loading->asyncLoad->IsDone());
    EXPECT_NE(SceneManager::Instance().GetSceneByName("MainScene"), nullptr);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
    // The loading screen stays until its animation ends.
    EXPECT_NE(GameObject::Find("LoadingScreen"), nullptr);
    EXPECT_TRUE(m_Loading->asyncLoad->AllowSceneActivation());
    EXPECT_TRUE(m_Animator->IsTriggerSet("Disappear"));
}

TEST_F(LoadingStartTest, AMainSceneThatDoesNotLoadStopsTheGameNamingIt) {
    m_MainSceneBroken = true;
    Frames(5);
    EXPECT_TRUE(Application::IsQuitRequested());
    // The part after the colon is the scene source's own error text, passed through.
    EXPECT_EQ(GameManager::ConfigurationError(), "the main scene does not load: no scene MainScene");
    EXPECT_FALSE(m_Animator->IsTriggerSet("Disappear"));
}

// The animation's end event reaches the loading screen by name.
TEST_F(LoadingStartTest, EndOfDisappearRemovesTheLoadingScreen) {
    RegisterFlowComponents(ComponentRegistry::Instance());
    // m_Screen dangles once the object is gone, so the last check asks this Ref. The message only
    // marks the object; the next frame removes it.
    const Ref<GameObject> screen = m_Screen;
    Frames(2);
    EXPECT_TRUE(m_Screen->SendMessage("OnDisappearAnimationDone"));
    EXPECT_TRUE(screen->IsDestroying());
    Frames(1);
    EXPECT_FALSE(screen.IsAlive());
}

}  // namespace
}  // namespace korvanta
