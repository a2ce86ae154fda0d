/*
 * Creates, finds, switches and takes apart the objects of the scene tree, leaving activation and
 * destruction to ObjectWorld. SetActive goes through UpdateActivity, which compares the wanted
 * state with the recorded one and calls ObjectWorld only when they differ. Components are owned
 * here in attach order, beside a cache of GetComponent answers that must be emptied whenever that
 * list changes. Find walks down from the roots, FindDeep from the object itself.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/log.h"
#include "platform/object_world.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/template_loader.h"

namespace korvanta {

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, last attached first, while the object is still whole.
    while (!m_Components.empty()) {
        // A component's destructor may call GetComponent and refill the cache, so it is emptied
        // before each removal; the clear after the loop covers the last one.
        m_FoundComponents.clear();
        m_Components.pop_back();
    }
    m_FoundComponents.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return &ObjectWorld::Instance().Create(std::move(name), parent);
}

GameObject* GameObject::Instantiate(const ObjectTemplate* tmpl, Transform* parent) {
    if (tmpl == nullptr) {
        Log::Warn("Instantiate: no template given");
        return nullptr;
    }
    ObjectWorld& world = ObjectWorld::Instance();
    world.Hold();
    const std::vector<GameObject*> roots = tmpl->Build(parent);
    world.Release(roots);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* GameObject::Instantiate(const ObjectTemplate* tmpl, Vec2 position, float rotation, Transform* parent) {
    if (tmpl == nullptr) {
        Log::Warn("Instantiate: no template given");
        return nullptr;
    }
    ObjectWorld& world = ObjectWorld::Instance();
    world.Hold();
    const std::vector<GameObject*> roots = tmpl->Build(parent);
    // Every root gets the same position and rotation, set between Hold and Release so that the
    // roots are already in place when the world gets them.
    for (GameObject* root : roots) {
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    world.Release(roots);
    return roots.empty() ? nullptr : roots.front();
}

void GameObject::Destroy(GameObject* object) {
    if (object != nullptr) ObjectWorld::Instance().Destroy(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) SceneManager::Instance().KeepAcrossLoads(object->transform().Root()->gameObject());
}

namespace {

GameObject* FindActive(GameObject& object, std::string_view name) {
    // An inactive object ends the search of its whole branch, since nothing below it can be active
    // either.
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (Transform* child : object.transform().Children()) {
        if (GameObject* found = FindActive(child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : AllRootObjects()) {
        if (GameObject* found = FindActive(*root, name)) return found;
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) { m_Layer = std::clamp(layer, 0, 31); }

Scene* GameObject::scene() const {
    return const_cast<Transform&>(m_Transform).Root()->gameObject().m_Scene;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    UpdateActivity();
}

bool GameObject::ParentActiveInHierarchy() const {
    if (m_Building) return false;
    // The parent's stored flag is read, not worked out again up the tree, so a parent must be
    // updated before its children.
    if (const Transform* parent = m_Transform.Parent()) return parent->gameObject().m_ActiveInHierarchy;
    return m_Scene != nullptr && m_Scene->IsLoaded();
}

void GameObject::UpdateActivity() {
    const bool should = m_ActiveSelf && ParentActiveInHierarchy();
    if (should && !m_ActiveInHierarchy) ObjectWorld::Instance().Activate(*this);
    if (!should && m_ActiveInHierarchy) ObjectWorld::Instance().Deactivate(*this);
}

void GameObject::MarkDestroying() {
    m_Destroying = true;
    for (Transform* child : m_Transform.Children()) child->gameObject().MarkDestroying();
}

void GameObject::Detach() {
    ObjectWorld::Instance().NoteTreeChange();
    if (Transform* parent = m_Transform.m_Parent) {
        std::erase(parent->m_Children, &m_Transform);
        m_Transform.m_Parent = nullptr;
    } else if (m_Scene != nullptr) {
        std::erase(m_Scene->m_Roots, this);
    }
    m_Scene = nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->m_GameObject = this;
    m_Components.push_back(std::move(component));
    // A remembered "none" for this type would otherwise hide the new component. This comes before
    // Attached, whose calls may look components up.
    m_FoundComponents.clear();
    if (auto* behaviour = dynamic_cast<Behaviour*>(attached); behaviour != nullptr && m_ActiveInHierarchy) {
        ObjectWorld::Instance().Attached(*behaviour);
    }
    return attached;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    const Transform* child = m_Transform.Find(name);
    return child != nullptr ? &child->gameObject() : nullptr;
}

GameObject* GameObject::FindDeep(std::string_view path) const {
    const GameObject* at = this;
    // "A/B" goes to child A, then to its child B; a missing name ends the walk with null. An empty
    // path returns the object itself.
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::SendMessage(std::string_view method) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    bool any = false;
    // Call stands before any in the ||, so later components are still called after one has
    // answered. The index loop copes with a called method that attaches a component, which may
    // move the vector's storage; the new one is then reached too.
    for (std::size_t i = 0; i < m_Components.size(); ++i) any = registry.Call(*m_Components[i], method) || any;
    return any;
}

const std::vector<GameObject*>& AllRootObjects() {
    static std::vector<GameObject*> roots;
    roots.clear();
    SceneManager::Instance().AppendRootObjects(roots);
    return roots;
}

}  // namespace korvanta
