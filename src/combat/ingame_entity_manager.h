#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/ingame_type.h"
#include "platform/ref.h"

namespace korvanta {

class IngameObject;
class Transform;

// The registry of in-game objects in play, by id. Spawners register objects when they put
// them into play; weapons search it for targets and the message dispatcher finds receivers
// in it. Objects destroyed while still registered are treated as absent.
class IngameEntityManager {
public:
    static IngameEntityManager& Instance();

    // nullptr when nothing (alive) is registered under id.
    IngameObject* GetEntityFromID(int id) const;
    // Adds newEntity under its id, replacing an entry with the same id.
    void RegisterEntity(IngameObject* newEntity);
    // Removes its id from the registry; the object keeps its id. Null is ignored.
    void RemoveEntity(IngameObject* entity);
    // RemoveEntity, then the object's id becomes -1.
    void UnregisterEntity(IngameObject* entity);
    // A uniformly random registered object of type it that is alive, not hidden from radar
    // and at most range away from finder; nullptr when there is none.
    IngameObject* GetRandomObjectInRanger(const Transform& finder, IngameType it, float range);
    // Every registered, existing object of type it, dead or alive, pushed in registry
    // order: the back of the vector is the top of the stack.
    std::vector<IngameObject*> GetAllEnemyByType(IngameType it) const;
    // The first of those, in registry order, that passes test; nullptr when none does.
    IngameObject* FindOfType(IngameType it, const std::function<bool(const IngameObject&)>& test) const;

    // Empties the registry (and sets the id counter of in-game objects back to 0).
    static void ResetForTests();

private:
    // Sorted by id, so searches see the objects in the same order on every run. Ids are
    // issued upwards, so new entries go at the back, and the kept capacity means bullets
    // coming and going in a warm pool allocate nothing.
    using Entry = std::pair<int, Ref<IngameObject>>;
    using EntityList = std::vector<Entry>;

    EntityList::iterator FindSlot(int id);
    EntityList::const_iterator FindSlot(int id) const;

    EntityList m_IngameObjects;
    std::vector<IngameObject*> randomList;
};

}  // namespace korvanta
