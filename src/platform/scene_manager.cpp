/*
 * Moves each scene through owning lists: a build puts it in m_Pending, activation moves it to
 * m_Scenes, and unloading or a failed build moves it to m_Unloading until its roots are gone.
 * Immediate and background loads share the same build and activation steps; a background load
 * merely waits in m_Loads for Advance to run them. Scenes are held by unique_ptr, so raw Scene
 * pointers stay valid while ownership passes between lists.
 */
#include "platform/scene_manager.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/object_world.h"

namespace korvanta {

namespace {

constexpr float kHeldProgress = 0.9f;
const char* const kFirstSceneName = "Untitled";

// Hands ownership to the caller, or returns null when the list does not hold the scene; Unload
// relies on that null to ignore a scene that is not activated.
std::unique_ptr<Scene> TakeScene(std::vector<std::unique_ptr<Scene>>& list, const Scene& scene) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Scene> taken = std::move(*it);
    list.erase(it);
    return taken;
}

}  // namespace

SceneManager& SceneManager::Instance() {
    static auto* manager = new SceneManager;  // outlives every object at exit
    return *manager;
}

SceneManager::SceneManager() { Reset(); }

// The scene source is left in place, so later loads still use it.
void SceneManager::Reset() {
    m_Loads.clear();
    m_Pending.clear();
    m_Unloading.clear();
    m_Scenes.clear();
    m_Scenes.push_back(std::make_unique<Scene>(kFirstSceneName));
    m_Scenes.back()->m_Loaded = true;
    m_Active = m_Scenes.back().get();
    m_Kept = std::make_unique<Scene>("DontDestroyOnLoad");
    m_Kept->m_Loaded = true;
    m_Building = nullptr;
}

Scene& SceneManager::CreationScene() { return m_Building != nullptr ? *m_Building : *m_Active; }

Scene* SceneManager::Build(const std::string& name, std::string& error) {
    m_Pending.push_back(std::make_unique<Scene>(name));
    Scene* scene = m_Pending.back().get();
    // Remembering the outer scene lets a source load another scene while building: the inner
    // build's objects go to the inner scene, then creation returns to the outer one.
    Scene* const outer = m_Building;
    m_Building = scene;
    const bool built = !m_Source || m_Source(name, error);
    m_Building = outer;
    if (built) return scene;
    if (error.empty()) error = "no scene named " + name;
    // The failed scene may already own some roots, so it is parked in m_Unloading rather than
    // freed at once.
    for (GameObject* root : scene->m_Roots) GameObject::Destroy(root);
    m_Unloading.push_back(TakeScene(m_Pending, *scene));
    return nullptr;
}

void SceneManager::Activate(Scene& scene, LoadSceneMode mode) {
    std::unique_ptr<Scene> owned = TakeScene(m_Pending, scene);
    // The old scenes go before the new one joins m_Scenes, so this loop cannot unload it. Unload
    // removes the front entry each time, which ends the loop.
    if (mode == LoadSceneMode::Single) {
        while (!m_Scenes.empty()) Unload(*m_Scenes.front());
    }
    m_Scenes.push_back(std::move(owned));
    // Unloading everything left m_Active null, so it must be set before the life-cycle calls
    // below, which may create objects through CreationScene.
    if (mode == LoadSceneMode::Single) m_Active = &scene;
    scene.m_Loaded = true;
    ObjectWorld& world = ObjectWorld::Instance();
    // Activation can run code that adds or moves roots, so the loop walks a copy and skips roots
    // that have since left this scene.
    const std::vector<GameObject*> roots = scene.m_Roots;
    for (GameObject* root : roots) {
        if (root->scene() == &scene && root->IsActiveSelf() && !root->IsActiveInHierarchy()) world.Activate(*root);
    }
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string error;
    Scene* scene = Build(std::string(name), error);
    if (scene == nullptr) {
        Log::Warn("LoadScene: " + error);
        return false;
    }
    Activate(*scene, mode);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->m_Name = std::string(name);
    load->m_Mode = mode;
    m_Loads.push_back(load);
    return load;
}

void SceneManager::Advance() {
    // A copy, because building or activating may ask for further loads; those wait for the next
    // Advance.
    const std::vector<std::shared_ptr<SceneLoad>> loads = m_Loads;
    for (const auto& load : loads) {
        if (load->m_Scene == nullptr) {
            load->m_Scene = Build(load->m_Name, load->m_Error);
            if (load->m_Scene == nullptr) {
                Log::Warn("LoadSceneAsync: " + load->m_Error);
                load->m_Done = true;
                continue;
            }
            load->m_Progress = kHeldProgress;
        }
        // With activation allowed, a load built just above goes from 0 through 0.9 to 1 within
        // this one call.
        if (load->m_AllowActivation) {
            Activate(*load->m_Scene, load->m_Mode);
            load->m_Progress = 1.0f;
            load->m_Done = true;
        }
    }
    std::erase_if(m_Loads, [](const auto& load) { return load->m_Done; });
}

void SceneManager::Unload(Scene& scene) {
    std::unique_ptr<Scene> owned = TakeScene(m_Scenes, scene);
    if (!owned) return;
    for (GameObject* root : scene.m_Roots) GameObject::Destroy(root);
    // The oldest remaining scene takes over, or null if none is left; callers must then supply an
    // active scene.
    if (m_Active == &scene) m_Active = m_Scenes.empty() ? nullptr : m_Scenes.front().get();
    m_Unloading.push_back(std::move(owned));
}

bool SceneManager::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) return false;
    Unload(*scene);
    if (m_Active == nullptr) {
        // New objects need somewhere to go: an empty scene takes over.
        m_Scenes.push_back(std::make_unique<Scene>(kFirstSceneName));
        m_Scenes.back()->m_Loaded = true;
        m_Active = m_Scenes.back().get();
    }
    return true;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) return false;
    m_Active = scene;
    return true;
}

// When several loaded scenes share a name, the earliest loaded one is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : m_Scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
    if (root.scene() == m_Kept.get()) return;
    root.Detach();
    root.m_Scene = m_Kept.get();
    m_Kept->m_Roots.push_back(&root);
    // The kept scene counts as loaded, so a root taken from a scene still held back may have to
    // change its activity here.
    root.UpdateActivity();
}

std::vector<GameObject*> SceneManager::AllRootObjects() const {
    std::vector<GameObject*> roots;
    AppendRootObjects(roots);
    return roots;
}

void SceneManager::AppendRootObjects(std::vector<GameObject*>& out) const {
    for (const auto& scene : m_Scenes) out.insert(out.end(), scene->m_Roots.begin(), scene->m_Roots.end());
    out.insert(out.end(), m_Kept->m_Roots.begin(), m_Kept->m_Roots.end());
}

void SceneManager::FreeUnloaded() {
    std::erase_if(m_Unloading, [](const auto& scene) { return scene->m_Roots.empty(); });
}

}  // namespace korvanta
