#include "combat/ingame_entity_manager.h"

#include "combat/ingame_object.h"
#include "platform/game_object.h"
#include "platform/process_state.h"
#include "platform/random.h"

namespace korvanta {

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { IngameEntityManager::ResetForTests(); }), true);
}  // namespace

IngameEntityManager& IngameEntityManager::Instance() {
    static IngameEntityManager instance;
    return instance;
}

IngameObject* IngameEntityManager::GetEntityFromID(int id) const {
    const auto found = m_IngameObjectMap.find(id);
    return found == m_IngameObjectMap.end() ? nullptr : found->second.Get();
}

void IngameEntityManager::RegisterEntity(IngameObject* newEntity) {
    if (newEntity == nullptr) return;
    m_IngameObjectMap[newEntity->ID()] = newEntity;
    m_NameObjectMap[newEntity->ID()] = newEntity->gameObject().name();
}

void IngameEntityManager::RemoveEntity(IngameObject* entity) {
    if (entity == nullptr) return;
    m_IngameObjectMap.erase(entity->ID());
    m_NameObjectMap.erase(entity->ID());
}

void IngameEntityManager::UnregisterEntity(IngameObject* entity) {
    if (entity == nullptr) return;
    RemoveEntity(entity);
    entity->m_ID = -1;
}

IngameObject* IngameEntityManager::GetRandomObjectInRanger(const Transform& finder, IngameType it, float range) {
    randomList.clear();
    const Vec2 origin = finder.Position();
    for (const auto& [id, ref] : m_IngameObjectMap) {
        IngameObject* object = ref.Get();
        if (object == nullptr || object->GetIngameType() != it || object->IsDead() || object->IsHideOnRadar) continue;
        if (Vec2::Distance(object->transform().Position(), origin) <= range) randomList.push_back(object);
    }
    if (randomList.empty()) return nullptr;
    return randomList[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(randomList.size())))];
}

std::vector<IngameObject*> IngameEntityManager::GetAllEnemyByType(IngameType it) const {
    std::vector<IngameObject*> stack;
    for (const auto& [id, ref] : m_IngameObjectMap) {
        IngameObject* object = ref.Get();
        if (object != nullptr && object->GetIngameType() == it) stack.push_back(object);
    }
    return stack;
}

void IngameEntityManager::ResetForTests() {
    Instance() = IngameEntityManager();
    IngameObject::m_NextID = 0;
}

}  // namespace korvanta
