#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ref.h"

namespace korvanta {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Transform;

// The engine's bookkeeping of objects: who owns them, which behaviours are live, whose
// first-frame call is due, which objects wait for destruction. GameObject and Behaviour
// drive it; the frame loop (engine.h) runs its phases. Inactive objects are never visited
// per frame: only the live-behaviour list is.
class ObjectWorld {
public:
    static ObjectWorld& Instance();

    GameObject& Create(std::string name, Transform* parent);

    // While held, new objects get no life-cycle calls (template instantiation, scene
    // building); Release then activates the given roots in order.
    void Hold() { ++m_Hold; }
    void Release(const std::vector<GameObject*>& roots);
    bool IsHeld() const { return m_Hold > 0; }

    // Brings an object that just became active in the hierarchy to life: created calls,
    // enabled calls, then its children, in tree order.
    void Activate(GameObject& object);
    // The other way round: disabled calls; its routines end for good.
    void Deactivate(GameObject& object);
    // A behaviour attached to an object active in the hierarchy.
    void Attached(Behaviour& behaviour);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void Destroy(GameObject& object);

    // Frame phases.
    void RunFirstFrameCalls();
    void RunFrameCalls();
    void RunDestructions();
    void DeliverAppPause(bool paused);
    void DeliverAppQuit();

    std::size_t LiveBehaviourCount() const { return m_Live.size() - m_LiveHoles; }
    std::size_t ObjectCount() const { return m_Objects.size(); }
    // Grows whenever an object is made, moved in the tree or taken out of it: whoever keeps
    // the order of some objects knows when to look again.
    std::uint64_t TreeGeneration() const { return m_TreeGeneration; }
    void NoteTreeChange() { ++m_TreeGeneration; }
    // Grows whenever an object is activated or deactivated.
    std::uint64_t ActivityGeneration() const { return m_ActivityGeneration; }

    // Deletes every object with no life-cycle call.
    void Reset();

private:
    void MakeLive(Behaviour& behaviour);
    void MakeNotLive(Behaviour& behaviour);
    void CallDestroyed(GameObject& object);
    void Delete(GameObject& object);
    void CompactLive();
    template <class Fn>
    void ForEachLive(Fn fn);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> m_Objects;
    std::vector<Behaviour*> m_Live;  // in the order they became live; holes are null
    std::size_t m_LiveHoles = 0;
    int m_Visiting = 0;
    std::vector<Behaviour*> m_FirstFrame;
    // The children an activation or deactivation walks, copied here (callbacks may move
    // them); nested walks stack theirs above, so the copies allocate nothing once warm.
    std::vector<Transform*> m_ChildWalk;
    std::vector<Ref<GameObject>> m_ToDestroy;
    std::vector<GameObject*> m_Building;
    int m_Hold = 0;
    std::uint64_t m_TreeGeneration = 0;
    std::uint64_t m_ActivityGeneration = 0;
};

}  // namespace korvanta
