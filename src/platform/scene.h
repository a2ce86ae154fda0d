#pragma once

#include <string>
#include <vector>

namespace korvanta {

class GameObject;

// A named set of root objects (scene_manager.h loads and unloads them). The objects of a
// scene that is not loaded yet (a background load held before activation) exist but are
// not active in the hierarchy: no life-cycle call has run for them.
class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    // Activated: its active objects live.
    bool IsLoaded() const { return m_Loaded; }
    // In scene order: creation order, or as moved by SetSiblingIndex.
    const std::vector<GameObject*>& RootObjects() const { return m_Roots; }

private:
    friend class SceneManager;
    friend class ObjectWorld;
    friend class GameObject;
    friend class Transform;

    std::string m_Name;
    bool m_Loaded = false;
    std::vector<GameObject*> m_Roots;
};

}  // namespace korvanta
