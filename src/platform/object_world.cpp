/*
 * Owns the game objects and drives the life cycle of the behaviours on them. Create puts an object
 * in the tree and activates it unless a hold is on or its parent is inactive. Activation and
 * deactivation walk the subtree and maintain m_Live, the list that the per-frame calls go through.
 * Destroy only queues, and RunDestructions later makes the closing calls and frees the memory.
 * Callbacks can re-enter these methods, so many loops work on indexes, copies or null holes and
 * check the state again after a call.
 */
#include "platform/object_world.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"

namespace korvanta {

ObjectWorld& ObjectWorld::Instance() {
    static auto* world = new ObjectWorld;  // outlives every static at exit
    return *world;
}

GameObject& ObjectWorld::Create(std::string name, Transform* parent) {
    NoteTreeChange();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    // The reference above stays valid: only the owning pointer moves into the map, not the object.
    m_Objects.emplace(&object, std::move(owned));
    if (parent != nullptr) {
        object.m_Transform.m_Parent = parent;
        parent->m_Children.push_back(&object.m_Transform);
    } else {
        // Only a root is given its scene here and listed in it; a child gets just the parent link.
        Scene& scene = SceneManager::Instance().CreationScene();
        object.m_Scene = &scene;
        scene.m_Roots.push_back(&object);
    }
    if (IsHeld()) {
        object.m_Building = true;
        m_Building.push_back(&object);
    } else if (object.ParentActiveInHierarchy()) {
        Activate(object);
    }
    return object;
}

void ObjectWorld::Release(const std::vector<GameObject*>& roots) {
    // Holds nest. With m_Hold at 2, the first Release leaves 1 and returns without keeping its
    // roots, so only roots passed to the last Release are activated.
    if (--m_Hold > 0) return;
    for (GameObject* object : m_Building) object->m_Building = false;
    m_Building.clear();
    for (GameObject* root : roots) {
        if (root->m_ActiveSelf && !root->m_ActiveInHierarchy && root->ParentActiveInHierarchy()) Activate(*root);
    }
}

void ObjectWorld::Activate(GameObject& object) {
    ++m_ActivityGeneration;
    object.m_ActiveInHierarchy = true;
    // The size is read again on each turn because a callback may add components.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Behaviour* behaviour = object.m_Components[i]->AsBehaviour();
        if (behaviour == nullptr) continue;
        if (!behaviour->m_Created) {
            behaviour->m_Created = true;
            behaviour->OnCreated();
            if (!object.m_ActiveInHierarchy) return;  // it deactivated itself
        }
        // OnCreated may already have enabled the behaviour, as m_Created is set before it runs;
        // the IsLive check prevents a second entry in m_Live.
        if (behaviour->m_Enabled && !behaviour->IsLive()) MakeLive(*behaviour);
        if (!object.m_ActiveInHierarchy) return;
    }
    // This call's children occupy the slots from first to end. With three children at slots 0 to
    // 2, a nested call for a child with two uses 3 and 4, then shrinks back to 3. The vector may
    // reallocate meanwhile, so slots are read by index.
    const std::size_t first = m_ChildWalk.size();
    m_ChildWalk.insert(m_ChildWalk.end(), object.m_Transform.m_Children.begin(), object.m_Transform.m_Children.end());
    const std::size_t end = m_ChildWalk.size();
    // Deactivation ends the loop through its condition, not a return, so that the resize below
    // still runs.
    for (std::size_t i = first; i < end && object.m_ActiveInHierarchy; ++i) {
        Transform* child = m_ChildWalk[i];
        GameObject& c = child->gameObject();
        // Earlier callbacks may have moved this child elsewhere or activated it already.
        if (child->m_Parent == &object.m_Transform && c.m_ActiveSelf && !c.m_ActiveInHierarchy) Activate(c);
    }
    m_ChildWalk.resize(first);
}

