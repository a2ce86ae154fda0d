#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/object_world.h"
#include "platform/screen.h"

namespace korvanta {
namespace {

// One camera of a case: its name, whether it is tagged "MainCamera", live, and whether its
// root is being destroyed this frame.
struct CameraSpec {
    std::string name;
    bool tagged = false;
    bool live = true;
    bool rootDestroying = false;
};

// Which live camera is the main one: the first tagged "MainCamera" in scene order, else the
// first in scene order; cameras of a tree being destroyed do not count.
TEST(PresentMainCamera, TheTaggedLiveCameraElseTheFirstInSceneOrder) {
    struct Case {
        std::vector<CameraSpec> cameras;  // in scene order
        std::string main;                 // "" for none
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"A"}}, "A"},
        {{{"A", false, false}}, ""},
        {{{"A"}, {"B", true}}, "B"},
        {{{"A", true}, {"B", true}}, "A"},
        {{{"A"}, {"B"}}, "A"},
        {{{"A", true, false}, {"B"}}, "B"},
        {{{"A", true, true, true}, {"B"}}, "B"},
        {{{"A", false, true, true}}, ""},
        {{{"A", false, true, true}, {"B"}, {"C"}}, "B"},
        {{{"A"}, {"B", true, true, true}, {"C", true}}, "C"},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> made;
        for (const CameraSpec& spec : c.cameras) {
            GameObject* root = GameObject::Create(spec.name + "Rig");
            GameObject* object = GameObject::Create(spec.name, &root->transform());
            object->AddComponent<Camera>();
            if (spec.tagged) object->SetTag("MainCamera");
            if (!spec.live) object->SetActive(false);
            if (spec.rootDestroying) GameObject::Destroy(root);
            made.push_back(root);
        }
        const Camera* main = Camera::Main();
        EXPECT_EQ(main != nullptr ? main->gameObject().name() : "", c.main) << "case with " << c.cameras.size() << " cameras";
        for (GameObject* root : made) GameObject::Destroy(root);
        ObjectWorld::Instance().RunDestructions();
    }
}

// A phone narrower than the 9 by 16 screen the levels are laid out for sees the whole laid-out
// width and more above and below; a 9 by 16 or wider screen sees the camera's own height.
TEST(PresentMainCamera, AScreenNarrowerThanNineBySixteenKeepsTheLaidOutWidth) {
    struct Case {
        Vec2 screen;
        Vec2 halfExtents;
    };
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->m_OrthographicSize = 4.0f;
    for (const Case& c : {Case{{540.0f, 960.0f}, {2.25f, 4.0f}}, Case{{1170.0f, 2532.0f}, {2.25f, 2.25f * 2532.0f / 1170.0f}},
                          Case{{960.0f, 540.0f}, {4.0f * 960.0f / 540.0f, 4.0f}}}) {
        Screen::SetSize(c.screen);
        const Vec2 half = camera->View().HalfExtents();
        EXPECT_NEAR(half.x, c.halfExtents.x, 1e-4f) << c.screen.x << " x " << c.screen.y;
        EXPECT_NEAR(half.y, c.halfExtents.y, 1e-4f) << c.screen.x << " x " << c.screen.y;
    }
}

}  // namespace
}  // namespace korvanta
