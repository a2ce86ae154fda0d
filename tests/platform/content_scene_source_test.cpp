/*
 * Loads scenes from JSON files through SceneManager, with TemplateSceneSource reading them by way
 * of Resources. SetUp writes one scene file, registers the component type it names and installs
 * the source; TearDown takes the source out again before deleting the files. The tests check that
 * references between root objects are resolved, and that a missing file fails the load without
 * leaving a scene behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/template_scene_source.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// Holds one reference for the scene file to fill, and notes that OnCreated was called on a
// component built from the file.
class Pointer : public Behaviour {
public:
    Ref<GameObject> m_Target;
    bool created = false;
    void OnCreated() override { created = true; }
};

class TemplateSceneSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The scene file names this type and field as text, so they have to be registered before
        // the scene is loaded.
        ComponentRegistry::Instance().Register<Pointer>("Pointer").Field("m_Target", &Pointer::m_Target);
        root = fs::temp_directory_path() / ("korvanta_scenes_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Scene");
        // GameManager comes first but refers to HUD under the second root, so its reference can be
        // resolved only once both roots are built. HUD is inactive, which must not keep it from
        // being found.
        std::ofstream(root / "Scene" / "MainScene.json") << R"({"scene": "MainScene", "objects": [
            {"name": "GameManager", "components": [{"type": "Pointer", "m_Target": {"ref": "MainCanvas/HUD"}}]},
            {"name": "MainCanvas", "children": [{"name": "HUD", "active": false}]}]})";
        Resources::Instance().SetRoot(root.string());
        SceneManager::Instance().SetSceneSource(TemplateSceneSource(Resources::Instance()));
    }
    void TearDown() override {
        // SceneManager outlives the test, so later tests must not load through a source whose
        // folder is gone.
        SceneManager::Instance().SetSceneSource(nullptr);
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(TemplateSceneSourceTest, BuildsTheSceneFileWithReferencesAcrossItsRoots) {
    ASSERT_TRUE(SceneManager::Instance().LoadScene("MainScene"));
    Scene* scene = SceneManager::Instance().GetSceneByName("MainScene");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootObjects().size(), 2u);
    EXPECT_EQ(scene->RootObjects()[0]->name(), "GameManager");
    const Pointer* pointer = scene->RootObjects()[0]->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->created);
    EXPECT_EQ(pointer->m_Target.Get(), scene->RootObjects()[1]->FindChild("HUD"));
}

TEST_F(TemplateSceneSourceTest, AMissingSceneFileFailsTheLoadNamingIt) {
    EXPECT_FALSE(SceneManager::Instance().LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::Instance().GetSceneByName("Nowhere"), nullptr);
    // The source looks in the Scene folder, so the error gives "Scene/Nowhere" for the scene name
    // "Nowhere".
    EXPECT_NE(Resources::Instance().LastError().find("Scene/Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace korvanta