void ObjectWorld::Deactivate(GameObject& object) {
    ++m_ActivityGeneration;
    object.m_ActiveInHierarchy = false;
    for (const auto& component : object.m_Components) {
        Behaviour* behaviour = component->AsBehaviour();
        if (behaviour == nullptr) continue;
        // Routines stop even on a behaviour that is not live.
        behaviour->StopAllRoutines();
        if (behaviour->IsLive()) MakeNotLive(*behaviour);
        if (object.m_ActiveInHierarchy) return;  // activated again from a disabled call
    }
    const std::size_t first = m_ChildWalk.size();
    m_ChildWalk.insert(m_ChildWalk.end(), object.m_Transform.m_Children.begin(), object.m_Transform.m_Children.end());
    const std::size_t end = m_ChildWalk.size();
    for (std::size_t i = first; i < end; ++i) {
        Transform* child = m_ChildWalk[i];
        GameObject& c = child->gameObject();
        if (child->m_Parent == &object.m_Transform && c.m_ActiveInHierarchy) Deactivate(c);
    }
    m_ChildWalk.resize(first);
}

void ObjectWorld::Attached(Behaviour& behaviour) {
    GameObject& object = behaviour.gameObject();
    behaviour.m_Created = true;
    behaviour.OnCreated();
    // Checked after OnCreated, which may have deactivated the object or changed the enabled state.
    if (object.m_ActiveInHierarchy && behaviour.m_Enabled && !behaviour.IsLive()) MakeLive(behaviour);
}

void ObjectWorld::SetBehaviourEnabled(Behaviour& behaviour, bool enabled) {
    // Nothing is lost by returning: Activate and Attached read m_Enabled themselves when their
    // turn comes.
    if (!behaviour.gameObject().m_ActiveInHierarchy || !behaviour.m_Created) return;
    if (enabled && !behaviour.IsLive()) MakeLive(behaviour);
    if (!enabled && behaviour.IsLive()) MakeNotLive(behaviour);
}

void ObjectWorld::MakeLive(Behaviour& behaviour) {
    // The stored index lets MakeNotLive find the slot without a search. It is set before
    // OnEnabled, so a behaviour may disable itself in that call.
    behaviour.m_ActiveIndex = static_cast<int>(m_Live.size());
    m_Live.push_back(&behaviour);
    if (!behaviour.m_FirstFrameDone && !behaviour.m_FirstFrameQueued) {
        behaviour.m_FirstFrameQueued = true;
        m_FirstFrame.push_back(&behaviour);
    }
    behaviour.OnEnabled();
}

void ObjectWorld::MakeNotLive(Behaviour& behaviour) {
    // A hole instead of an erase keeps the indexes of other behaviours and of running walks valid.
    // The bookkeeping is finished before OnDisabled, which may enable the behaviour again.
    m_Live[static_cast<std::size_t>(behaviour.m_ActiveIndex)] = nullptr;
    ++m_LiveHoles;
    behaviour.m_ActiveIndex = -1;
    behaviour.OnDisabled();
    CompactLive();
}

void ObjectWorld::CompactLive() {
    // Compacting moves entries, so it waits until no walk is running. It also waits for enough
    // holes to be worth the pass: 100 slots need 58 holes, and a list shorter than 16 is never
    // compacted.
    if (m_Visiting > 0 || m_LiveHoles * 2 < m_Live.size() + 16) return;
    std::erase(m_Live, nullptr);
    m_LiveHoles = 0;
    for (std::size_t i = 0; i < m_Live.size(); ++i) m_Live[i]->m_ActiveIndex = static_cast<int>(i);
}

template <class Fn>
void ObjectWorld::ForEachLive(Fn fn) {
    ++m_Visiting;
    // The count is fixed at the start, so behaviours that become live during the walk are left for
    // the next one.
    const std::size_t count = m_Live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = m_Live[i]) fn(*behaviour);
    }
    --m_Visiting;
    CompactLive();
}

