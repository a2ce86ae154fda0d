#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/engine_object.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace korvanta {

class ObjectTemplate;
class Scene;

// An object of a scene: name, tag, layer, active flag, a Transform and components.
// Objects are owned by the engine (object_world.h); code holds plain pointers for the
// moment or Ref<T> handles across frames. The life-cycle calls are described in
// component.h, the frame order in engine.h.
class GameObject : public EngineObject {
public:
    // Creates an empty, active object under parent, or as the last root of the scene objects
    // are created in (SceneManager::CreationScene()).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Creates an instance of a template (see template_loader.h) under parent (nullptr:
    // a root of the active scene). The creation calls of its behaviours have run when it
    // returns. Returns nullptr (and logs) for a null template.
    static GameObject* Instantiate(const ObjectTemplate* tmpl, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    static GameObject* Instantiate(const ObjectTemplate* tmpl, Vec2 position, float rotation,
                                   Transform* parent = nullptr);
    // Asks for the object (and its children) to be destroyed at the end of the frame.
    // Until then it stays in place; IsDestroying() reports it. Null is ignored.
    static void Destroy(GameObject* object);
    // Moves the root of the given object out of its scene so it survives scene unloads.
    static void DontDestroyOnLoad(GameObject* object);

    // First object active in the hierarchy with this name, in any loaded scene.
    static GameObject* Find(std::string_view name);
    // First component of type T on an object active in the hierarchy (any loaded scene);
    // includeInactive also looks at inactive objects.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same, added to the end of out.
    template <class T>
    static void AppendObjectsOfType(std::vector<T*>& out, bool includeInactive = false);

    ~GameObject() override;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    // 0..31; other values are clamped into range.
    void SetLayer(int layer);

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }
    Scene* scene() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    bool IsDestroying() const { return m_Destroying; }

    // Attaches a new component. On a created, active object a behaviour's OnCreated and
    // OnEnabled run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Direct child by name, inactive children included.
    GameObject* FindChild(std::string_view name) const;
    // Descendant by a path of child names, "A/B/C"; inactive ones included.
    GameObject* FindDeep(std::string_view path) const;

    // Calls the method registered under this name (ComponentRegistry) on every component
    // of this object that has one. Returns whether any did; a missing receiver is fine.
    bool SendMessage(std::string_view method);

private:
    friend class ObjectWorld;
    friend class Transform;
    friend class SceneManager;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    // Whether the object's parent (or, for a root, its scene) lets it be active.
    bool ParentActiveInHierarchy() const;
    // Brings activity in the hierarchy in line with the parent after a move.
    void UpdateActivity();
    void MarkDestroying();
    // Takes the object out of its parent's children or its scene's roots.
    void Detach();
    // This object's components of type T (the first only, when asked), added to out.
    template <class T>
    void AppendComponents(std::vector<T*>& out, bool firstOnly) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    bool m_Building = false;
    Scene* m_Scene = nullptr;
    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    // What GetComponent found for each type asked: the first component of that type, or
    // none. Emptied whenever a component comes or goes.
    struct FoundComponent {
        const std::type_info* type;
        void* component;
    };
    mutable std::vector<FoundComponent> m_FoundComponents;
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& found : m_FoundComponents) {
        if (found.type == type) return static_cast<T*>(found.component);
    }
    T* first = nullptr;
    for (const auto& c : m_Components) {
        if ((first = dynamic_cast<T*>(c.get())) != nullptr) break;
    }
    m_FoundComponents.push_back({type, const_cast<void*>(static_cast<const void*>(first))});
    return first;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out, false);
    return out;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& out, bool firstOnly) const {
    T* first = GetComponent<T>();
    if (first == nullptr) return;  // the remembered answer spares the walk
    if (firstOnly) {
        out.push_back(first);
        return;
    }
    for (const auto& c : m_Components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    AppendComponents(out, firstOnly);
    if (firstOnly && !out.empty()) return;
    for (const Transform* child : m_Transform.Children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t != nullptr; t = t->Parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

// All root objects of the loaded scenes (and the surviving ones), in scene order. The list is
// kept and refilled by every call (a lookup allocates nothing once it has grown), so a walk
// over it must not ask for it again.
const std::vector<GameObject*>& AllRootObjects();

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : AllRootObjects()) {
        if (root->IsDestroying()) continue;
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    AppendObjectsOfType(out, includeInactive);
    return out;
}

template <class T>
void GameObject::AppendObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    for (GameObject* root : AllRootObjects()) {
        if (!root->IsDestroying()) root->CollectInChildren(out, includeInactive, false);
    }
}

}  // namespace korvanta
