/*
 * Keeps pools in a map by name and routes spawns and despawns to them. Spawn goes by name, while
 * Despawn follows the weak link in the object's PoolMember. The map holds the lasting ownership of
 * a pool, so erasing its entry ends that link.
 */
#include "foundation/simple_pool.h"

#include <map>
#include <memory>
#include <vector>

#include "foundation/pool.h"
#include "foundation/pool_member.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {

namespace {

std::map<std::string, std::shared_ptr<Pool>, std::less<>>& Pools() {
    static std::map<std::string, std::shared_ptr<Pool>, std::less<>> pools;
    return pools;
}

const bool kResetRegistered = (RegisterProcessReset([] { SimplePool::ResetForTests(); }), true);

}  // namespace

void SimplePool::Preload(const ObjectTemplate* prefab, int qty, std::string_view name) {
    auto& pools = Pools();
    if (prefab != nullptr && pools.find(name) == pools.end()) {
        pools.emplace(std::string(name), std::make_shared<Pool>(prefab, qty));
    }
    // All instances are held before any goes back; returned one by one, the same one would be
    // reused. With qty 3 and one free, this takes that one, makes two and returns three.
    std::vector<GameObject*> spawned;
    for (int i = 0; i < qty; ++i) {
        GameObject* obj = Spawn(name, Vec2{}, 0.0f);
        if (obj == nullptr) break;
        spawned.push_back(obj);
    }
    for (GameObject* obj : spawned) Despawn(obj);
}

GameObject* SimplePool::Spawn(std::string_view name, Vec2 position, float rotation) {
    Pool* pool = Find(name);
    if (pool == nullptr) {
        Log::Write("Erro  no pool named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return pool->Spawn(position, rotation);
}

void SimplePool::Despawn(GameObject* obj) {
    if (obj == nullptr) return;
    const PoolMember* member = obj->GetComponent<PoolMember>();
    // The lock fails once the pool has been released, and the object is then destroyed instead of
    // stored.
    const std::shared_ptr<Pool> pool = member != nullptr ? member->myPool.lock() : nullptr;
    if (pool == nullptr) {
        GameObject::Destroy(obj);
        return;
    }
    pool->Despawn(*obj);
}

void SimplePool::Release(std::string_view name) {
    auto& pools = Pools();
    const auto found = pools.find(name);
    if (found == pools.end()) return;
    // Must come before the erase, which drops the pool and its list of free instances.
    found->second->DestroyFree();
    pools.erase(found);
}

// The pointer is not an owner; do not keep it across Release or ResetForTests.
Pool* SimplePool::Find(std::string_view name) {
    const auto& pools = Pools();
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second.get();
}

void SimplePool::ResetForTests() {
    Pools().clear();
}

}  // namespace korvanta
