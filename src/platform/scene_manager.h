#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace korvanta {

class GameObject;

// Builds the objects of a named scene: it creates them with no parent (or instantiates
// them), and they land in the scene being loaded. Returns false, with a one-line reason in
// error, when there is no such scene. The game plugs in the template-based source that
// builds "Scene/<Name>"; with no source set, every scene loads empty.
using SceneSource = std::function<bool(std::string_view name, std::string& error)>;

enum class LoadSceneMode { Single, Additive };

// A scene loading in the background (LoadSceneAsync).
class SceneLoad {
public:
    // 0 when asked for; 0.9 once the objects are built and activation is held back; 1 when
    // the scene is active.
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    // Set when the source knew no such scene; the load is then done with no scene.
    const std::string& Error() const { return m_Error; }
    bool AllowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }

private:
    friend class SceneManager;
    std::string m_Name;
    LoadSceneMode m_Mode = LoadSceneMode::Additive;
    Scene* m_Scene = nullptr;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_AllowActivation = true;
    std::string m_Error;
};

// The loaded scenes, the scene new objects go to, background loads and the objects kept
// across scene changes.
//
// A background load goes in steps, one per frame, at the start of the first-frame phase
// (engine.h): the frame after it is asked for, the source builds the objects (held: no
// life-cycle call, not found by lookups) and progress reads 0.9; from then on, once
// activation is allowed, the scene activates: the created and enabled calls of its objects
// run in scene order and their first-frame calls follow in the same phase. In Single mode
// every other scene is then unloaded.
class SceneManager {
public:
    static SceneManager& Instance();

    void SetSceneSource(SceneSource source) { m_Source = std::move(source); }

    // Builds and activates a scene now. False (and a log line) when the source knows no
    // such scene; nothing is unloaded then.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys the scene's objects (at the end of the frame) and forgets the scene.
    // False when no such scene is loaded.
    bool UnloadScene(std::string_view name);

    // The scene new root objects go to: the scene being built, else the active scene.
    Scene& CreationScene();
    Scene& ActiveScene() { return *m_Active; }
    bool SetActiveScene(std::string_view name);
    // A loaded (activated) scene by name, or nullptr.
    Scene* GetSceneByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(m_Scenes.size()); }
    // The scene of objects kept across scene changes.
    Scene& KeptScene() { return *m_Kept; }

    // Moves a root object into the kept scene.
    void KeepAcrossLoads(GameObject& root);
    // Root objects of every activated scene in load order, then the kept ones.
    std::vector<GameObject*> AllRootObjects() const;
    // The same, added to the end of out.
    void AppendRootObjects(std::vector<GameObject*>& out) const;

    // Advances background loads; called by the frame loop.
    void Advance();
    // Frees scenes whose objects are all gone; called after the destructions.
    void FreeUnloaded();

    void Reset();

private:
    SceneManager();
    Scene* Build(const std::string& name, std::string& error);
    void Activate(Scene& scene, LoadSceneMode mode);
    void Unload(Scene& scene);

    SceneSource m_Source;
    std::vector<std::unique_ptr<Scene>> m_Scenes;     // activated, in load order
    std::vector<std::unique_ptr<Scene>> m_Pending;    // built, activation held back
    std::vector<std::unique_ptr<Scene>> m_Unloading;  // objects waiting for destruction
    std::vector<std::shared_ptr<SceneLoad>> m_Loads;
    std::unique_ptr<Scene> m_Kept;
    Scene* m_Active = nullptr;
    Scene* m_Building = nullptr;
};

}  // namespace korvanta
