/*
 * Keeps the objects in play in one vector sorted by id and answers lookups by id, by type and by
 * distance from it. Lookup by id, insertion and removal share the binary search in FindSlot, so
 * they all depend on that order. An entry may outlive its object; its Ref then gives null and the
 * searches pass over it. Constants initialized at start-up connect the registry to the message
 * dispatcher and to the process reset.
 */
#include "combat/ingame_entity_manager.h"

#include <algorithm>

#include "combat/ingame_object.h"
#include "foundation/message_dispatcher.h"
#include "foundation/telegram_receiver.h"
#include "platform/game_object.h"
#include "platform/process_state.h"
#include "platform/random.h"

namespace korvanta {

namespace {
bool IdBelow(const std::pair<int, Ref<IngameObject>>& entry, int id) { return entry.first < id; }

// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { IngameEntityManager::ResetForTests(); }), true);

// The message dispatcher finds its receivers in the registry.
class EntityDirectory final : public TelegramDirectory {
public:
    TelegramReceiver* Find(int id) const override { return IngameEntityManager::Instance().GetEntityFromID(id); }
    std::vector<TelegramReceiver*> AllOfType(IngameType type) const override {
        // This list is a copy, so a receiver may leave the registry while it handles a message, as
        // an enemy does on Msg_Deactive, without disturbing a walk over the result.
        const std::vector<IngameObject*> objects = IngameEntityManager::Instance().GetAllEnemyByType(type);
        return {objects.begin(), objects.end()};
    }
};
const EntityDirectory kEntityDirectory;
// The constant is there so that its initializer makes the call. It stands below kEntityDirectory
// because the directory object has to come first.
const bool kDirectoryInstalled = (MessageDispatcher::SetDirectory(&kEntityDirectory), true);
}  // namespace

IngameEntityManager& IngameEntityManager::Instance() {
    static IngameEntityManager instance;
    return instance;
}

// Gives the first entry whose id is not below id, or the end. With ids 2, 5 and 9, a search for 6
// stops at 9, so callers must compare the id they find; the same slot is where 6 would be inserted
// to keep the order.
IngameEntityManager::EntityList::iterator IngameEntityManager::FindSlot(int id) {
    return std::lower_bound(m_IngameObjects.begin(), m_IngameObjects.end(), id, IdBelow);
}

IngameEntityManager::EntityList::const_iterator IngameEntityManager::FindSlot(int id) const {
    return std::lower_bound(m_IngameObjects.begin(), m_IngameObjects.end(), id, IdBelow);
}

IngameObject* IngameEntityManager::GetEntityFromID(int id) const {
    const auto found = FindSlot(id);
    return found == m_IngameObjects.end() || found->first != id ? nullptr : found->second.Get();
}

void IngameEntityManager::RegisterEntity(IngameObject* newEntity) {
    if (newEntity == nullptr) return;
    const int id = newEntity->ID();
    const auto slot = FindSlot(id);
    if (slot != m_IngameObjects.end() && slot->first == id) {
        slot->second = newEntity;
    } else {
        m_IngameObjects.emplace(slot, id, newEntity);
    }
}

void IngameEntityManager::RemoveEntity(IngameObject* entity) {
    if (entity == nullptr) return;
    const auto slot = FindSlot(entity->ID());
    if (slot != m_IngameObjects.end() && slot->first == entity->ID()) m_IngameObjects.erase(slot);
}

void IngameEntityManager::UnregisterEntity(IngameObject* entity) {
    if (entity == nullptr) return;
    // Has to come before the id is overwritten, because the entry is found by that id.
    RemoveEntity(entity);
    entity->m_ID = -1;
}

IngameObject* IngameEntityManager::GetRandomObjectInRanger(const Transform& finder, IngameType it, float range) {
    randomList.clear();
    const Vec2 origin = finder.Position();
    for (const auto& [id, ref] : m_IngameObjects) {
        IngameObject* object = ref.Get();
        if (object == nullptr || object->GetIngameType() != it || object->IsDead() || object->IsHideOnRadar) continue;
        if (Vec2::Distance(object->transform().Position(), origin) <= range) randomList.push_back(object);
    }
    // Returns before the draw, so a search without candidates takes nothing from the shared random
    // sequence.
    if (randomList.empty()) return nullptr;
    return randomList[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(randomList.size())))];
}

std::vector<IngameObject*> IngameEntityManager::GetAllEnemyByType(IngameType it) const {
    std::vector<IngameObject*> stack;
    for (const auto& [id, ref] : m_IngameObjects) {
        IngameObject* object = ref.Get();
        if (object != nullptr && object->GetIngameType() == it) stack.push_back(object);
    }
    return stack;
}

// test runs while the vector itself is being walked, so it must not register or remove objects.
IngameObject* IngameEntityManager::FindOfType(IngameType it, const std::function<bool(const IngameObject&)>& test) const {
    for (const auto& [id, ref] : m_IngameObjects) {
        IngameObject* object = ref.Get();
        if (object != nullptr && object->GetIngameType() == it && test(*object)) return object;
    }
    return nullptr;
}

void IngameEntityManager::ResetForTests() {
    // Assigns into the existing instance, so references already taken from Instance() stay valid.
    Instance() = IngameEntityManager();
    IngameObject::m_NextID = 0;
}

}  // namespace korvanta