void ObjectWorld::RunFirstFrameCalls() {
    // Behaviours that become live during this phase get their call in it too.
    for (std::size_t i = 0; i < m_FirstFrame.size(); ++i) {
        // The slot is emptied before the call, and Delete empties the slots of behaviours still
        // queued, so a later turn meets null instead of a dead pointer.
        Behaviour* behaviour = std::exchange(m_FirstFrame[i], nullptr);
        if (behaviour == nullptr) continue;
        behaviour->m_FirstFrameQueued = false;
        if (!behaviour->IsLive()) continue;  // queued again when it is live again
        behaviour->m_FirstFrameDone = true;
        behaviour->OnFirstFrame();
    }
    m_FirstFrame.clear();
}

void ObjectWorld::RunFrameCalls() {
    ForEachLive([](Behaviour& behaviour) {
        // A behaviour that became live after the first-frame phase waits until OnFirstFrame has
        // run.
        if (behaviour.m_FirstFrameDone) behaviour.OnFrame();
    });
}

void ObjectWorld::DeliverAppPause(bool paused) {
    ForEachLive([paused](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void ObjectWorld::DeliverAppQuit() {
    ForEachLive([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

void ObjectWorld::Destroy(GameObject& object) {
    if (object.m_Destroying) return;
    object.MarkDestroying();
    m_ToDestroy.emplace_back(&object);
}

void ObjectWorld::RunDestructions() {
    // Objects destroyed by the callbacks of one batch form the next, still within this phase.
    while (!m_ToDestroy.empty()) {
        const std::vector<Ref<GameObject>> batch = std::move(m_ToDestroy);
        m_ToDestroy.clear();
        for (const Ref<GameObject>& ref : batch) {
            GameObject* object = ref.Get();
            if (object == nullptr) continue;  // went with its parent
            if (object->m_ActiveInHierarchy) Deactivate(*object);
            CallDestroyed(*object);
            // The destroyed calls may have removed the object itself, so the reference is asked
            // again.
            if (ref.Get() == nullptr) continue;
            object->Detach();
            Delete(*object);
        }
    }
}

// Calls the parent's behaviours before those of its children. OnDestroyed goes only to behaviours
// that had OnCreated, so an object that was never activated gets neither.
void ObjectWorld::CallDestroyed(GameObject& object) {
    for (const auto& component : object.m_Components) {
        Behaviour* behaviour = component->AsBehaviour();
        if (behaviour == nullptr) continue;
        behaviour->StopAllRoutines();
        if (behaviour->IsLive()) MakeNotLive(*behaviour);
        if (behaviour->m_Created) behaviour->OnDestroyed();
    }
    const std::vector<Transform*> children = object.m_Transform.m_Children;
    for (Transform* child : children) CallDestroyed(child->gameObject());
}

// Frees the children before the parent; the reference is dead once the map entry is erased.
void ObjectWorld::Delete(GameObject& object) {
    NoteTreeChange();
    const std::vector<Transform*> children = object.m_Transform.m_Children;
    for (Transform* child : children) Delete(child->gameObject());
    for (const auto& component : object.m_Components) {
        Behaviour* behaviour = component->AsBehaviour();
        if (behaviour == nullptr) continue;
        if (behaviour->IsLive()) MakeNotLive(*behaviour);
        // Nulled, not erased, since RunFirstFrameCalls may be walking this list by index.
        if (behaviour->m_FirstFrameQueued) std::replace(m_FirstFrame.begin(), m_FirstFrame.end(), behaviour, static_cast<Behaviour*>(nullptr));
    }
    m_Objects.erase(&object);
}

void ObjectWorld::Reset() {
    m_Live.clear();
    m_LiveHoles = 0;
    m_FirstFrame.clear();
    m_ToDestroy.clear();
    m_Building.clear();
    m_Hold = 0;
    m_Visiting = 0;
    // Components see no life-cycle call; unhook them so nothing calls back in here.
    for (auto& [key, object] : m_Objects) {
        for (const auto& component : object->m_Components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->m_ActiveIndex = -1;
        }
    }
    // Moved to a local first, so that a lookup made while the objects are being destroyed finds an
    // empty map.
    auto objects = std::move(m_Objects);
    m_Objects.clear();
    objects.clear();
}

}  // namespace korvanta
