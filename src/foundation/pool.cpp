/*
 * Recycles instances of one template through a last-in, first-out stack. Spawn takes from the
 * stack before it instantiates, and Despawn puts back; the waiting flag on each instance's
 * PoolMember keeps the two in step.
 */
#include "foundation/pool.h"

#include <string>

#include "foundation/pool_member.h"
#include "platform/game_object.h"
#include "platform/template_loader.h"

namespace korvanta {

Pool::Pool(const ObjectTemplate* prefab_, int initialQty) : prefab(prefab_) {
    // Reserves room only; instances are made by Spawn.
    if (initialQty > 0) inactive.reserve(static_cast<std::size_t>(initialQty));
}

GameObject* Pool::Spawn(Vec2 position, float rotation) {
    GameObject* obj = nullptr;
    while (obj == nullptr && !inactive.empty()) {
        obj = inactive.back().Get();
        inactive.pop_back();
        if (obj != nullptr && obj->IsDestroying()) obj = nullptr;
    }
    PoolMember* member = nullptr;
    if (obj == nullptr) {
        obj = GameObject::Instantiate(prefab, position, rotation);
        if (obj == nullptr) return nullptr;
        obj->SetName(prefab->Name() + " (" + std::to_string(nextId++) + ")");
        member = obj->AddComponent<PoolMember>();
        // Yields a usable link only when a shared_ptr owns this pool.
        member->myPool = weak_from_this();
    } else {
        member = obj->GetComponent<PoolMember>();
    }
    member->m_IsWaiting = false;
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation);
    // Activated last, so the object is already in place when it becomes active.
    obj->SetActive(true);
    return obj;
}

void Pool::Despawn(GameObject& obj) {
    PoolMember* member = obj.GetComponent<PoolMember>();
    if (member == nullptr || member->m_IsWaiting) return;
    obj.SetActive(false);
    member->m_IsWaiting = true;
    inactive.emplace_back(&obj);
}

void Pool::DestroyFree() {
    for (const Ref<GameObject>& free : inactive) GameObject::Destroy(free.Get());
    inactive.clear();
}

}  // namespace korvanta
