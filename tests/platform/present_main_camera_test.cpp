#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/object_world.h"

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

}  // namespace
}  // namespace korvanta
